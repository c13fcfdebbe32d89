#pragma once

#include "Core/Layer/RectHitLayer.h"

namespace layer {

/// The area of a scrolling view. It does not clip its children.
class ViewportLayer : public RectHitLayer {
public:
    /// Joins the parent when there is one.
    ViewportLayer(Layer* parent, const math::IntRect& rect) : RectHitLayer(rect.ToFloat()) {
        if (parent != nullptr) {
            parent->AddChild(*this);
        }
    }
};

} // namespace layer
