/*
 * Loads one scene per bolt length and plays the best fit, placing, turning and stretching the
 * layer it gets back. Load has to succeed before Play is used.
 */
#include "Game/Level/Bonuses/LightningBolts.h"

#include "Core/Animation/AnimData.h"
#include "Core/Base/StringFormat.h"
#include "Core/Render/Render.h"
#include "Game/Level/Effects/MoviesController.h"

#include <algorithm>

LFResultEnum LightningBolts::Load() {
    // A scene is named after the cells that it touches, which are one more than its length.
    int cells = 2;
    for (animation::SceneHandle& scene : mScenes) {
        LF_TRY(animation::LoadScene(base::Format(u"data/scene/%d_la.scn", cells++), render::Render::Current(), scene));
    }
    return LFResultEnum::Ok;
}

void LightningBolts::Play(MoviesController& movies, const Bolt& bolt) const {
    // Length 1 is at index 0, and a length of 9 is cut to 6 and uses index 5. The length must be
    // at least 1.
    const animation::SceneHandle& scene = mScenes[static_cast<std::size_t>(std::min(bolt.length, kMaxLength) - 1)];
    layer::Layer* layer = nullptr;
    if (Succeeded(movies.Play(scene, bolt.seconds, MoviesController::Start::AtRandom, layer))) {
        layer->SetPosition(bolt.start);
        layer->SetRotationZ(bolt.radians);
        layer->SetScaleX(bolt.stretch);
    }
}
