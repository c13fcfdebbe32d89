/*
 * Gives OpenGL textures their one level of pixels. A render target gets storage without content in
 * the constructor, and a framebuffer is then built on it. Other textures have no image until the
 * first unlock, when the base class passes its memory to Upload. Both ways go through
 * DefineGlTexture, which needs the context to be current and replaces the whole image each time.
 */
#include "Platform/Direct3D/OpenGL/GlTexture.h"

#include "Platform/Direct3D/DeviceState.h"

namespace platform::d3d {
namespace {

/// No shader samples this unit, so filling a texture leaves the bound ones alone.
constexpr GLenum kUploadUnit = GL_TEXTURE0 + kSamplerCount;

GLenum CompressedFormat(Format format) {
    switch (format) {
    case Format::Dxt1:
        return GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    case Format::Dxt3:
        return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    case Format::Dxt5:
        return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    default:
        // Means the format is not compressed, which sends DefineGlTexture to glTexImage2D.
        return GL_NONE;
    }
}

} // namespace

void DefineGlTexture(GLuint texture, Size size, Format format, std::span<const std::byte> bits) {
    const auto width = static_cast<GLsizei>(size.width);
    const auto height = static_cast<GLsizei>(size.height);
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // OpenGL otherwise expects a full chain of levels, and a mipmapping filter would find the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (const GLenum compressed = CompressedFormat(format); compressed != GL_NONE) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, compressed, width, height, 0, static_cast<GLsizei>(bits.size()),
                               bits.data());
    } else {
        // With an unsized format the driver keeps our byte order and need not convert.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bits.data());
    }
}

GlTexture::GlTexture(Device& device, GlContext& context, const TextureDesc& desc)
    : Texture(device, desc), mTexture(context, GlKind::Texture) {
    if (desc.usage == Usage::RenderTarget) {
        // Empty bits pass a null pointer, which makes glTexImage2D reserve storage and copy
        // nothing.
        DefineGlTexture(Name(), desc.size, desc.format, {});
        mFramebuffer = std::make_unique<GlFramebuffer>(context, Name(), desc.size);
    }
}

Status GlTexture::Upload(std::span<const std::byte> bits) {
    if (!mTexture.MakeCurrent()) {
        return Status::DeviceLost;
    }
    DefineGlTexture(Name(), GetDesc().size, GetDesc().format, bits);
    return TakeGlError();
}

} // namespace platform::d3d
