/*
 * Maps reads in the window onto the inner stream, at the window's own position.
 */
#include "Core/Base/FrameStream.h"

#include <algorithm>

namespace base {

std::uint32_t FrameStream::Read(void* buffer, std::uint32_t count) {
    // At position 90 of 100, a request for 20 bytes becomes 10.
    count = std::min(count, mSize - mPosition);
    // Widened first, so the sum cannot wrap at 32 bits.
    const std::int64_t start = std::int64_t{mOffset} + mPosition;
    if (count == 0 || mInner.Seek(start, SeekOrigin::Start) != start) {
        return 0;
    }
    const std::uint32_t read = mInner.Read(buffer, count);
    mPosition += read;
    return read;
}

std::uint32_t FrameStream::Seek(std::int64_t offset, SeekOrigin origin) {
    mPosition = ClampedSeek(mPosition, offset, origin);
    return mPosition;
}

} // namespace base
