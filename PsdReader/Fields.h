#pragma once

// The compound fields that several kinds of block share, read through the context's cursor.

#include "PsdReader/PsdReader.h"

#include <string_view>

namespace psd {

using Context = PsdReader_Context;
using LayerRecord = PsdReader_LayerRecord;

/// A four-character code as `PsdReader_ReadU32` reads it.
constexpr std::uint32_t Key(std::string_view code) {
    std::uint32_t key = 0;
    for (const char character : code) {
        key = key << 8 | static_cast<std::uint8_t>(character);
    }
    return key;
}

constexpr std::uint32_t kBlockSignature = Key("8BIM");

constexpr bool IsBitSet(std::uint32_t flags, int bit) {
    return (flags >> bit & 1) != 0;
}

/// Towards zero, held within the range of int; 0 for a value that is not a number.
int Truncate(double value);
/// Towards zero, held within 0 to 255.
std::uint8_t TruncateToByte(double value);

std::int16_t ReadI16(Context& context);
std::int32_t ReadI32(Context& context);
/// `count` bytes; none, with the cursor damaged, when there are fewer.
std::string ReadString(Context& context, std::uint64_t count);
/// A length byte and the characters, the two together padded to a multiple of `alignment`.
std::string ReadPascalString(Context& context, std::size_t alignment = 1);
/// A 32-bit count and UTF-16 code units.
std::u16string ReadUnicodeString(Context& context);
Rectangle ReadRectangle(Context& context);
/// The block signature and a blend key.
Status ReadSignedBlendKey(Context& context, BlendMode& mode);
/// The four 16-bit components of a colour in a known space.
Argb ReadColorComponents(Context& context, ColorSpace space);
/// Three bytes: red, green, blue.
Argb ReadRgb(Context& context);
Status ToColorMode(std::uint32_t number, ColorMode& mode);

constexpr bool IsSupportedDepth(int depth) {
    return depth == 1 || depth == 8 || depth == 16;
}

/// `count` entries of at least `entryBytes` each; none, with the cursor damaged, when they cannot all be there.
template <typename ReadEntry>
auto ReadList(Context& context, std::uint64_t count, std::size_t entryBytes, ReadEntry readEntry) {
    std::vector<decltype(readEntry(context))> entries(context.cursor.CheckCount(count, entryBytes));
    for (auto& entry : entries) {
        entry = readEntry(context);
    }
    return entries;
}

} // namespace psd
