/*
 * Plays a show or hide scene on a dialog's root layer and tells the dialog when it ends. Play
 * poses the scene's start, OnUpdate advances it, and EndShowing and EndHiding report through
 * OnShown and Close. Init must succeed first, as it fetches the scenes and sets the dialog.
 */
#include "Core/Widget/Effects/DialogAnimEffects.h"

#include "Core/Animation/LayerAnim.h"
#include "Core/Base/Log.h"
#include "Core/Widget/Dialog.h"

#include <algorithm>

namespace widget {

LFResultEnum DialogAnimEffects::Init(Dialog& dialog, const DialogAnimEffectsData& data) {
    LF_TRY(data.FetchScenes(mScenes));
    for (const animation::AnimData* scene : {mScenes.show.Get(), mScenes.hide.Get()}) {
        if (scene->GetObjectCount() != 1) {
            LF_LOG(u"The dialog effect '%s' must hold exactly one object\n") % scene->GetName();
            return LFResultEnum::Failure;
        }
    }
    // The base version is named because this class's own SetDialog refuses.
    return DialogEffects::SetDialog(&dialog);
}

LFResultEnum DialogAnimEffects::Show() {
    return Play(DialogEffectState::Showing);
}

LFResultEnum DialogAnimEffects::Hide() {
    // The request is only noted here; EndShowing picks it up, so the show scene is never cut short
    // by hiding.
    if (mState == DialogEffectState::Showing) {
        mHideRequested = true;
        return LFResultEnum::Ok;
    }
    return Play(DialogEffectState::Hiding);
}

const animation::AnimData& DialogAnimEffects::SceneOf(DialogEffectState state) const {
    return state == DialogEffectState::Showing ? *mScenes.show : *mScenes.hide;
}

LFResultEnum DialogAnimEffects::Play(DialogEffectState state) {
    if (GetDialog() == nullptr) {
        return LFResultEnum::Failure;
    }
    mSceneSeconds = SceneOf(state).GetStartTime();
    // The first pose is applied without waiting for an update, and a failure leaves the state
    // unchanged.
    LF_TRY(Pose(SceneOf(state)));
    mState = state;
    return LFResultEnum::Ok;
}

// The root layer is looked up each time, as the dialog may replace it while a scene plays.
LFResultEnum DialogAnimEffects::Pose(const animation::AnimData& scene) const {
    layer::Layer* root = GetDialog()->GetLayer();
    return root != nullptr ? animation::LayerAnim(*root, scene.GetObject(0)).Apply(mSceneSeconds) : LFResultEnum::Ok;
}

LFResultEnum DialogAnimEffects::OnUpdate(float dt) {
    if (mState != DialogEffectState::Showing && mState != DialogEffectState::Hiding) {
        return LFResultEnum::Ok;
    }
    const animation::AnimData& scene = SceneOf(mState);
    // Capped so that the last pose is exactly the scene's end: at 0.95 in a scene ending at 1.0, a
    // step of 0.1 gives 1.0, not 1.05, and the scene is over.
    mSceneSeconds = std::min(mSceneSeconds + dt, scene.GetEndTime());
    LF_TRY(Pose(scene));
    if (mSceneSeconds < scene.GetEndTime()) {
        return LFResultEnum::Ok;
    }
    return mState == DialogEffectState::Showing ? EndShowing() : EndHiding();
}

// Both ends move on even when the dialog fails, or it would be told again on every frame.
LFResultEnum DialogAnimEffects::EndShowing() {
    mState = DialogEffectState::Shown;
    const LFResultEnum result = GetDialog()->OnShown();
    // OnShown may have released the effects, which leaves no dialog to hide.
    if (std::exchange(mHideRequested, false) && GetDialog() != nullptr) {
        LF_TRY(Hide());
    }
    return result;
}

LFResultEnum DialogAnimEffects::EndHiding() {
    mState = DialogEffectState::Hidden;
    const LFResultEnum result = GetDialog()->Close();
    Finish();
    return result;
}

} // namespace widget
