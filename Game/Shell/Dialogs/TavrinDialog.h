#pragma once

// The base of the game's dialogs. One is made and shown by the DialogNavigator, builds itself from a layout, takes
// input only between its show and its hide effect, and tells the navigator when it hides and closes.

#include "Core/Gui/GameControlHelper.h"
#include "Core/Widget/Dialog.h"
#include "Game/Shell/Widgets/TavrinButton.h"

class TavrinDialog : public widget::Dialog, public gui::GameControlHelper {
public:
    static constexpr float kLetterSpacing = 2.0f;

    /// How far the dialog is on its way out.
    enum class Stage { Up, Hiding, Closed };

    /// The name selects the effects.
    explicit TavrinDialog(std::string name);

    LFResultEnum OnShown() override;
    /// A second call does nothing.
    LFResultEnum Hide(widget::Disposal disposal) override;
    LFResultEnum Close() override;
    LFResultEnum OnAddedToManager() override;

    Stage GetStage() const { return mStage; }

protected:
    /// "data/gui/" + name.
    LFResultEnum OpenLayout(std::u16string_view name);
    /// On top, each letting the mouse through.
    LFResultEnum AddPictures(std::initializer_list<std::u16string_view> names);
    /// Builds the button from the layer group (see TavrinButton::InitFromGroup) and makes it a child.
    LFResultEnum AddButton(TavrinButton& button, widget::ButtonListener& listener, std::u16string_view group,
                           std::u16string_view stem = {});

    /// A text without letter spacing, anchored at the left, the right or the middle of the rectangle of the layout's
    /// layer `box` and at half its height. A centred one wraps at the rectangle's width.
    LFResultEnum AddLabel(std::u16string_view box, std::u16string_view text, const layer::FontHandle& font,
                          render::HorizontalAnchor anchor = render::HorizontalAnchor::Center,
                          layer::TextLayer** added = nullptr);
    /// Centred on the rectangle of the layout's layer `box`.
    LFResultEnum AddCenteredText(std::u16string_view box, std::u16string_view text, const layer::FontHandle& font,
                                 layer::TextLayer** added = nullptr);
    /// From the top left of the rectangle, wrapped at its width.
    LFResultEnum AddBoxText(std::u16string_view box, std::u16string_view text, const layer::FontHandle& font,
                            render::TextAlignment alignment, layer::TextLayer** added = nullptr);
    /// The same with a key of the language section "GUI".
    LFResultEnum AddCenteredGuiText(std::u16string_view box, std::u16string_view key, const layer::FontHandle& font);
    LFResultEnum AddBoxGuiText(std::u16string_view box, std::u16string_view key, const layer::FontHandle& font,
                               render::TextAlignment alignment);

private:
    layer::TextLayer& AddSpacedText(std::u16string_view text, const layer::FontHandle& font, layer::TextLayer** added);

    Stage mStage = Stage::Up;
};
