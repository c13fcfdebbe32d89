#pragma once

// Every byte that the engine reads or writes passes through a Stream. Reads and writes report short counts, never
// errors. Sizes and positions are 32-bit.

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"

#include <cstdint>
#include <optional>
#include <string>

namespace base {

enum class SeekOrigin { Start, Current, End };

class Stream : public NoCopy {
public:
    virtual ~Stream() = default;

    virtual bool IsEnd() const { return false; }
    virtual std::uint32_t Size() const = 0;
    virtual std::uint32_t Read(void* buffer, std::uint32_t count) = 0;
    virtual std::uint32_t Write(const void* buffer, std::uint32_t count) = 0;
    /// Returns the position after the move.
    virtual std::uint32_t Seek(std::int64_t offset, SeekOrigin origin) = 0;

    std::uint32_t Position() { return Seek(0, SeekOrigin::Current); }
    std::uint32_t Remaining();

protected:
    /// Where a seek ends in a stream that keeps its position within its size.
    std::uint32_t ClampedSeek(std::uint32_t position, std::int64_t offset, SeekOrigin origin) const;
};

/// The count with which CopyStream copies the source from its start to its end.
constexpr std::uint32_t kWholeStream = 0xFFFFFFFF;

/// Copies `count` bytes, or as many as the source has left. Fails on a short read or write.
LFResultEnum CopyStream(Stream& destination, Stream& source, std::uint32_t count);

/// The bytes from the position to the end; nothing on a short read.
std::optional<std::string> ReadAll(Stream& stream);
LFResultEnum WriteAll(Stream& stream, std::string_view bytes);

} // namespace base
