#pragma once

#include "Core/Widget/ListeningFrame.h"
#include "Game/Level/ShadowFrame.h"

class DialogNavigator;

/// The dark backdrop of the dialogs. It takes the mouse for as long as it exists, and removes itself once faded out.
class FadeFrame final : public widget::ListeningFrame {
public:
    explicit FadeFrame(DialogNavigator& navigator) : mNavigator(navigator) {}

    void SetShowing(bool showing) { mShowing = showing; }

private:
    LFResultEnum Update(float seconds) override;
    LFResultEnum PreDraw(render::Graphics& graphics, layer::Layer& layer) override;
    LFResultEnum OnRemovedFromManager() override;

    DialogNavigator& mNavigator;
    PauseShadow mShade;
    bool mShowing = true;
    float mProgress = 0.0f;
};
