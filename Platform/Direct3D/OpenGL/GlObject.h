#pragma once

#include "Platform/Direct3D/OpenGL/GlContext.h"

#include <epoxy/gl.h>

namespace platform::d3d {

enum class GlKind { Buffer, Framebuffer, Program, Renderbuffer, Sampler, Texture, VertexArray };

/// Owns one OpenGL object. The context must be current when it is made.
class GlObject {
public:
    GlObject(GlContext& context, GlKind kind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return mName; }
    bool MakeCurrent() const { return mContext.MakeCurrent(); }

private:
    GlContext& mContext;
    GlKind mKind;
    GLuint mName = 0;
};

/// Takes OpenGL's pending error, if any.
Status TakeGlError();

} // namespace platform::d3d
