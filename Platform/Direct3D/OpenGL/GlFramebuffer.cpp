/*
 * Gives a colour texture a framebuffer, and adds a depth and stencil buffer the first time a
 * caller asks for one. Both steps leave this framebuffer bound for drawing.
 */
#include "Platform/Direct3D/OpenGL/GlFramebuffer.h"

namespace platform::d3d {

// `size` must be the texture's own size, since the depth buffer is later made from it.
GlFramebuffer::GlFramebuffer(GlContext& context, GLuint colorTexture, Size size)
    : mContext(context), mSize(size), mFramebuffer(context, GlKind::Framebuffer) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
}

void GlFramebuffer::BindForDrawing(bool needsDepth) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Name());
    // Once attached, depth and stencil stay, so later calls just bind.
    if (!needsDepth || mDepthStencil) {
        return;
    }
    const GLuint depthStencil = mDepthStencil.emplace(mContext, GlKind::Renderbuffer).Name();
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, static_cast<GLsizei>(mSize.width),
                          static_cast<GLsizei>(mSize.height));
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
}

} // namespace platform::d3d
