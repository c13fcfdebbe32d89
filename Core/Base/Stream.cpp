/*
 * Holds the stream helpers that are built on the virtual Read, Write, Seek and Size alone. Copying
 * and reading go in chunks, so no buffer is sized by an unchecked length.
 */
#include "Core/Base/Stream.h"

#include <algorithm>

namespace base {
namespace {

constexpr std::uint32_t kChunkBytes = 0x100000;

} // namespace

std::uint32_t Stream::Remaining() {
    const std::uint32_t size = Size();
    // A position past the end gives 0 instead of wrapping round.
    return size - std::min(Position(), size);
}

std::uint32_t Stream::ClampedSeek(std::uint32_t position, std::int64_t offset, SeekOrigin origin) const {
    const std::int64_t size = Size();
    std::int64_t from = 0;
    if (origin != SeekOrigin::Start) {
        from = origin == SeekOrigin::Current ? position : size;
    }
    // Limiting the offset before the addition keeps the sum within 0 and the size. At position 30
    // of 100, an offset of -50 becomes -30 and the seek ends at 0.
    return static_cast<std::uint32_t>(from + std::clamp(offset, -from, size - from));
}

LFResultEnum CopyStream(Stream& destination, Stream& source, std::uint32_t count) {
    if (count == kWholeStream) {
        source.Seek(0, SeekOrigin::Start);
    }
    std::uint32_t left = std::min(count, source.Remaining());
    std::string chunk(std::min(left, kChunkBytes), '\0');
    while (left > 0) {
        const std::uint32_t read = source.Read(chunk.data(), std::min(left, kChunkBytes));
        // A read that returns fewer bytes than asked is continued; only one of zero bytes fails.
        if (read == 0 || destination.Write(chunk.data(), read) != read) {
            return LFResultEnum::Failure;
        }
        left -= read;
    }
    return LFResultEnum::Ok;
}

std::optional<std::string> ReadAll(Stream& stream) {
    // In chunks: the size of a pack entry is only a claim of the pack's index.
    std::string bytes;
    for (std::uint32_t left = stream.Remaining(); left > 0;) {
        const std::uint32_t count = std::min(left, kChunkBytes);
        bytes.resize(bytes.size() + count);
        if (stream.Read(&bytes[bytes.size() - count], count) != count) {
            return std::nullopt;
        }
        left -= count;
    }
    return bytes;
}

LFResultEnum WriteAll(Stream& stream, std::string_view bytes) {
    // The comparison uses the full size, so a text beyond 32 bits does not match its truncated
    // count.
    return ResultOf(stream.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())) == bytes.size());
}

} // namespace base
