#pragma once

#include "Platform/Direct3D/OpenGL/GlFramebuffer.h"
#include "Platform/Direct3D/Resources.h"

namespace platform::d3d {

/// Row 0 is the picture's top row, in a render target too.
class GlTexture final : public Texture {
public:
    GlTexture(Device& device, GlContext& context, const TextureDesc& desc);

    GLuint Name() const { return mTexture.Name(); }
    /// Null unless the texture is a render target.
    GlFramebuffer* GetFramebuffer() const { return mFramebuffer.get(); }

private:
    Status Upload(std::span<const std::byte> bits) override;

    GlObject mTexture;
    std::unique_ptr<GlFramebuffer> mFramebuffer;
};

/// Makes `texture` a picture of one level; without `bits` its content is undefined.
void DefineGlTexture(GLuint texture, Size size, Format format, std::span<const std::byte> bits);

} // namespace platform::d3d
