/*
 * Collects numbers, strings and raw bytes in one buffer, in call order and with no padding between
 * them, for a caller to take whole.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace baker {

/// Builds a little-endian binary file.
class ByteWriter {
public:
    void U32(size_t value) {
        // Lowest byte first: 0x0102 becomes 02 01 00 00. Bits above the 32nd are dropped.
        for (int shift = 0; shift < 32; shift += 8) {
            mBytes += static_cast<char>(value >> shift);
        }
    }
    void F32(double value) { U32(std::bit_cast<uint32_t>(static_cast<float>(value))); }
    /// The length, then the bytes.
    void String(std::string_view text) {
        U32(text.size());
        mBytes += text;
    }

    void Bytes(std::string_view bytes) { mBytes += bytes; }

    const std::string& Bytes() const { return mBytes; }

private:
    std::string mBytes;
};

} // namespace baker
