#pragma once

#include "Core/Base/Math/Vector3.h"
#include "Core/Base/Result.h"
#include "Core/Resource/ResourceHandle.h"

#include <array>

class MoviesController;
namespace animation {
class AnimData;
}

/// The scenes of the lightning bonuses: one bolt for each length from one cell to kMaxLength, pointing right.
class LightningBolts {
public:
    static constexpr int kMaxLength = 6;

    struct Bolt {
        int length = 1; ///< In cells; a longer one than there is gets the longest.
        float stretch = 1.0f;
        math::Vector3 start;
        float radians = 0.0f; ///< Clockwise.
        float seconds = 0.0f;
    };

    LFResultEnum Load();
    void Play(MoviesController& movies, const Bolt& bolt) const;

private:
    std::array<resource::ResourceHandle<animation::AnimData>, kMaxLength> mScenes;
};
