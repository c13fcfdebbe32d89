/*
 * Gathers items in layout coordinates and then shifts them around their common middle. LoadItem
 * makes a picture and hands it to SetItem, which takes ownership and widens the bounds;
 * CenterItems comes after all of them, and only once, as it changes the items' positions.
 */
#include "Core/Gui/GameControl.h"

namespace gui {

LFResultEnum GameControl::LoadItem(std::size_t index, std::u16string_view name, layer::ImageLayer** loaded) {
    if (name.empty()) {
        return LFResultEnum::Ok;
    }
    math::IntRect rect;
    std::unique_ptr<layer::ImageLayer> image;
    LF_TRY(CreateImageLayer(name, rect, image));
    // Kept because the move below empties `image`.
    layer::ImageLayer* item = image.get();
    LF_TRY(SetItem(index, std::move(image), rect));
    if (loaded != nullptr) {
        *loaded = item;
    }
    return LFResultEnum::Ok;
}

LFResultEnum GameControl::SetItem(std::size_t index, std::unique_ptr<layer::Layer> item, const math::IntRect& rect) {
    if (index >= mItems.size()) {
        return LFResultEnum::Failure;
    }
    if (item) {
        item->MarkOwned();
    }
    mItems[index] = std::move(item);
    // The first rect stands alone, as a union with a default rect could pull in the origin.
    mItemBounds = mItemBounds ? mItemBounds->Union(rect.ToFloat()) : rect.ToFloat();
    return LFResultEnum::Ok;
}

void GameControl::CenterItems() {
    const math::Vector2 middle = GetItemBounds().Center();
    // With bounds from 0 to 101 the middle 50.5 becomes 50; an item at 30 moves to -20 and still
    // shows at 30.
    const math::Vector3 center = {math::Floor(middle.x), math::Floor(middle.y), 0.0f};
    SetPosition(center);
    for (const std::unique_ptr<layer::Layer>& item : mItems) {
        if (item) {
            item->SetPosition(item->GetPosition() - center);
            AddChild(*item);
        }
    }
}

} // namespace gui
