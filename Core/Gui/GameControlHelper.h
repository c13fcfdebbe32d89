#pragma once

// Turns the named layers of a layout into layers of the tree, placed where the artist put them.
//
// The helper owns every layer that is added through it and deletes them with itself; the pointers and references that
// it hands out are good for that long. It borrows the widget, the listener and the parent layer, which may die first.

#include "Core/Base/Math/Rect.h"
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Core/Widget/TrapHitTestListener.h"
#include "Core/Widget/Widget.h"

#include <memory>
#include <string_view>
#include <vector>

namespace file {
class ImageContainer;
}

namespace gui {

/// How an added layer meets the mouse.
enum class HitMode {
    Normal, ///< It keeps its flags and listener.
    None,   ///< The mouse passes through it.
    Trap,   ///< A press on it focuses the frame and goes no further.
};

class GameControlHelper {
public:
    GameControlHelper();
    virtual ~GameControlHelper();

    /// Opens a layout of its own, such as "data/gui/options". `frame` is the frame that the layers belong to, or a
    /// widget that will be in it. Every image layer made from the layout gets `listener`. New layers go under `parent`,
    /// or under the root layer that `frame` has now.
    LFResultEnum Open(std::u16string_view path, widget::Widget& frame, layer::HitTestListener* listener,
                      layer::Layer* parent = nullptr);

    /// The same with a layout that is open already. A borrowed one must live for as long as layers are made from it; it
    /// may be null for a helper that only adds texts and ready layers.
    void Init(file::ImageContainer* layout, widget::Widget& frame, layer::HitTestListener* listener,
              layer::Layer* parent = nullptr);
    void Init(std::unique_ptr<file::ImageContainer> layout, widget::Widget& frame, layer::HitTestListener* listener,
              layer::Layer* parent = nullptr);

    file::ImageContainer* GetLayout() const { return mHelperLayout.Get(); }
    layer::Layer* GetDefaultParent() const { return mDefaultParent.Get(); }

    /// A layer at its position in the layout, for the caller to own.
    LFResultEnum CreateImageLayer(std::u16string_view name, math::IntRect& rect,
                                  std::unique_ptr<layer::ImageLayer>& layer) const;

    // The Add forms put the layer on top of its siblings, the Insert forms beneath them. A null parent stands for the
    // default one. An image layer is placed relative to the default parent, whichever parent it gets.

    LFResultEnum AddImageLayer(std::u16string_view name, HitMode hitMode, layer::Layer* parent = nullptr,
                               layer::ImageLayer** added = nullptr);
    LFResultEnum InsertImageLayer(std::u16string_view name, HitMode hitMode, layer::Layer* parent = nullptr,
                                  layer::ImageLayer** added = nullptr);

    template <class LayerType>
    LayerType& AddLayer(std::unique_ptr<LayerType> layer, HitMode hitMode, layer::Layer* parent = nullptr) {
        return static_cast<LayerType&>(Adopt(std::move(layer), hitMode, parent, Side::Top));
    }

    template <class LayerType>
    LayerType& InsertLayer(std::unique_ptr<LayerType> layer, HitMode hitMode, layer::Layer* parent = nullptr) {
        return static_cast<LayerType&>(Adopt(std::move(layer), hitMode, parent, Side::Bottom));
    }

    /// Centred on the parent's origin and snapped to whole pixels.
    layer::TextLayer& AddTextLayer(layer::FontHandle font, std::u16string_view text, HitMode hitMode,
                                   layer::Layer* parent = nullptr);

    widget::TrapHitTestListener& GetTrapListener();

private:
    enum class Side { Bottom, Top };

    layer::Layer& Adopt(std::unique_ptr<layer::Layer> layer, HitMode hitMode, layer::Layer* parent, Side side);
    LFResultEnum AdoptImageLayer(std::u16string_view name, HitMode hitMode, layer::Layer* parent, Side side,
                                 layer::ImageLayer** added);

    base::MaybeOwned<file::ImageContainer> mHelperLayout;
    std::unique_ptr<widget::TrapHitTestListener> mTrapListener;
    std::vector<std::unique_ptr<layer::Layer>> mCreatedLayers;
    base::WatchPtr<widget::Widget> mHelperFrame;
    base::WatchPtr<layer::Layer> mDefaultParent;
    base::WatchPtr<layer::HitTestListener> mImageListener;
};

} // namespace gui
