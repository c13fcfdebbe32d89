/*
 * Keeps a buffer's bytes in an OpenGL buffer object, whose whole store is replaced by each upload.
 */
#pragma once

#include "Platform/Direct3D/OpenGL/GlObject.h"
#include "Platform/Direct3D/Resources.h"

namespace platform::d3d {

class GlBuffer final : public Buffer {
public:
    GlBuffer(Device& device, GlContext& context, const BufferDesc& desc);

    GLuint Name() const { return mBuffer.Name(); }

private:
    Status Upload(std::span<const std::byte> bytes) override;

    GlObject mBuffer;
};

} // namespace platform::d3d
