/*
 * Adds a select value to the shared hover and press values and blends three pictures by it, the
 * unselected and hover ones fading out above the selected one. Selecting only records the choice
 * and changes who listens to the mouse; the pictures follow in later updates.
 */
#include "Game/Shell/Widgets/TavrinSwitchButton.h"

widget::WidgetTypeId& TavrinSwitchButton::ClassTypeId() {
    static widget::WidgetTypeId id = widget::WidgetTypeId::Derive(Button::ClassTypeId());
    return id;
}

LFResultEnum TavrinSwitchButton::InitFromLayers(file::ImageContainer& layout, std::u16string_view unselected,
                                                std::u16string_view hover, std::u16string_view selected,
                                                std::u16string_view extra) {
    LF_TRY(AttachLayout(&layout));
    LF_TRY(LoadItem(SelectedPicture, selected));
    // This listener stays for good: SetSelected exchanges those of the other two pictures only.
    GetItem(SelectedPicture)->SetHitTestListener(&GetTrapListener());
    LF_TRY(LoadItem(UnselectedPicture, unselected));
    LF_TRY(LoadItem(HoverPicture, hover));
    return FinishItems(extra);
}

void TavrinSwitchButton::SetSelected(bool selected) {
    mSelected = selected;
    for (const Item item : {UnselectedPicture, HoverPicture}) {
        // Without a listener the two upper pictures no longer pass the mouse to the button;
        // deselecting ties them to it again.
        GetItem(item)->SetHitTestListener(selected ? nullptr : static_cast<ButtonMediator*>(this));
    }
}

LFResultEnum TavrinSwitchButton::Update(float seconds) {
    // The selected picture lies lowest: it comes at once, and is seen as the others fade.
    constexpr float kSelectedOpaqueFrom = 0.1f;
    LF_TRY(AnimatedButton::Update(seconds));
    // Shares the press speed: at 5 per second the change takes 0.2 seconds.
    math::MoveTowards(mSelectValue, ButtonSpeeds::Shared().press * seconds, mSelected ? 1.0f : 0.0f);
    // The factors multiply, so a button selected under the pointer loses its hover picture
    // gradually: full hover at a select value of 0.5 gives 0.5.
    GetItem(HoverPicture)->SetAlpha((1.0f - mSelectValue) * GetHover());
    GetItem(UnselectedPicture)->SetAlpha((1.0f - mSelectValue) * GetUnhighlightedAlpha());
    // A select value of 0.05 gives 0.5, and 0.1 or more is opaque. On deselecting, the picture
    // therefore fades only in the last tenth.
    GetItem(SelectedPicture)->SetAlpha(std::min(1.0f, mSelectValue / kSelectedOpaqueFrom));
    return LFResultEnum::Ok;
}

LFResultEnum TavrinSwitchButton::SetVisualState(widget::ButtonState state) {
    ChooseHitPicture(state, *GetItem(UnselectedPicture), *GetItem(HoverPicture));
    return LFResultEnum::Ok;
}
