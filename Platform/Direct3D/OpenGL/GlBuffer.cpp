#include "Platform/Direct3D/OpenGL/GlBuffer.h"

namespace platform::d3d {

GlBuffer::GlBuffer(Device& device, GlContext& context, const BufferDesc& desc)
    : Buffer(device, desc), mBuffer(context, GlKind::Buffer) {}

Status GlBuffer::Upload(std::span<const std::byte> bytes) {
    if (!mBuffer.MakeCurrent()) {
        return Status::DeviceLost;
    }
    // Defining the store anew leaves the old one to the draws in flight, so nothing waits for them.
    glBindBuffer(GL_COPY_WRITE_BUFFER, Name());
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 GetUsage() == Usage::Dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    return Status::Ok;
}

} // namespace platform::d3d
