#pragma once

#include "Game/Menus/VolumeDialog.h"
#include "Game/Shell/Widgets/TavrinSwitchButton.h"

struct SwitchScreenModeMessage;

/// The volumes, saved when a slider is let go, and the screen mode, whose switches follow the window.
class OptionsDialog final : public VolumeDialog, public widget::ButtonListener {
public:
    OptionsDialog() : VolumeDialog("Options") {}
    ~OptionsDialog() override;

    LFResultEnum Build() override;
    LFResultEnum OnClick(widget::Button& button) override;
    LFResultEnum OnValueChosen(widget::Slider& slider, float value) override;
    void OnSwitchScreenMode(const SwitchScreenModeMessage& message);

private:
    LFResultEnum AddSwitches();
    LFResultEnum AddSwitch(TavrinSwitchButton& button, const std::u16string& group);

    TavrinButton mMenuButton;
    TavrinSwitchButton mWindowSwitch;
    TavrinSwitchButton mFullScreenSwitch;
};
