#pragma once

#include "Core/Base/Result.h"

#include <cstdint>

namespace render {

class ImageData;
class Render;

/// A texture on the device. `Render::CreateTexture` makes an empty one; one of the three `Create` calls fills it.
class Texture {
public:
    struct LockedPixels {
        std::uint32_t pixelCount = 0;
        /// Bytes from one row to the next.
        std::uint32_t pitch = 0;
        void* bits = nullptr;
    };

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Survives the loss of the device, and has a hit mask.
    virtual LFResultEnum CreateFromImage(ImageData& data) = 0;
    virtual LFResultEnum CreateRenderTarget(std::uint32_t width, std::uint32_t height) = 0;
    virtual LFResultEnum CreateDynamic(std::uint32_t width, std::uint32_t height) = 0;

    /// Whether the pixel is solid; false outside the texture and without a hit mask.
    virtual bool TestPixel(int x, int y) const = 0;

    virtual LFResultEnum OnDeviceReset() = 0;
    virtual LFResultEnum OnDeviceLost() = 0;

    /// Dynamic textures only; discards the content.
    virtual LFResultEnum Lock(LockedPixels& pixels) = 0;
    virtual LFResultEnum Unlock() = 0;

    std::uint32_t GetWidth() const { return mWidth; }
    std::uint32_t GetHeight() const { return mHeight; }

protected:
    explicit Texture(Render& render);

    std::uint32_t mWidth = 0;
    std::uint32_t mHeight = 0;

private:
    Render& mRender;
};

} // namespace render
