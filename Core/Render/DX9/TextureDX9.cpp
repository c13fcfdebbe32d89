/*
 * Keeps one device texture, filled from an image, used as a render target or written by the caller
 * as a dynamic texture. Each way of making it ends in Create, which records the usage and size.
 * OnDeviceLost drops the textures that are not static, and OnDeviceReset makes them again from
 * that record.
 */
#include "Core/Render/DX9/TextureDX9.h"

#include "Core/Render/DX9/StatusDX9.h"
#include "Core/Render/Textures/ImageData.h"
#include "Platform/Direct3D/Device.h"

namespace render {

namespace d3d = platform::d3d;

namespace {

// Kinds other than the three compressed ones use 32-bit pixels.
d3d::Format FormatOf(ImageData::Kind kind) {
    switch (kind) {
    case ImageData::Kind::Dxt1:
        return d3d::Format::Dxt1;
    case ImageData::Kind::Dxt3:
        return d3d::Format::Dxt3;
    case ImageData::Kind::Dxt5:
        return d3d::Format::Dxt5;
    default:
        return d3d::Format::A8R8G8B8;
    }
}

} // namespace

TextureDX9::TextureDX9(Render& render, d3d::Device& device) : Texture(render), mDevice(device) {}

LFResultEnum TextureDX9::CreateFromImage(ImageData& data) {
    LF_TRY(Create({.size = {static_cast<std::uint32_t>(data.GetWidth()), static_cast<std::uint32_t>(data.GetHeight())},
                   .levels = static_cast<std::uint32_t>(data.GetLevelCount()),
                   .format = FormatOf(data.GetKind())}));
    d3d::LockedRect locked;
    LF_TRY(ToResult(mTexture->LockRect(locked)));
    mHitMask = HitMask(data.GetWidth(), data.GetHeight());
    // The result is held back so that the texture is unlocked even when reading the pixels fails.
    const LFResultEnum result = data.ReadPixels(locked.pitch, locked.bits.data(), mHitMask);
    LF_TRY(ToResult(mTexture->UnlockRect()));
    return result;
}

LFResultEnum TextureDX9::CreateRenderTarget(std::uint32_t width, std::uint32_t height) {
    return Create({.size = {width, height}, .usage = d3d::Usage::RenderTarget});
}

LFResultEnum TextureDX9::CreateDynamic(std::uint32_t width, std::uint32_t height) {
    return Create({.size = {width, height}, .usage = d3d::Usage::Dynamic});
}

LFResultEnum TextureDX9::OnDeviceReset() {
    return mUsage == d3d::Usage::Static ? LFResultEnum::Ok : Create({.size = {mWidth, mHeight}, .usage = mUsage});
}

LFResultEnum TextureDX9::OnDeviceLost() {
    if (mUsage != d3d::Usage::Static) {
        // Direct3D 9 refuses a reset while such resources are alive, and the surface is part of
        // the texture, so both must go.
        mSurface.reset();
        mTexture.reset();
    }
    return LFResultEnum::Ok;
}

LFResultEnum TextureDX9::Lock(LockedPixels& pixels) {
    LF_TRY(ResultOf(IsLockable()));
    d3d::LockedRect locked;
    LF_TRY(ToResult(mTexture->LockRect(locked)));
    // The first value counts pixels over whole rows, including any padding the pitch adds beyond
    // the visible width.
    pixels = {locked.pitch * mHeight / ImageData::kBytesPerPixel, locked.pitch, locked.bits.data()};
    return LFResultEnum::Ok;
}

LFResultEnum TextureDX9::Unlock() {
    LF_TRY(ResultOf(IsLockable()));
    return ToResult(mTexture->UnlockRect());
}

const d3d::Surface* TextureDX9::GetSurface() {
    // The surface is fetched on first use and then cached; without a texture the result is null.
    if (!mSurface && mTexture) {
        mSurface = mDevice.GetSurfaceLevel(*mTexture);
    }
    return mSurface.get();
}

LFResultEnum TextureDX9::Create(const d3d::TextureDesc& desc) {
    std::unique_ptr<d3d::Texture> texture = mDevice.CreateTexture(desc);
    LF_TRY(ResultOf(texture != nullptr));
    // Reached only when creation succeeded, so a failure leaves the old texture and its record
    // intact. The cached surface belongs to the old texture and must not outlive the swap.
    mSurface.reset();
    mTexture = std::move(texture);
    mUsage = desc.usage;
    mWidth = desc.size.width;
    mHeight = desc.size.height;
    return LFResultEnum::Ok;
}

} // namespace render
