#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/TextLayoutSettings.h"

#include <string_view>

namespace math {
struct AABB;
}

namespace render {

class DrawParam;
class Font;
class Graphics;
class VertexSpan;

class DrawTextParam {
public:
    /// Without a context the text is only measured. The text is borrowed until the draw is made.
    DrawTextParam(Graphics* graphics, const Font* font, std::u16string_view text)
        : mGraphics(graphics), mFont(font), mText(text) {}

    /// What the font does with each run of glyphs: the anchors, the parameter's transform, then the context's.
    LFResultEnum TransformVertices(const VertexSpan& vertices) const;

    TextLayoutSettings settings;
    HorizontalAnchor anchorX = HorizontalAnchor::Left;
    VerticalAnchor anchorY = VerticalAnchor::Top;

    // Optional outputs, written when the draw is made.
    float* outWidth = nullptr;
    float* outHeight = nullptr;
    /// Around the text as it is placed.
    math::AABB* outBox = nullptr;

protected:
    LFResultEnum Draw(const DrawParam& param);

private:
    float AnchorOffsetX() const;
    float AnchorOffsetY() const;
    LFResultEnum MeasureBox(math::AABB& box) const;

    Graphics* mGraphics;
    const Font* mFont;
    std::u16string_view mText;
    TextSize mSize;
    const DrawParam* mOuter = nullptr;
};

} // namespace render
