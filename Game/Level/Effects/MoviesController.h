#pragma once

#include "Core/Layer/Layer.h"
#include "Core/Resource/ResourceHandle.h"

#include <memory>
#include <vector>

namespace animation {
class AnimData;
}
namespace layer {
class SceneLWLayer;
}

/// Plays scenes for a while, and deletes each when its time is up.
class MoviesController : public layer::Layer {
public:
    enum class Start { AtBeginning, AtRandom };

    MoviesController();
    ~MoviesController() override;

    /// Hands back the scene's layer for placing; it lives at least until the next update.
    LFResultEnum Play(const resource::ResourceHandle<animation::AnimData>& scene, float durationSeconds, Start start,
                      layer::Layer*& layer);

    LFResultEnum Update(float dt);

    /// How many scenes Play has started.
    std::size_t GetPlayedCount() const { return mPlayedCount; }

private:
    struct Movie {
        std::unique_ptr<layer::SceneLWLayer> layer;
        float endTime = 0.0f; ///< On the scene's clock.
    };

    std::vector<Movie> mMovies;
    std::size_t mPlayedCount = 0;
};
