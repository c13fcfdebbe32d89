#pragma once

#include "Platform/Direct3D/OpenGL/GlFramebuffer.h"

namespace platform::d3d {

/// The window's own buffer while the window has the back buffer's size, which spares a copy of every frame. At any
/// other size (a window manager may impose one) frames are drawn aside and stretched over the window.
class GlBackBuffer {
public:
    explicit GlBackBuffer(GlContext& context) : mContext(context) {}

    /// Decides where the next frame goes.
    void Fit(Size size);
    /// Null while frames go straight to the window.
    GlFramebuffer* GetFramebuffer() { return mAside ? &*mAside : nullptr; }
    void Present();

private:
    void StretchOverWindow();

    GlContext& mContext;
    Size mSize;
    std::optional<GlObject> mAsideTexture;
    std::optional<GlFramebuffer> mAside;
};

} // namespace platform::d3d
