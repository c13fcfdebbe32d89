#pragma once

#include "Core/Base/Result.h"
#include "Core/Render/Textures/ResourceTexture.h"

#include <cstdint>
#include <memory>

namespace render {

class Texture;
class VertexSpan;

/// What image draws take: a whole texture or a region of an atlas. Copies share the texture, and the last one to go
/// frees it.
class Image {
public:
    Image() = default;
    /// Shows a texture that is no resource.
    explicit Image(std::unique_ptr<Texture> texture);
    virtual ~Image() = default;
    Image(const Image&) = default;
    Image& operator=(const Image&) = default;

    /// The resource must be loaded.
    void SetResource(const resource::ResourceHandle<resource::ResourceTexture>& resource);
    void Release();

    /// Null for an empty image.
    Texture* GetTexture() const { return mTexture; }
    std::uint32_t GetWidth() const { return mWidth; }
    std::uint32_t GetHeight() const { return mHeight; }

    /// Whether the picture is solid at one of its pixels.
    bool TestPixel(int x, int y) const;
    /// Turns texture coordinates of the picture into those of the atlas it lies in, if any.
    LFResultEnum MapAtlasUV(const VertexSpan& vertices) const;

private:
    resource::ResourceHandle<resource::ResourceTexture> mResource;
    std::shared_ptr<Texture> mBareTexture;
    Texture* mTexture = nullptr;
    std::uint32_t mWidth = 0;
    std::uint32_t mHeight = 0;
    /// The picture's top left corner, in texels.
    float mAtlasOffsetX = 0.0f;
    float mAtlasOffsetY = 0.0f;
    /// Texels per pixel of the picture.
    float mScaleX = 1.0f;
    float mScaleY = 1.0f;
};

} // namespace render
