/*
 * Builds the options dialog and handles its input: a menu button, the volume sliders of the base
 * class and two switches for windowed and full screen mode. A click on a switch only asks the game
 * to change the mode. The switches themselves are set in OnSwitchScreenMode, from the message, so
 * they also follow a change that was made elsewhere. Progress is saved after a change of mode or
 * volume, and a failed save does not disturb the dialog.
 */
#include "Game/Menus/OptionsDialog.h"

#include "Framework/SwitchScreenModeMessage.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Level/Tables/PlayerProgress.h"
#include "Game/Shell/Game.h"

namespace {

layer::TextLayer& AddCaption(TavrinSwitchButton& button, std::u16string_view key) {
    layer::TextLayer& caption =
        button.AddTextLayer(Services().fonts->small, LayerFactory::GuiText(key), gui::HitMode::None);
    caption.EditSettings().letterSpacing = TavrinDialog::kLetterSpacing;
    caption.SnapToPixels();
    return caption;
}

/// A line and a smaller one beneath it, together centred on the switch.
void AddTwoLineCaption(TavrinSwitchButton& button, std::u16string_view mainKey, std::u16string_view additionKey) {
    constexpr float kAdditionScale = 0.6f;
    constexpr float kLineOverlap = 2.0f;
    const float lineHeight = Services().fonts->small->GetLineAdvance() - kLineOverlap;
    // Y is 0 at the middle of the switch. With a line height of 20 both lines take 1.6 * 20 = 32,
    // so the first starts at -16, the second at 4, and the second ends at 4 + 12 = 16.
    const float top = -(1.0f + kAdditionScale) * lineHeight / 2;

    layer::TextLayer& main = AddCaption(button, mainKey);
    main.SetAnchors(render::HorizontalAnchor::Center, render::VerticalAnchor::Top);
    main.SetY(top);
    // AddCaption snapped the text at its old place; the new anchors and Y can put it between
    // pixels again.
    main.SnapToPixels();

    layer::TextLayer& addition = AddCaption(button, additionKey);
    addition.SetAnchors(render::HorizontalAnchor::Center, render::VerticalAnchor::Top);
    addition.SetY(top + lineHeight);
    addition.SetScaleXY(kAdditionScale);
}

} // namespace

OptionsDialog::~OptionsDialog() {
    // The subscription holds a pointer to this dialog, which must not outlive it.
    SwitchScreenModeMessage::Unsubscribe(this);
}

LFResultEnum OptionsDialog::Build() {
    const GameFonts& fonts = *Services().fonts;
    LF_TRY(OpenLayout(u"options"));
    LF_TRY(AddPictures({u"title", u"main_options/quests_2", u"main_options/quests_4"}));
    LF_TRY(AddCenteredGuiText(u"main_options/options_title", u"OptionsTitle", fonts.large));
    LF_TRY(AddCenteredGuiText(u"main_options/sound_music", u"OptionsSounds", fonts.medium));
    LF_TRY(AddCenteredGuiText(u"main_options/window_type", u"OptionsWindowType", fonts.medium));
    LF_TRY(AddButton(mMenuButton, *this, u"buttons/menu"));
    LF_TRY(AddVolumeSliders(u"main_options"));
    return AddSwitches();
}

LFResultEnum OptionsDialog::AddSwitches() {
    LF_TRY(AddSwitch(mWindowSwitch, u"main_options/window"));
    AddTwoLineCaption(mWindowSwitch, u"OptionsWindowMain", u"OptionsWindowAdd");
    LF_TRY(AddSwitch(mFullScreenSwitch, u"main_options/fullscreen"));
    AddCaption(mFullScreenSwitch, u"OptionsFullscreen");

    // Gives the switches their first state from the window itself; from then on the messages keep
    // them in step.
    OnSwitchScreenMode({.windowed = Services().window->IsWindowed()});
    SwitchScreenModeMessage::Subscribe(this, &OptionsDialog::OnSwitchScreenMode);
    return LFResultEnum::Ok;
}

LFResultEnum OptionsDialog::AddSwitch(TavrinSwitchButton& button, const std::u16string& group) {
    LF_TRY(button.InitFromLayers(*GetLayout(), group + u"/nonsel", group + u"/ac", group + u"/in", group + u"/sh"));
    button.SetButtonListener(this);
    return AddChild(button);
}

LFResultEnum OptionsDialog::OnClick(widget::Button& button) {
    if (&button == &mMenuButton) {
        return Hide(widget::Disposal::Delete);
    }
    // Both switches end up here and ask for the same toggle, whichever was clicked.
    LF_TRY(Services().game->SwitchScreenMode());
    IgnoreResult(Services().progress->Save());
    return LFResultEnum::Ok;
}

LFResultEnum OptionsDialog::OnValueChosen(widget::Slider& slider, float value) {
    // The base class applies the value first, so that the save which follows can include it.
    LF_TRY(OnValueChanging(slider, value));
    IgnoreResult(Services().progress->Save());
    return LFResultEnum::Ok;
}

void OptionsDialog::OnSwitchScreenMode(const SwitchScreenModeMessage& message) {
    // The two values are opposites, so exactly one switch is selected.
    mWindowSwitch.SetSelected(message.windowed);
    mFullScreenSwitch.SetSelected(!message.windowed);
}
