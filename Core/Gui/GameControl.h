#pragma once

#include "Core/Gui/GameControlHelper.h"

#include <optional>

namespace gui {

/// A layer put together from several layers of a layout, its items, and centred on them, so that it can be moved and
/// scaled about its middle. It owns the items. Set up the helper part, load the items, then call CenterItems.
class GameControl : public layer::Layer, public GameControlHelper {
public:
    explicit GameControl(std::size_t itemCount = 0) : mItems(itemCount) {}

    /// Makes the layout's layer that item and grows the item bounds by it. An empty name leaves the item out. Fails for
    /// an index beyond the item count.
    LFResultEnum LoadItem(std::size_t index, std::u16string_view name, layer::ImageLayer** loaded = nullptr);

    /// For items that are no plain pictures: the layer is placed in layout coordinates, and `rect` is what it covers.
    LFResultEnum SetItem(std::size_t index, std::unique_ptr<layer::Layer> item, const math::IntRect& rect);

    /// Null for an item that was left out.
    layer::Layer* GetItem(std::size_t index) const { return index < mItems.size() ? mItems[index].get() : nullptr; }

    /// Around all items, in layout coordinates.
    math::Rect GetItemBounds() const { return mItemBounds.value_or(math::Rect{}); }

    /// Moves the control to the middle of the item bounds, rounded down, and makes the items its children without
    /// moving them on screen.
    void CenterItems();

private:
    std::vector<std::unique_ptr<layer::Layer>> mItems;
    std::optional<math::Rect> mItemBounds;
};

} // namespace gui
