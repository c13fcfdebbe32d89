/*
 * Appends values to a string just as they lie in memory, so the little-endian result relies on the
 * host's own byte order. Each writing call returns the writer, so a file can be built as one
 * chain.
 */
#pragma once

#include <cstdint>
#include <string>

namespace test {

/// Builds a little-endian file by hand.
class BinaryWriter {
public:
    BinaryWriter& U8(std::uint8_t value) { return Append(&value, sizeof(value)); }
    BinaryWriter& U32(std::size_t value) {
        // Values from 2^32 up lose their high bits.
        const auto word = static_cast<std::uint32_t>(value);
        return Append(&word, sizeof(word));
    }
    BinaryWriter& F32(float value) { return Append(&value, sizeof(value)); }
    BinaryWriter& Raw(std::string_view bytes) { return Append(bytes.data(), bytes.size()); }
    /// Behind their count of code units.
    BinaryWriter& Text(std::string_view text) { return U32(text.size()).Raw(text); }
    // The text u"ab" becomes 02 00 00 00 61 00 62 00, with no terminator.
    BinaryWriter& Text(std::u16string_view text) { return U32(text.size()).Append(text.data(), text.size() * 2); }

    const std::string& Bytes() const { return mBytes; }

private:
    BinaryWriter& Append(const void* data, std::size_t size) {
        mBytes.append(static_cast<const char*>(data), size);
        return *this;
    }

    std::string mBytes;
};

} // namespace test
