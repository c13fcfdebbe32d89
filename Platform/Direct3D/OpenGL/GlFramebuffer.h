#pragma once

#include "Platform/Direct3D/OpenGL/GlObject.h"

#include <optional>

namespace platform::d3d {

/// Draws into a texture. It gets depth and stencil only when they are first needed, as a 2D game never pays for them.
class GlFramebuffer {
public:
    GlFramebuffer(GlContext& context, GLuint colorTexture, Size size);

    GLuint Name() const { return mFramebuffer.Name(); }
    void BindForDrawing(bool needsDepth);

private:
    GlContext& mContext;
    Size mSize;
    GlObject mFramebuffer;
    std::optional<GlObject> mDepthStencil;
};

} // namespace platform::d3d
