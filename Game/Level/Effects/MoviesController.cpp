/*
 * Runs each scene on a layer of its own and drops it once the scene's clock reaches the end time
 * worked out in Play. Update advances the scenes before it removes any, so a layer from Play must
 * not be kept across an update.
 */
#include "Game/Level/Effects/MoviesController.h"

#include "Core/Animation/SceneLWLayer.h"
#include "Core/Base/Math/Random.h"

#include <algorithm>

MoviesController::MoviesController() {
    SetHitTestEnabled(false);
}

MoviesController::~MoviesController() = default;

LFResultEnum MoviesController::Play(const animation::SceneHandle& scene, float durationSeconds, Start start,
                                    layer::Layer*& layer) {
    ++mPlayedCount;
    auto movie = std::make_unique<layer::SceneLWLayer>();
    LF_TRY(movie->SetAnimData(scene));
    float time = scene->GetStartTime();
    if (start == Start::AtRandom) {
        // For a scene from 0 to 10 played for 3 seconds, the start falls between 0 and 7. A scene
        // shorter than the duration starts at its beginning.
        time = math::RandomFloat(time, std::max(time, scene->GetEndTime() - durationSeconds));
    }
    LF_TRY(movie->SetTime(time));
    movie->SetPlaying(true);
    AddChild(*movie);
    layer = movie.get();
    mMovies.push_back({std::move(movie), time + durationSeconds});
    return LFResultEnum::Ok;
}

LFResultEnum MoviesController::Update(float dt) {
    for (const Movie& movie : mMovies) {
        LF_TRY(movie.layer->Update(dt));
    }
    std::erase_if(mMovies, [](const Movie& movie) { return movie.layer->GetTime() >= movie.endTime; });
    return LFResultEnum::Ok;
}
