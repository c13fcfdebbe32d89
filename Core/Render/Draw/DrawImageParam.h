/*
 * Describes a picture draw through public fields, which can be changed until the draw is made and
 * are read only then.
 */
#pragma once

#include "Core/Base/Math/Rect.h"
#include "Core/Render/Draw/DrawParam.h"
#include "Core/Render/GraphicsFriend.h"

namespace render {

class DrawImageParam : private GraphicsFriend {
public:
    DrawImageParam(Graphics& graphics, const Image& image, const math::Rect& sourceRect)
        : source(sourceRect), mGraphics(&graphics), mImage(&image) {}

    /// In pixels of the picture.
    math::Rect source;
    Alignment alignX = Alignment::Start;
    Alignment alignY = Alignment::Start;
    bool flipX = false;
    bool flipY = false;

protected:
    LFResultEnum Draw(const DrawParam& param) const;

private:
    // Serves both axes, so horizontal and vertical alignment and flipping follow the same rules.
    static Extent MakeExtent(float start, float length, std::uint32_t pictureLength, Alignment alignment, bool flip);

    Graphics* mGraphics;
    // Borrowed, so the image must live until the draw is made.
    const Image* mImage;
};

} // namespace render
