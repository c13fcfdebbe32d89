#pragma once

#include "Core/Base/Math/Rect.h"
#include "Core/Layer/Layer.h"

#include <span>
#include <vector>

namespace render {
class Image;
}

/// The flash that runs along a path as it is collected. Its picture has an end piece in the top left quarter, two
/// straight pieces side by side in the top right one, and a corner piece in each bottom quarter.
class PathExecutionLightning : public layer::Layer {
public:
    /// Takes the centres of two or more cells, and borrows the picture.
    void Init(const render::Image& image, float cellWidth, std::span<const math::Vector3> centres);

    /// Flashes the next cell: one piece at either end of the path, else two, the second after the delay.
    void Reveal(float delaySeconds);
    void Update(float dt);

protected:
    LFResultEnum DrawSelf(render::Graphics& graphics) override;

private:
    enum class Phase { Hidden, Pending, Fading };

    struct LightningSegment {
        math::Rect piece; ///< In fractions of the picture.
        math::Vector3 position;
        float radians = 0.0f;
        float alpha = 0.0f;
        float delay = 0.0f;
        Phase phase = Phase::Hidden;
    };

    void AddEnd(const math::Vector3& centre, const math::Vector3& neighbour);
    void AddMiddle(const math::Vector3& previous, const math::Vector3& centre, const math::Vector3& next);

    const render::Image* mImage = nullptr;
    float mPieceScale = 1.0f;
    std::vector<LightningSegment> mSegments;
    std::size_t mRevealed = 0;
};
