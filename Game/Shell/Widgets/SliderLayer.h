#pragma once

#include "Core/Base/Math/Rect.h"
#include "Core/Layer/DrawScope.h"
#include "Core/Layer/ImageLayer.h"

/// A picture of which only a part is drawn; the mouse still hits all of it.
class SliderLayer final : public layer::ImageLayer {
public:
    void SetSourceRect(const math::Rect& rect) { mSourceRect = rect; }

private:
    LFResultEnum DrawSelf(render::Graphics& graphics) override {
        if (GetImage() != nullptr) {
            const layer::DrawScope scope(graphics, *this);
            graphics.DrawImageRect(*GetImage(), mSourceRect.x, mSourceRect.y, mSourceRect.width, mSourceRect.height);
        }
        return LFResultEnum::Ok;
    }

    math::Rect mSourceRect;
};
