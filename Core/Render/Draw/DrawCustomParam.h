#pragma once

#include "Core/Render/GraphicsFriend.h"

namespace render {

class DrawParam;

/// Geometry that the caller has written into the caches.
class DrawCustomParam : private GraphicsFriend {
public:
    DrawCustomParam(Graphics& graphics, PrimitiveType type, const Geometry& geometry, Shader& shader)
        : mGraphics(&graphics), mType(type), mGeometry(geometry), mShader(&shader) {}

    /// With 0, as many as the indices or else the vertices make.
    std::uint32_t primitiveCount = 0;

protected:
    LFResultEnum Draw(const DrawParam& param) const;

private:
    Graphics* mGraphics;
    PrimitiveType mType;
    Geometry mGeometry;
    Shader* mShader;
};

} // namespace render
