#pragma once

// The base of the game's dialogs. One is made and shown by the DialogNavigator, builds itself from a layout, takes
// input only between its show and its hide effect, and tells the navigator when it hides and closes. It owns its
// controls.

#include "Core/Gui/GameControlHelper.h"
#include "Core/Widget/Dialog.h"
#include "Game/Shell/Widgets/TavrinButton.h"

class TavrinDialog : public widget::Dialog, public gui::GameControlHelper {
public:
    static constexpr float kLetterSpacing = 2.0f;

    /// The name selects the effects.
    explicit TavrinDialog(std::string name);

    LFResultEnum OnShown() override;
    /// A second call does nothing.
    LFResultEnum Hide(widget::Disposal disposal) override;
    LFResultEnum Close() override;
    LFResultEnum OnAddedToManager() override;

    /// Makes a control that is deleted with the dialog. It joins the dialog through AddChild, once it is initialised.
    template <typename Control, typename... Arguments>
    Control& MakeControl(Arguments&&... arguments) {
        return static_cast<Control&>(
            *mControls.emplace_back(std::make_unique<Control>(std::forward<Arguments>(arguments)...)));
    }

protected:
    /// "data/gui/" + name.
    LFResultEnum OpenLayout(std::u16string_view name);
    /// On top, each letting the mouse through.
    LFResultEnum AddPictures(std::initializer_list<std::u16string_view> names);
    /// A TavrinButton from the layer group.
    LFResultEnum AddButton(std::u16string_view group, widget::ButtonListener* listener, TavrinButton*& button);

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

    std::vector<std::unique_ptr<widget::Widget>> mControls;
    bool mHiding = false;
};
