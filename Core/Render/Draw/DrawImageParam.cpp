/*
 * Turns a source rectangle of a picture into one textured quad. Each axis is worked out
 * separately, then the quad is written, mapped into the atlas, placed and drawn.
 */
#include "Core/Render/Draw/DrawImageParam.h"

#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"

namespace render {

// The position is relative to the drawing point and the texture range is a fraction of the
// picture. With start 32, length 64, a picture of 128 and Center, the quad runs from -32 to 32 and
// the texture from 0.25 to 0.75.
DrawImageParam::Extent DrawImageParam::MakeExtent(float start, float length, std::uint32_t pictureLength,
                                                  Alignment alignment, bool flip) {
    const float from = alignment == Alignment::End ? -length : alignment == Alignment::Center ? -length * 0.5f : 0.0f;
    const auto whole = static_cast<float>(pictureLength);
    Extent extent{from, from + length, start / whole, (start + length) / whole};
    if (flip) {
        // Swapping only the texture ends mirrors the picture without moving the quad.
        std::swap(extent.textureFrom, extent.textureTo);
    }
    return extent;
}

LFResultEnum DrawImageParam::Draw(const DrawParam& param) const {
    if (mImage->GetTexture() == nullptr) {
        return LFResultEnum::Failure;
    }
    Geometry quad;
    LF_TRY(ReserveQuads(*mGraphics, 1, IndexSize::Short, quad));

    const Extent x = MakeExtent(source.x, source.width, mImage->GetWidth(), alignX, flipX);
    const Extent y = MakeExtent(source.y, source.height, mImage->GetHeight(), alignY, flipY);
    WriteQuad(x, y, mGraphics->GetVertexColor(), mGraphics->GetVertexTint(), quad.vertices.As<SVertex2D>().data());

    LF_TRY(mImage->MapAtlasUV(quad.GetVertices()));
    LF_TRY(Place(*mGraphics, param, quad.GetVertices()));
    return DrawTextured(*mGraphics, quad, *mImage);
}

} // namespace render
