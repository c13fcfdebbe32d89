/*
 * Sends frames straight to the window or into a texture that is stretched over it before the swap.
 * The choice is made again after each swap, so a change in the window's size takes effect from the
 * next frame.
 */
#include "Platform/Direct3D/OpenGL/GlBackBuffer.h"

#include "Platform/Direct3D/OpenGL/GlTexture.h"

namespace platform::d3d {

void GlBackBuffer::Fit(Size size) {
    const bool fitsWindow = size == mContext.GetDrawableSize();
    if (fitsWindow || size != mSize) {
        mAside.reset();
        mAsideTexture.reset();
    }
    mSize = size;
    if (!fitsWindow && !mAside) {
        const GLuint texture = mAsideTexture.emplace(mContext, GlKind::Texture).Name();
        DefineGlTexture(texture, size, Format::A8R8G8B8, {});
        mAside.emplace(mContext, texture, size);
    }
}

void GlBackBuffer::Present() {
    if (mAside) {
        StretchOverWindow();
    }
    mContext.SwapBuffers();
    Fit(mSize);
}

void GlBackBuffer::StretchOverWindow() {
    const Size window = mContext.GetDrawableSize();
    // The scissor test would clip the blit as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mAside->Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The destination rows run backwards, as the texture has its top row first and the window its
    // bottom row.
    glBlitFramebuffer(0, 0, static_cast<GLint>(mSize.width), static_cast<GLint>(mSize.height), 0,
                      static_cast<GLint>(window.height), static_cast<GLint>(window.width), 0, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

} // namespace platform::d3d
