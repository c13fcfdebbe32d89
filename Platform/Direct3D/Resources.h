#pragma once

// What a device creates. The caller owns each resource and destroys it before the device; a resource that dies while
// it is bound is unbound.

#include "Platform/Direct3D/Types.h"

#include <cstddef>
#include <span>
#include <vector>

namespace platform::d3d {

class Device;
class Texture;

class Resource {
public:
    virtual ~Resource();
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    Usage GetUsage() const { return mUsage; }

protected:
    Resource(Device& device, Usage usage);

private:
    Device& mDevice;
    Usage mUsage;
};

/// Something to draw on: the first level of a texture, or the back buffer. It must not outlive its texture.
class Surface final : public Resource {
public:
    Surface(Device& device, const Texture* texture);

    /// Null for the back buffer.
    const Texture* GetTexture() const { return mTexture; }

private:
    const Texture* mTexture;
};

struct LockedRect {
    /// Bytes from one row of pixels, or of compressed 4 by 4 blocks, to the next.
    uint32_t pitch = 0;
    std::span<std::byte> bits;
};

/// Only the first level can be filled, so it is the only one that is ever sampled.
class Texture : public Resource {
public:
    const TextureDesc& GetDesc() const { return mDesc; }
    /// True only when every texel is known to have full alpha.
    bool IsOpaque() const { return mOpaque; }

    /// Hands out cleared memory for the whole first level, top row first. A render target cannot be locked.
    [[nodiscard]] Status LockRect(LockedRect& locked);
    [[nodiscard]] Status UnlockRect();

protected:
    Texture(Device& device, const TextureDesc& desc);

    virtual Status Upload(std::span<const std::byte> bits) = 0;

private:
    TextureDesc mDesc;
    std::vector<std::byte> mStaging;
    bool mLocked = false;
    bool mOpaque = false;
};

/// Vertices or indices.
class Buffer : public Resource {
public:
    /// Discards the content without waiting for the draws that still use it. Empty when already locked.
    std::span<std::byte> Lock();
    /// Only the first `writtenBytes` reach the device, and only they can be drawn.
    [[nodiscard]] Status Unlock(size_t writtenBytes);

    /// What draws may read; nothing while the buffer is locked.
    std::span<const std::byte> Content() const { return {mStaging.data(), mWrittenBytes}; }

protected:
    Buffer(Device& device, const BufferDesc& desc);

    virtual Status Upload(std::span<const std::byte> bytes) = 0;

private:
    std::vector<std::byte> mStaging;
    size_t mWrittenBytes = 0;
    bool mLocked = false;
};

class Shader : public Resource {
public:
    Shader(Device& device, ShaderStage stage) : Resource(device, Usage::Static), mStage(stage) {}

    ShaderStage GetStage() const { return mStage; }

private:
    ShaderStage mStage;
};

} // namespace platform::d3d
