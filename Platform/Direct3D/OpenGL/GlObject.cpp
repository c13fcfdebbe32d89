/*
 * Creates and deletes OpenGL objects of several kinds through one table of function pairs, and
 * translates OpenGL's error codes into Status.
 */
#include "Platform/Direct3D/OpenGL/GlObject.h"

namespace platform::d3d {
namespace {

// Gives the kinds one signature, as glGen functions fill an array while glCreateProgram returns
// the name.
struct Lifecycle {
    void (*create)(GLuint& name);
    void (*destroy)(GLuint name);
};

/// By GlKind.
constexpr Lifecycle kLifecycles[] = {
    {[](GLuint& name) { glGenBuffers(1, &name); }, [](GLuint name) { glDeleteBuffers(1, &name); }},
    {[](GLuint& name) { glGenFramebuffers(1, &name); }, [](GLuint name) { glDeleteFramebuffers(1, &name); }},
    {[](GLuint& name) { name = glCreateProgram(); }, [](GLuint name) { glDeleteProgram(name); }},
    {[](GLuint& name) { glGenRenderbuffers(1, &name); }, [](GLuint name) { glDeleteRenderbuffers(1, &name); }},
    {[](GLuint& name) { glGenSamplers(1, &name); }, [](GLuint name) { glDeleteSamplers(1, &name); }},
    {[](GLuint& name) { glGenTextures(1, &name); }, [](GLuint name) { glDeleteTextures(1, &name); }},
    {[](GLuint& name) { glGenVertexArrays(1, &name); }, [](GLuint name) { glDeleteVertexArrays(1, &name); }},
};

} // namespace

GlObject::GlObject(GlContext& context, GlKind kind) : mContext(context), mKind(kind) {
    // The table's rows must keep the order of GlKind, or an object would be made as the wrong
    // kind.
    kLifecycles[static_cast<size_t>(mKind)].create(mName);
}

GlObject::~GlObject() {
    // Names mean something only within their context, so nothing is deleted when it cannot be made
    // current.
    if (mContext.MakeCurrent()) {
        kLifecycles[static_cast<size_t>(mKind)].destroy(mName);
    }
}

// glGetError clears the flag it returns, so an error is reported once.
Status TakeGlError() {
    switch (glGetError()) {
    case GL_NO_ERROR:
        return Status::Ok;
    case GL_OUT_OF_MEMORY:
        return Status::OutOfVideoMemory;
    default:
        return Status::DriverInternalError;
    }
}

} // namespace platform::d3d
