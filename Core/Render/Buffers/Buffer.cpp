/*
 * Hands out the memory of a locked buffer in consecutive pieces by moving a cursor, and stays
 * registered with its Render from construction to destruction.
 */
#include "Core/Render/Buffers/Buffer.h"

#include "Core/Render/Render.h"

#include <algorithm>

namespace render {

Buffer::Buffer(Render& render) : mRender(render) {
    mRender.RegisterBuffer(this);
}

Buffer::~Buffer() {
    mRender.UnregisterBuffer(this);
}

LFResultEnum Buffer::Reserve(std::uint32_t count, std::byte*& data, std::uint32_t& granted) {
    LF_TRY(CheckLocked());
    // With 100 elements and the cursor at 90, a request for 20 is granted 10.
    granted = std::min(count, mCount - mCursor);
    data = mCursor < mCount ? mLockedData + static_cast<std::size_t>(mCursor) * mElementSize : nullptr;
    mCursor += granted;
    return LFResultEnum::Ok;
}

void Buffer::SetLockedData(std::byte* data) {
    mLockedData = data;
    mCursor = 0;
}

} // namespace render
