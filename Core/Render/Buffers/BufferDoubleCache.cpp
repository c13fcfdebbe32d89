/*
 * Serves a frame's reservations from a list of buffers, the main one first. After
 * CreateMainBuffer, each frame runs from BeginFrame through calls of Reserve to EndFrame. A buffer
 * is locked when it is first used in a frame, and EndFrame unlocks those that were.
 */
#include "Core/Render/Buffers/BufferDoubleCache.h"

#include <utility>

namespace render {

LFResultEnum BufferDoubleCacheBase::BeginFrame() {
    return ResultOf(!std::exchange(mInFrame, true));
}

LFResultEnum BufferDoubleCacheBase::EndFrame() {
    bool unlockedAll = true;
    for (Buffer* buffer : mBuffers) {
        if (buffer->IsLocked() && Failed(buffer->Unlock())) {
            unlockedAll = false;
        }
    }
    // The exchange comes first in the condition, so the frame is closed even when an unlock
    // failed.
    return ResultOf(std::exchange(mInFrame, false) && unlockedAll);
}

LFResultEnum BufferDoubleCacheBase::Reserve(std::uint32_t count, Reservation& reservation) {
    Buffer* buffer = mInFrame ? FindRoom(count) : nullptr;
    if (buffer == nullptr) {
        return LFResultEnum::Failure;
    }
    if (!buffer->IsLocked()) {
        LF_TRY(buffer->Lock());
    }
    reservation.buffer = buffer;
    // Read after Lock, which restarts the cursor, and before the buffer's Reserve, which moves it.
    reservation.first = buffer->GetCursor();
    LF_TRY(buffer->Reserve(count, reservation.data, reservation.count));
    return ResultOf(reservation.count == count);
}

LFResultEnum BufferDoubleCacheBase::ReleaseOverflow() {
    if (mInFrame) {
        return LFResultEnum::Failure;
    }
    if (mBuffers.size() > 1) {
        // The raw pointers go before the wrappers that own their buffers.
        mBuffers.resize(1);
        DeleteBuffersAfterFirst();
    }
    return LFResultEnum::Ok;
}

LFResultEnum BufferDoubleCacheBase::CreateMainBuffer(CacheSizes sizes) {
    mOverflowSize = sizes.overflow;
    return AddBuffer(sizes.main);
}

LFResultEnum BufferDoubleCacheBase::AddBuffer(std::uint32_t count) {
    Buffer* buffer = CreateBuffer(count);
    if (buffer == nullptr) {
        return LFResultEnum::Failure;
    }
    mBuffers.push_back(buffer);
    return LFResultEnum::Ok;
}

Buffer* BufferDoubleCacheBase::FindRoom(std::uint32_t count) {
    for (Buffer* buffer : mBuffers) {
        if (buffer->GetCount() - buffer->GetCursor() >= count) {
            return buffer;
        }
    }
    // With 240 elements left in the main buffer and an overflow size of 1024, a request for 500
    // gets a new buffer, while one for 2000 fails.
    return count <= mOverflowSize && Succeeded(AddBuffer(mOverflowSize)) ? mBuffers.back() : nullptr;
}

} // namespace render
