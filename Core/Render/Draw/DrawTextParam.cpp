/*
 * Has the font lay out the text and passes itself along, so that the glyph vertices come back
 * through TransformVertices. There they are shifted by the anchors, then moved by the outer
 * parameter and the context. The size stored by the layout feeds the anchors, the size outputs and
 * the box.
 */
#include "Core/Render/Draw/DrawTextParam.h"

#include "Core/Base/Math/AABB.h"
#include "Core/Render/Font.h"
#include "Core/Render/Graphics.h"

#include <array>
#include <cmath>

namespace render {

LFResultEnum DrawTextParam::Draw(const DrawParam& param) {
    if (mFont == nullptr) {
        return LFResultEnum::Failure;
    }
    // Must be set before the layout, which calls back into TransformVertices.
    mOuter = &param;
    LF_TRY(mFont->LayoutText(mGraphics, this, mText, settings, &mSize));
    if (outWidth != nullptr) {
        *outWidth = mSize.width;
    }
    if (outHeight != nullptr) {
        *outHeight = mSize.height;
    }
    return outBox != nullptr ? MeasureBox(*outBox) : LFResultEnum::Ok;
}

LFResultEnum DrawTextParam::TransformVertices(const VertexSpan& vertices) const {
    vertices.Translate(AnchorOffsetX(), AnchorOffsetY());
    if (mOuter != nullptr) {
        LF_TRY(mOuter->TransformVertices(vertices));
    }
    if (mGraphics != nullptr) {
        mGraphics->ApplyTransform(vertices);
    }
    return LFResultEnum::Ok;
}

// Centring keeps to whole pixels, so that the glyphs stay sharp.
float DrawTextParam::AnchorOffsetX() const {
    switch (anchorX) {
    case HorizontalAnchor::Right:
        return -mSize.width;
    case HorizontalAnchor::Center:
        // A width of 15 gives floor(-7.5), an offset of -8.
        return std::floor(-mSize.width * 0.5f);
    default:
        return 0.0f;
    }
}

float DrawTextParam::AnchorOffsetY() const {
    switch (anchorY) {
    case VerticalAnchor::Bottom:
        return -mSize.height;
    case VerticalAnchor::Center:
        // Here the half is floored before the sign changes: a height of 15 gives -7.
        return -std::floor(mSize.height * 0.5f);
    case VerticalAnchor::BaseLine:
        return -mFont->GetBase();
    default:
        return 0.0f;
    }
}

// All four corners take the same path as the glyphs, so for rotated text the box encloses the
// turned rectangle.
LFResultEnum DrawTextParam::MeasureBox(math::AABB& box) const {
    std::array<SVertexGeom, 4> corners{{{0.0f, 0.0f, 0.0f, 0},
                                        {mSize.width, 0.0f, 0.0f, 0},
                                        {mSize.width, mSize.height, 0.0f, 0},
                                        {0.0f, mSize.height, 0.0f, 0}}};
    LF_TRY(TransformVertices(std::span(corners)));
    const math::Vector3 first{corners[0].x, corners[0].y, corners[0].z};
    // Starting from a real corner keeps the origin out of the box unless the text reaches it.
    box = {first, first};
    for (const SVertexGeom& corner : corners) {
        box.Extend({corner.x, corner.y, corner.z});
    }
    return LFResultEnum::Ok;
}

} // namespace render
