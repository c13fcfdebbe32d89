#pragma once

#include "Core/Render/Draw/DrawParam.h"
#include "Core/Render/GraphicsFriend.h"

namespace render {

class DrawImageParam : private GraphicsFriend {
public:
    /// In pixels of the picture.
    struct SourceRect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    DrawImageParam(Graphics& graphics, const Image& image, const SourceRect& sourceRect)
        : source(sourceRect), mGraphics(&graphics), mImage(&image) {}

    SourceRect source;
    Alignment alignX = Alignment::Start;
    Alignment alignY = Alignment::Start;
    bool flipX = false;
    bool flipY = false;

protected:
    LFResultEnum Draw(const DrawParam& param) const;

private:
    Graphics* mGraphics;
    const Image* mImage;
};

} // namespace render
