#pragma once

#include "Core/Base/Math/Rect.h"
#include "Core/Layer/Layer.h"

namespace layer {

/// A rectangle that the mouse can hit and that draws nothing.
class RectHitLayer : public Layer {
public:
    explicit RectHitLayer(const math::Rect& rect = {}) : mRect(rect) { EnableOwnBounds(); }

    const math::Rect& GetRect() const { return mRect; }
    void SetRect(const math::Rect& rect) {
        mRect = rect;
        InvalidateLocalBounds();
    }

    bool HitTestPoint(const math::Vector3& /*point*/) const override { return true; }

protected:
    void UpdateLocalBounds() override {
        SetLocalBox({{mRect.x, mRect.y, 0.0f}, {mRect.Right(), mRect.Bottom(), 0.0f}});
    }

private:
    math::Rect mRect;
};

} // namespace layer
