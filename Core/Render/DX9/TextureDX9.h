/*
 * Declares the Direct3D 9 texture, which pairs a device texture with a hit mask for pixel tests.
 * The usage recorded at creation decides whether it can be locked and whether it is dropped and
 * remade around a device reset.
 */
#pragma once

#include "Core/Render/Texture.h"
#include "Core/Render/Textures/HitMask.h"
#include "Platform/Direct3D/Resources.h"

#include <memory>

namespace render {

class TextureDX9 final : public Texture {
public:
    TextureDX9(Render& render, platform::d3d::Device& device);

    LFResultEnum CreateFromImage(ImageData& data) override;
    LFResultEnum CreateRenderTarget(std::uint32_t width, std::uint32_t height) override;
    LFResultEnum CreateDynamic(std::uint32_t width, std::uint32_t height) override;

    bool TestPixel(int x, int y) const override { return mHitMask.IsSolid(x, y); }

    /// A render target or a dynamic texture comes back empty.
    LFResultEnum OnDeviceReset() override;
    LFResultEnum OnDeviceLost() override;

    LFResultEnum Lock(LockedPixels& pixels) override;
    LFResultEnum Unlock() override;

    // Null while the texture is empty or lost.
    const platform::d3d::Texture* GetDeviceTexture() const { return mTexture.get(); }
    // Not const, because the first call fetches the surface and caches it.
    const platform::d3d::Surface* GetSurface();

private:
    LFResultEnum Create(const platform::d3d::TextureDesc& desc);
    // False also for a dynamic texture that is lost, so Lock and Unlock then fail without touching
    // the device.
    bool IsLockable() const { return mTexture && mUsage == platform::d3d::Usage::Dynamic; }

    // Borrowed: the device must outlive the texture.
    platform::d3d::Device& mDevice;
    platform::d3d::Usage mUsage = platform::d3d::Usage::Static;
    std::unique_ptr<platform::d3d::Texture> mTexture;
    std::unique_ptr<platform::d3d::Surface> mSurface;
    // Replaced only by CreateFromImage, so it stays in place when the device is lost.
    HitMask mHitMask;
};

} // namespace render
