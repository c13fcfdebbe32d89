#pragma once

#include "Game/Shell/Widgets/AnimatedButton.h"

/// The game's button: it cross-fades to a highlighted picture under the pointer, and sounds on hover and click.
class TavrinButton : public AnimatedButton {
public:
    TavrinButton() : AnimatedButton(ItemCount) {}

    static widget::WidgetTypeId& ClassTypeId();
    const widget::WidgetTypeId& GetTypeId() const override { return ClassTypeId(); }

    /// The layout must live for as long as pictures are added to the button.
    LFResultEnum InitFromLayers(file::ImageContainer& layout, std::u16string_view normal,
                                std::u16string_view highlighted, std::u16string_view extra);
    /// From the layers "in", "ac" and "sh" of a group, each behind the stem.
    LFResultEnum InitFromGroup(file::ImageContainer& layout, std::u16string_view group, std::u16string_view stem = {});

    /// Centred on the button.
    layer::TextLayer& AddCaption(const layer::FontHandle& font, std::u16string_view text, float letterSpacing = 0.0f);

    LFResultEnum Click() override;
    LFResultEnum Update(float seconds) override;
    LFResultEnum SetVisualState(widget::ButtonState state) override;

private:
    enum Item : std::size_t { NormalPicture, HighlightedPicture, ItemCount };
};
