/*
 * Moves a hover and a press value towards 0 or 1 as the visual state asks, and turns them into
 * scale and alpha. A derived button attaches the layout, loads its items and then finishes them,
 * in that order, because finishing runs a first update that reaches the items.
 */
#include "Game/Shell/Widgets/AnimatedButton.h"

#include "Game/Level/Easing.h"

using widget::ButtonState;

ButtonSpeeds& ButtonSpeeds::Shared() {
    static ButtonSpeeds speeds;
    return speeds;
}

LFResultEnum AnimatedButton::Update(float seconds) {
    constexpr float kPressedShrink = 0.05f;
    const ButtonSpeeds& speeds = ButtonSpeeds::Shared();
    // Being pressed counts as hovered too. At a speed of 3 the full way takes a third of a second.
    math::MoveTowards(mHoverValue, speeds.hover * seconds, GetVisualState() != ButtonState::Normal ? 1.0f : 0.0f);
    math::MoveTowards(mPressValue, speeds.press * seconds, GetVisualState() == ButtonState::Pressed ? 1.0f : 0.0f);
    GetPressedLayer().SetScaleXY(1.0f - EaseInOutSine(mPressValue) * kPressedShrink);
    return LFResultEnum::Ok;
}

LFResultEnum AnimatedButton::AttachLayout(file::ImageContainer* layout) {
    LF_TRY(Attach(*this));
    SetLayer(static_cast<Layer*>(this));
    GameControlHelper::Init(layout, *this, static_cast<ButtonMediator*>(this));
    return LFResultEnum::Ok;
}

LFResultEnum AnimatedButton::FinishItems(std::u16string_view extraPicture) {
    CenterItems();
    LF_TRY(InsertImageLayer(extraPicture, gui::HitMode::None));
    LF_TRY(SetVisualState(ButtonState::Normal));
    // Reaches the derived class's update, which gives the pictures their first alphas without any
    // time passing.
    return Update(0.0f);
}

void AnimatedButton::ShowHover(layer::Layer& normal, layer::Layer& highlighted) const {
    highlighted.SetAlpha(mHoverValue);
    normal.SetAlpha(GetUnhighlightedAlpha());
}

float AnimatedButton::GetUnhighlightedAlpha() const {
    constexpr float kCoveredFrom = 0.9f;
    // Stays at 1 up to a hover of 0.9 and then drops: 0.95 gives 0.5, and 1 gives 0.
    return std::min(1.0f, (1.0f - mHoverValue) / (1.0f - kCoveredFrom));
}

void AnimatedButton::ChooseHitPicture(ButtonState state, layer::Layer& normal, layer::Layer& highlighted) {
    normal.SetHitTestEnabled(state == ButtonState::Normal);
    highlighted.SetHitTestEnabled(state != ButtonState::Normal);
}
