#include "Core/Base/MemoryStream.h"

#include <algorithm>

namespace base {

std::uint32_t MemoryStream::Read(void* buffer, std::uint32_t count) {
    count = std::min(count, Size() - mPosition);
    std::copy_n(mBuffer.begin() + mPosition, count, static_cast<std::byte*>(buffer));
    mPosition += count;
    return count;
}

std::uint32_t MemoryStream::Write(const void* buffer, std::uint32_t count) {
    count = std::min(count, UINT32_MAX - mPosition);
    if (count > Size() - mPosition) {
        Resize(mPosition + count, Content::Keep);
    }
    std::copy_n(static_cast<const std::byte*>(buffer), count, mBuffer.begin() + mPosition);
    mPosition += count;
    return count;
}

std::uint32_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    mPosition = ClampedSeek(mPosition, offset, origin);
    return mPosition;
}

void MemoryStream::Resize(std::uint32_t size, Content content) {
    if (content == Content::Discard) {
        mBuffer.clear();
    }
    mBuffer.resize(size);
    mPosition = std::min(mPosition, size);
}

} // namespace base
