/*
 * Relates a picture's own pixels and texture coordinates to the texture behind it, which may be an
 * atlas. SetResource turns the atlas region into an offset and a scale in texels, which TestPixel
 * uses to find a pixel. MapAtlasUV applies the region's fractions to vertices directly. A bare
 * texture keeps offset 0 and scale 1, so its pixels are its texels.
 */
#include "Core/Render/Image.h"

#include "Core/Render/Buffers/VertexSpan.h"
#include "Core/Render/Texture.h"

#include <cmath>

namespace render {

namespace {

float NearestTexel(float coordinate) {
    return std::trunc(coordinate + 0.5f);
}

} // namespace

// The texture must not be null. The initialisers rely on the members' declaration order:
// mBareTexture takes ownership before mTexture is read from it.
Image::Image(std::unique_ptr<Texture> texture)
    : mBareTexture(std::move(texture)), mTexture(mBareTexture.get()), mWidth(mTexture->GetWidth()),
      mHeight(mTexture->GetHeight()) {}

void Image::SetResource(const resource::ResourceHandle<resource::ResourceTexture>& resource) {
    mResource = resource;
    mBareTexture.reset();
    mTexture = mResource->GetTexture();
    mWidth = static_cast<std::uint32_t>(mResource->rect.width);
    mHeight = static_cast<std::uint32_t>(mResource->rect.height);

    const auto& region = mResource->atlasRect;
    const auto textureWidth = static_cast<float>(mTexture->GetWidth());
    const auto textureHeight = static_cast<float>(mTexture->GetHeight());
    mAtlasOffsetX = NearestTexel(region.uOffset * textureWidth);
    mAtlasOffsetY = NearestTexel(region.vOffset * textureHeight);
    // Texels per pixel: a region of 0.25 on a texture 1024 wide covers 256 texels, so a picture
    // 512 wide gets 0.5.
    mScaleX = textureWidth * region.uScale / static_cast<float>(mWidth);
    mScaleY = textureHeight * region.vScale / static_cast<float>(mHeight);
}

void Image::Release() {
    *this = Image();
}

bool Image::TestPixel(int x, int y) const {
    // Beyond its own edge an atlas member has its neighbours.
    if (x < 0 || y < 0 || static_cast<std::uint32_t>(x) >= mWidth || static_cast<std::uint32_t>(y) >= mHeight) {
        // An empty image has size zero and leaves here, before its null texture is used.
        return false;
    }
    const float texelX = NearestTexel(static_cast<float>(x) * mScaleX + mAtlasOffsetX);
    const float texelY = NearestTexel(static_cast<float>(y) * mScaleY + mAtlasOffsetY);
    // An atlas rectangle comes from a file and may hold any numbers.
    const bool onTexture = texelX >= 0.0f && texelX < static_cast<float>(mTexture->GetWidth()) && texelY >= 0.0f &&
                           texelY < static_cast<float>(mTexture->GetHeight());
    // The range is checked on the floats first, since converting one that does not fit an int is
    // undefined.
    return onTexture && mTexture->TestPixel(static_cast<int>(texelX), static_cast<int>(texelY));
}

LFResultEnum Image::MapAtlasUV(const VertexSpan& vertices) const {
    if (!mResource || !mResource->inAtlas) {
        return LFResultEnum::Ok;
    }
    const auto sets = vertices.GetDeclaration().GetTexCoordSets();
    if (sets.empty() || sets.front().components < 2) {
        return LFResultEnum::Failure;
    }
    vertices.ForEach(sets.front(), [region = mResource->atlasRect](float* uv) {
        // With scale 0.25 and offset 0.5, a u of 1 becomes 0.75. Map vertices once only, as a
        // second pass would shrink them into the region again.
        uv[0] = uv[0] * region.uScale + region.uOffset;
        uv[1] = uv[1] * region.vScale + region.vOffset;
    });
    return LFResultEnum::Ok;
}

} // namespace render
