/*
 * A dialog starts disabled, is enabled once shown, and is disabled again when it hides; mStage
 * moves from Up through Hiding to Closed and never back. The navigator hears of the hiding and the
 * closing, which lets it bring up a waiting dialog. The Add methods fill the dialog from layers of
 * the layout, so OpenLayout has to succeed before those that read GetLayout().
 */
#include "Game/Shell/Dialogs/TavrinDialog.h"

#include "Core/File/Path.h"
#include "Core/Widget/Effects/DialogEffects.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Level/Layers/LayerFactory.h"
#include "Game/Services.h"
#include "Game/Shell/Dialogs/DialogNavigator.h"

#include <utility>

TavrinDialog::TavrinDialog(std::string name) : Dialog(std::move(name)) {
    IgnoreResult(SetDisabled(true)); // Nobody objects yet.
}

LFResultEnum TavrinDialog::OnShown() {
    // A dialog told to hide before its show effect has ended must not be enabled again.
    if (mStage != Stage::Up) {
        return LFResultEnum::Ok;
    }
    LF_TRY(SetDisabled(false));
    return Services().frames->ResendMouseMove();
}

LFResultEnum TavrinDialog::Hide(widget::Disposal disposal) {
    if (mStage != Stage::Up) {
        return LFResultEnum::Ok;
    }
    // Set before the calls below, so that a Hide that comes back in through them returns at the
    // check above.
    mStage = Stage::Hiding;
    LF_TRY(SetDisabled(true));
    // First, because a dialog without effects closes within Hide, and the navigator must hear of the two in order.
    Services().navigator->OnDialogHide(*this);
    return Dialog::Hide(disposal);
}

// The stage is Closed before the navigator is told, so an Open that names this dialog from then on
// shows the new one without waiting. A replacement is built and shown within this call, and its
// failure becomes the result of Close.
LFResultEnum TavrinDialog::Close() {
    LF_TRY(Dialog::Close());
    mStage = Stage::Closed;
    return Services().navigator->OnDialogClosed(*this);
}

LFResultEnum TavrinDialog::OnAddedToManager() {
    // Effects that do not load must not leave a modal dialog that never takes input.
    return Succeeded(Dialog::OnAddedToManager()) ? LFResultEnum::Ok : SetEffects(nullptr);
}

LFResultEnum TavrinDialog::OpenLayout(std::u16string_view name) {
    return Open(file::Join(u"data/gui/", name), *this, this);
}

// Stops at the first picture that fails; those added before it stay.
LFResultEnum TavrinDialog::AddPictures(std::initializer_list<std::u16string_view> names) {
    for (const std::u16string_view name : names) {
        LF_TRY(AddImageLayer(name, gui::HitMode::None));
    }
    return LFResultEnum::Ok;
}

LFResultEnum TavrinDialog::AddButton(TavrinButton& button, widget::ButtonListener& listener, std::u16string_view group,
                                     std::u16string_view stem) {
    LF_TRY(button.InitFromGroup(*GetLayout(), group, stem));
    button.SetButtonListener(&listener);
    return AddChild(button);
}

LFResultEnum TavrinDialog::AddLabel(std::u16string_view box, std::u16string_view text, const layer::FontHandle& font,
                                    render::HorizontalAnchor anchor, layer::TextLayer** added) {
    base::ImageInfo info;
    // The box is looked up before the layer is made, so an unknown name adds nothing and leaves
    // *added untouched.
    LF_TRY(LayerFactory::FindLayer(*GetLayout(), box, info));
    layer::TextLayer& label = AddTextLayer(font, text, gui::HitMode::None);
    // Sets the height for all three anchors; for the left and the right one, X is replaced below.
    LayerFactory::CenterText(label, info.rect);
    label.SetAnchors(anchor, render::VerticalAnchor::Center);
    if (anchor == render::HorizontalAnchor::Center) {
        label.EditSettings().wrapWidth = static_cast<float>(info.rect.width);
    } else {
        // For a box at x 100 with width 200, a left label is placed at 100 and a right one at 300,
        // the box's far edge.
        label.SetX(info.rect.x + (anchor == render::HorizontalAnchor::Right ? info.rect.width : 0));
    }
    label.SnapToPixels();
    if (added != nullptr) {
        *added = &label;
    }
    return LFResultEnum::Ok;
}

// Unlike a centred label, this text has letter spacing and is given no wrap width here, so line
// breaks have to suit the box.
LFResultEnum TavrinDialog::AddCenteredText(std::u16string_view box, std::u16string_view text,
                                           const layer::FontHandle& font, layer::TextLayer** added) {
    base::ImageInfo info;
    LF_TRY(LayerFactory::FindLayer(*GetLayout(), box, info));
    layer::TextLayer& layer = AddSpacedText(text, font, added);
    LayerFactory::CenterText(layer, info.rect);
    layer.SnapToPixels();
    return LFResultEnum::Ok;
}

LFResultEnum TavrinDialog::AddBoxText(std::u16string_view box, std::u16string_view text, const layer::FontHandle& font,
                                      render::TextAlignment alignment, layer::TextLayer** added) {
    constexpr float kLineSpacing = -5.0f;
    base::ImageInfo info;
    LF_TRY(LayerFactory::FindLayer(*GetLayout(), box, info));
    layer::TextLayer& layer = AddSpacedText(text, font, added);
    // The anchor stays at the top left whatever the alignment is; the alignment acts on the lines
    // within the wrap width.
    layer.SetAnchors(render::HorizontalAnchor::Left, render::VerticalAnchor::Top);
    layer.SetX(info.rect.x);
    layer.SetY(info.rect.y);
    render::TextLayoutSettings& settings = layer.EditSettings();
    settings.wrapWidth = static_cast<float>(info.rect.width);
    settings.alignment = alignment;
    settings.lineSpacing = kLineSpacing;
    // Done last, so that it works on the final position and settings.
    layer.SnapToPixels();
    return LFResultEnum::Ok;
}

LFResultEnum TavrinDialog::AddCenteredGuiText(std::u16string_view box, std::u16string_view key,
                                              const layer::FontHandle& font) {
    return AddCenteredText(box, LayerFactory::GuiText(key), font);
}

LFResultEnum TavrinDialog::AddBoxGuiText(std::u16string_view box, std::u16string_view key,
                                         const layer::FontHandle& font, render::TextAlignment alignment) {
    return AddBoxText(box, LayerFactory::GuiText(key), font, alignment);
}

// Shared by the centred and the box texts, which place the layer afterwards. Both look up their
// box first, so no unplaced layer is left behind when the box is missing.
layer::TextLayer& TavrinDialog::AddSpacedText(std::u16string_view text, const layer::FontHandle& font,
                                              layer::TextLayer** added) {
    layer::TextLayer& layer = AddTextLayer(font, text, gui::HitMode::None);
    layer.EditSettings().letterSpacing = kLetterSpacing;
    if (added != nullptr) {
        *added = &layer;
    }
    return layer;
}
