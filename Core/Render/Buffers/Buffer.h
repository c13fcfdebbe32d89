#pragma once

#include "Core/Base/Result.h"

#include <cstddef>
#include <cstdint>

namespace render {

class Render;

/// A vertex or index buffer on the device, filled front to back between `Lock` and `Unlock`.
class Buffer {
public:
    virtual ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    /// Discards the content. Fails when the device buffer is missing or already locked.
    virtual LFResultEnum Lock() = 0;
    /// Only the elements before the cursor have been written.
    virtual LFResultEnum Unlock() = 0;
    virtual LFResultEnum OnDeviceReset() = 0;
    virtual LFResultEnum OnDeviceLost() = 0;
    /// Fails unless the device buffer exists and is locked.
    virtual LFResultEnum CheckLocked() const = 0;

    /// Takes the next `count` elements of a locked buffer, or as many as are left; with none left `data` is null.
    LFResultEnum Reserve(std::uint32_t count, std::byte*& data, std::uint32_t& granted);

    /// In bytes.
    std::uint32_t GetElementSize() const { return mElementSize; }
    std::uint32_t GetCount() const { return mCount; }
    std::uint32_t GetCursor() const { return mCursor; }
    bool IsLocked() const { return mLockedData != nullptr; }

protected:
    explicit Buffer(Render& render);

    /// The memory of the whole buffer, or null once it is unlocked or lost. Puts the cursor at the start.
    void SetLockedData(std::byte* data);

    std::uint32_t mElementSize = 0;
    std::uint32_t mCount = 0;

private:
    Render& mRender;
    std::byte* mLockedData = nullptr;
    std::uint32_t mCursor = 0;
};

/// A buffer that knows the type of its vertices.
class VertexBufferImpl : public Buffer {
public:
    std::uint32_t GetVertexTypeId() const { return mVertexTypeId; }

protected:
    using Buffer::Buffer;

    std::uint32_t mVertexTypeId = 0;
};

} // namespace render
