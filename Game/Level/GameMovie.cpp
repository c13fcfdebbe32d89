/*
 * Plays a chapter's scene, centred in the game area, as a layer inside the widget's own layer.
 */
#include "Game/Level/GameMovie.h"

#include "Core/Base/StringFormat.h"
#include "Game/Shell/Game.h"

GameMovie::GameMovie() {
    CreateLayer().AddChild(mSceneLayer);
    GetLayer()->SetHitTestEnabled(false);
    SetListener(this);
}

LFResultEnum GameMovie::LoadBackground(int chapter) {
    animation::SceneHandle scene;
    // Chapters count from zero and scene files from one, so chapter 0 loads 1_bg.scn.
    LF_TRY(animation::LoadScene(base::Format(u"data/scene/%d_bg.scn", chapter + 1), Services().render, scene));
    const math::Vector2 center = Services().game->GetGameArea().Center();
    mSceneLayer.SetPosition({center.x, center.y});
    mSceneLayer.SetPlaying(true);
    return mSceneLayer.SetAnimData(std::move(scene));
}
