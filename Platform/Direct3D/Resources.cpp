/*
 * Holds the processor's side of textures and buffers. Locking hands out staging memory, and
 * unlocking passes it to the Upload that the derived class supplies. The mLocked flag enforces the
 * pairing, so a second lock or a stray unlock is refused. Each resource reports to its device when
 * it is made and again when it dies.
 */
#include "Platform/Direct3D/Resources.h"

#include "Platform/Direct3D/Device.h"

namespace platform::d3d {
namespace {

/// The unit in which a format stores pixels.
struct Block {
    uint32_t sidePixels;
    uint32_t bytes;

    // Rounds up, as a partly filled block is still stored whole: 5 pixels take (5 + 3) / 4 = 2
    // blocks of side 4.
    uint32_t CountAlong(uint32_t pixels) const { return (pixels + sidePixels - 1) / sidePixels; }
};

Block BlockOf(Format format) {
    switch (format) {
    case Format::Dxt1:
        return {4, 8};
    case Format::Dxt3:
    case Format::Dxt5:
        return {4, 16};
    default:
        return {1, 4};
    }
}

bool HasFullAlpha(std::span<const std::byte> argbWords) {
    // Alpha is the top byte of the word, which comes last in little-endian memory.
    constexpr size_t kAlphaByte = 3;
    for (size_t alpha = kAlphaByte; alpha < argbWords.size(); alpha += sizeof(uint32_t)) {
        if (argbWords[alpha] != std::byte{0xFF}) {
            return false;
        }
    }
    return true;
}

} // namespace

Resource::Resource(Device& device, Usage usage) : mDevice(device), mUsage(usage) {
    mDevice.Adopt(*this);
}

Resource::~Resource() {
    // The derived parts are already destroyed here, so the device can rely on the Resource part
    // alone.
    mDevice.Forget(*this);
}

Surface::Surface(Device& device, const Texture* texture)
    : Resource(device, texture != nullptr ? texture->GetUsage() : Usage::RenderTarget), mTexture(texture) {}

Texture::Texture(Device& device, const TextureDesc& desc) : Resource(device, desc.usage), mDesc(desc) {}

Status Texture::LockRect(LockedRect& locked) {
    if (mLocked || mDesc.usage == Usage::RenderTarget) {
        return Status::InvalidCall;
    }
    const Block block = BlockOf(mDesc.format);
    // A 5 by 5 Dxt1 texture has 2 blocks of 8 bytes in a row, so the pitch is 16 and its 2 rows
    // take 32 bytes.
    const uint32_t pitch = block.CountAlong(mDesc.size.width) * block.bytes;
    mStaging.assign(size_t{pitch} * block.CountAlong(mDesc.size.height), std::byte{});
    mLocked = true;
    locked = {pitch, mStaging};
    return Status::Ok;
}

Status Texture::UnlockRect() {
    if (!mLocked) {
        return Status::InvalidCall;
    }
    mLocked = false;
    // Must come before the staging memory is released. Other formats count as not opaque, whatever
    // they contain.
    mOpaque = mDesc.format == Format::A8R8G8B8 && HasFullAlpha(mStaging);
    const Status status = Upload(mStaging);
    if (mDesc.usage == Usage::Static) {
        // Assigning a fresh vector gives the memory back, which clear() would not do. Dynamic
        // textures keep theirs for the next lock.
        mStaging = std::vector<std::byte>();
    }
    return status;
}

Buffer::Buffer(Device& device, const BufferDesc& desc) : Resource(device, desc.usage), mStaging(desc.bytes) {}

std::span<std::byte> Buffer::Lock() {
    if (mLocked) {
        return {};
    }
    mLocked = true;
    mWrittenBytes = 0;
    return mStaging;
}

Status Buffer::Unlock(size_t writtenBytes) {
    // A count beyond the buffer's size leaves it locked, so the caller can still unlock it with a
    // valid one.
    if (!mLocked || writtenBytes > mStaging.size()) {
        return Status::InvalidCall;
    }
    mLocked = false;
    mWrittenBytes = writtenBytes;
    return Upload(Content());
}

} // namespace platform::d3d
