#pragma once

#include "Core/Widget/Effects/DialogAnimEffectsData.h"
#include "Core/Widget/Effects/DialogEffects.h"

namespace widget {

enum class DialogEffectState { Idle, Showing, Shown, Hiding, Hidden };

/// Poses the dialog's root layer as the one object of a show scene, and later of a hide scene.
class DialogAnimEffects final : public DialogEffects {
public:
    /// Fails unless both scenes load and hold exactly one object.
    LFResultEnum Init(Dialog& dialog, const DialogAnimEffectsData& data);

    /// Refuses: the dialog is given once, by Init.
    LFResultEnum SetDialog(Dialog* /*dialog*/) override { return LFResultEnum::Failure; }

    LFResultEnum Show() override;
    /// Waits for a running show scene to end; starts a running hide scene afresh.
    LFResultEnum Hide() override;

private:
    LFResultEnum OnUpdate(float dt) override;

    LFResultEnum Play(DialogEffectState state);
    const animation::AnimData& SceneOf(DialogEffectState state) const;
    LFResultEnum Pose(const animation::AnimData& scene) const;
    LFResultEnum EndShowing();
    LFResultEnum EndHiding();

    DialogAnimEffectsData::Scenes mScenes;
    DialogEffectState mState = DialogEffectState::Idle;
    float mSceneSeconds = 0.0f;
    bool mHideRequested = false;
};

} // namespace widget
