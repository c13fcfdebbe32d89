#pragma once

#include "Game/Shell/Widgets/AnimatedButton.h"

/// One of several choices that exclude each other. It is silent, and ignores clicks while it is selected.
class TavrinSwitchButton final : public AnimatedButton {
public:
    TavrinSwitchButton() : AnimatedButton(ItemCount) {}

    static widget::WidgetTypeId& ClassTypeId();
    const widget::WidgetTypeId& GetTypeId() const override { return ClassTypeId(); }

    LFResultEnum InitFromLayers(file::ImageContainer& layout, std::u16string_view unselected, std::u16string_view hover,
                                std::u16string_view selected, std::u16string_view extra);

    void SetSelected(bool selected);
    bool IsSelected() const { return mSelected; }

    LFResultEnum Update(float seconds) override;
    LFResultEnum SetVisualState(widget::ButtonState state) override;

private:
    enum Item : std::size_t { SelectedPicture, UnselectedPicture, HoverPicture, ItemCount };

    bool mSelected = false;
    float mSelectValue = 0.0f;
};
