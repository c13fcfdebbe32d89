/*
 * Builds a button from a normal, a highlighted and an extra picture, and plays its sounds. The
 * shared update moves the hover value, by which the two main pictures are then faded against each
 * other. A change of visual state decides which of those two takes the mouse.
 */
#include "Game/Shell/Widgets/TavrinButton.h"

#include "Core/File/Path.h"
#include "Game/Shell/SoundBank.h"

widget::WidgetTypeId& TavrinButton::ClassTypeId() {
    static widget::WidgetTypeId id = widget::WidgetTypeId::Derive(Button::ClassTypeId());
    return id;
}

LFResultEnum TavrinButton::InitFromLayers(file::ImageContainer& layout, std::u16string_view normal,
                                          std::u16string_view highlighted, std::u16string_view extra) {
    LF_TRY(AttachLayout(&layout));
    LF_TRY(LoadItem(NormalPicture, normal));
    LF_TRY(LoadItem(HighlightedPicture, highlighted));
    // Comes last: it sets the visual state and runs an update, and both reach the two pictures
    // loaded above.
    return FinishItems(extra);
}

LFResultEnum TavrinButton::InitFromGroup(file::ImageContainer& layout, std::u16string_view group,
                                         std::u16string_view stem) {
    // Group "menu" and stem "play_" give "menu/play_in" for the normal picture; an empty stem
    // gives "menu/in".
    const std::u16string prefix = file::Join(group, u"/", stem);
    return InitFromLayers(layout, prefix + u"in", prefix + u"ac", prefix + u"sh");
}

layer::TextLayer& TavrinButton::AddCaption(const layer::FontHandle& font, std::u16string_view text,
                                           float letterSpacing) {
    layer::TextLayer& caption = AddTextLayer(font, text, gui::HitMode::None);
    caption.EditSettings().letterSpacing = letterSpacing;
    caption.SnapToPixels();
    return caption;
}

LFResultEnum TavrinButton::Click() {
    // Played before the click is passed on, so it sounds whatever result the click returns.
    SoundBank::Instance().Play(u"button_click");
    return Button::Click();
}

LFResultEnum TavrinButton::Update(float seconds) {
    // Must run before the fade, which reads the hover value that this moves.
    LF_TRY(AnimatedButton::Update(seconds));
    ShowHover(*GetItem(NormalPicture), *GetItem(HighlightedPicture));
    return LFResultEnum::Ok;
}

LFResultEnum TavrinButton::SetVisualState(widget::ButtonState state) {
    if (state == widget::ButtonState::Hover) {
        SoundBank::Instance().Play(u"button_over");
    }
    ChooseHitPicture(state, *GetItem(NormalPicture), *GetItem(HighlightedPicture));
    return LFResultEnum::Ok;
}
