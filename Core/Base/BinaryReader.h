#pragma once

#include "Core/Base/Stream.h"

#include <bit>
#include <span>
#include <type_traits>

namespace base {

static_assert(std::endian::native == std::endian::little, "The engine's files hold little-endian values");

/// Reads the engine's binary formats without trusting them. After the first short read, or a count that promises
/// more than the stream holds, every value is zero and Result() is a failure: read a record, then check once.
class BinaryReader {
public:
    explicit BinaryReader(Stream& stream) : mStream(stream), mRemaining(stream.Remaining()) {}

    template <typename T>
    T Read() {
        T value{};
        ReadInto(std::span(&value, 1));
        return mFailed ? T{} : value;
    }

    template <typename T, std::size_t Extent>
    void ReadInto(std::span<T, Extent> values) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        ReadBytes(std::as_writable_bytes(values));
    }

    /// A 32-bit count of items that take at least `itemBytes` each.
    std::uint32_t ReadCount(std::size_t itemBytes);

    /// A 32-bit count of code units, then the units.
    template <typename Char = char>
    std::basic_string<Char> ReadString() {
        std::basic_string<Char> text(ReadCount(sizeof(Char)), Char{});
        ReadInto(std::span(text));
        return text;
    }

    void Fail() { mFailed = true; }
    LFResultEnum Result() const { return ResultOf(!mFailed); }
    std::uint32_t Remaining() const { return mRemaining; }

private:
    void ReadBytes(std::span<std::byte> bytes);

    Stream& mStream;
    std::uint32_t mRemaining;
    bool mFailed = false;
};

LFResultEnum ReadLengthPrefixedString(Stream& stream, std::string& text);

} // namespace base
