/*
 * Checks counts and sizes against the bytes remaining before reading, and makes the first failure
 * stick.
 */
#include "Core/Base/BinaryReader.h"

namespace base {

std::uint32_t BinaryReader::ReadCount(std::size_t itemBytes) {
    const auto count = Read<std::uint32_t>();
    // Dividing avoids an overflowing product: with 10 bytes left, at most 2 items of 4 bytes pass.
    if (count > mRemaining / itemBytes) {
        Fail();
        return 0;
    }
    return count;
}

void BinaryReader::ReadBytes(std::span<std::byte> bytes) {
    const auto count = static_cast<std::uint32_t>(bytes.size());
    if (mFailed || bytes.size() > mRemaining || mStream.Read(bytes.data(), count) != count) {
        Fail();
        return;
    }
    mRemaining -= count;
}

LFResultEnum ReadLengthPrefixedString(Stream& stream, std::string& text) {
    BinaryReader reader(stream);
    text = reader.ReadString();
    return reader.Result();
}

} // namespace base
