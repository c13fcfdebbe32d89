#pragma once

#include "Core/Layer/Drawable.h"

namespace layer {

/// The base of classes that draw the content of layers in an order of their own.
class LayerAccess {
protected:
    /// The layer's own content with its present world transform and alpha: no hooks, no children.
    static LFResultEnum DrawContent(Drawable& layer, render::Graphics& graphics) { return layer.DrawSelf(graphics); }
};

} // namespace layer
