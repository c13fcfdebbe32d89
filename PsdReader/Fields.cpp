/*
 * Turns the cursor's bytes into numbers, strings, colours and rectangles. The integer readers
 * build on `ReadBigEndian`, and the compound readers on those, so nearly all of them share its
 * rule that a value cut short is 0. Counted strings are checked against the bytes left before
 * memory is set aside for them. Readers consume their fields even when the value turns out to be
 * unusable, which keeps the cursor in step with the file.
 */
#include "PsdReader/Fields.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

using namespace psd;

namespace {

/// In the order of `BlendMode`.
constexpr std::array kBlendKeys{
    Key("norm"), Key("diss"), Key("dark"), Key("mul "), Key("idiv"), Key("lbrn"), Key("lite"), Key("scrn"),
    Key("div "), Key("lddg"), Key("over"), Key("sLit"), Key("hLit"), Key("vLit"), Key("lLit"), Key("pLit"),
    Key("hMix"), Key("diff"), Key("smud"), Key("hue "), Key("sat "), Key("colr"), Key("lum "), Key("pass"),
};

// Puts the first byte highest, whatever the machine's own byte order: 0x01 0x02 gives 0x0102. A
// partial value is dropped for 0 rather than returned half built.
template <typename Unsigned>
Unsigned ReadBigEndian(Context& context) {
    std::array<std::uint8_t, sizeof(Unsigned)> bytes{};
    if (PsdReader_Read(context, bytes.data(), bytes.size()) < bytes.size()) {
        return 0;
    }
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8 | byte;
    }
    return static_cast<Unsigned>(value);
}

} // namespace

std::size_t PsdReader_Read(Context& context, void* destination, std::size_t count) {
    return context.cursor.Read(destination, count);
}

std::int64_t PsdReader_Skip(Context& context, std::int64_t count) {
    // Negative counts must be stopped here, since the cast would turn them into huge forward
    // skips.
    return count > 0 ? static_cast<std::int64_t>(context.cursor.Skip(static_cast<std::uint64_t>(count))) : 0;
}

std::uint8_t PsdReader_ReadU8(Context& context) {
    return ReadBigEndian<std::uint8_t>(context);
}

std::uint16_t PsdReader_ReadU16(Context& context) {
    return ReadBigEndian<std::uint16_t>(context);
}

std::uint32_t PsdReader_ReadU32(Context& context) {
    return ReadBigEndian<std::uint32_t>(context);
}

double PsdReader_ReadDouble(Context& context) {
    return std::bit_cast<double>(ReadBigEndian<std::uint64_t>(context));
}

bool PsdReader_ReadBool(Context& context) {
    return PsdReader_ReadU8(context) != 0;
}

BlendMode PsdReader_ReadBlendKey(Context& context) {
    const auto found = std::find(kBlendKeys.begin(), kBlendKeys.end(), PsdReader_ReadU32(context));
    // The position in the table is the value of the enumeration, so the two must change together.
    // An unknown key falls back to `Normal` without an error.
    return found != kBlendKeys.end() ? static_cast<BlendMode>(found - kBlendKeys.begin()) : BlendMode::Normal;
}

Argb PsdReader_ReadColor(Context& context) {
    return ReadColorComponents(context, static_cast<ColorSpace>(PsdReader_ReadU16(context)));
}

namespace psd {

int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, as converting a double outside the range of int is
    // undefined. NaN passes through a clamp unchanged and needs its own test. So 1e12 gives the
    // largest int and -2.7 gives -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::uint8_t TruncateToByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(Truncate(value), 0, 255));
}

std::int16_t ReadI16(Context& context) {
    return static_cast<std::int16_t>(PsdReader_ReadU16(context));
}

std::int32_t ReadI32(Context& context) {
    return static_cast<std::int32_t>(PsdReader_ReadU32(context));
}

std::string ReadString(Context& context, std::uint64_t count) {
    std::string text(context.cursor.CheckCount(count, 1), '\0');
    PsdReader_Read(context, text.data(), text.size());
    return text;
}

std::string ReadPascalString(Context& context, std::size_t alignment) {
    std::string text = ReadString(context, PsdReader_ReadU8(context));
    // The length byte counts towards the padding. With an alignment of 4, a text of 5 skips 3 - 5
    // % 4 = 2, and 1 + 5 + 2 = 8. An alignment of 1 skips nothing.
    context.cursor.Skip(alignment - 1 - text.size() % alignment);
    return text;
}

// Removes all trailing nulls, not just one. For a text of nothing but nulls the search returns
// `npos`, and adding 1 wraps to 0, so the whole text is erased.
std::u16string ReadUnicodeString(Context& context) {
    const std::vector<std::uint16_t> units = ReadList(context, PsdReader_ReadU32(context), 2, PsdReader_ReadU16);
    std::u16string text(units.begin(), units.end());
    // Some writers count a terminator.
    text.erase(text.find_last_not_of(u'\0') + 1);
    return text;
}

Rectangle ReadRectangle(Context& context) {
    Rectangle rectangle{ReadI32(context), ReadI32(context), ReadI32(context), ReadI32(context)};
    // Subtracts in 64 bits, since the difference of two 32-bit edges may not fit in 32. From
    // -2147483648 to 2147483647 is 4294967295, which damages the cursor and gives an empty
    // rectangle. Negative sizes that fit are let through.
    const std::int64_t width = std::int64_t{rectangle.right} - rectangle.left;
    const std::int64_t height = std::int64_t{rectangle.bottom} - rectangle.top;
    if (!std::in_range<std::int32_t>(width) || !std::in_range<std::int32_t>(height)) {
        context.cursor.SetDamaged(true);
        return {};
    }
    rectangle.width = static_cast<std::int32_t>(width);
    rectangle.height = static_cast<std::int32_t>(height);
    return rectangle;
}

// On a wrong signature `mode` keeps its value and the blend key is left unread.
Status ReadSignedBlendKey(Context& context, BlendMode& mode) {
    if (PsdReader_ReadU32(context) != kBlockSignature) {
        return Status::BadBlendSignature;
    }
    mode = PsdReader_ReadBlendKey(context);
    return Status::Ok;
}

Argb ReadColorComponents(Context& context, ColorSpace space) {
    std::array<std::uint8_t, 4> components{};
    for (std::uint8_t& component : components) {
        // Keeps the high byte of each component, so 0xABCD becomes 0xAB. All four are read
        // whatever the space, and a colour that cannot be converted becomes transparent.
        component = static_cast<std::uint8_t>(PsdReader_ReadU16(context) >> 8);
    }
    Argb color = 0;
    return PsdReader_ConvertColor(space, components, color) == Status::Ok ? color : kTransparent;
}

Argb ReadRgb(Context& context) {
    // Starts at zero, so that components missing from the file count as 0.
    std::array<std::uint8_t, 3> bytes{};
    PsdReader_Read(context, bytes.data(), bytes.size());
    return MakeArgb(bytes[0], bytes[1], bytes[2]);
}

Status ToColorMode(std::uint32_t number, ColorMode& mode) {
    // `mode` is written even when the number is unsupported, so callers have to go by the status.
    // The test has two ranges because the numbers between `Cmyk` and `Multichannel` are not
    // accepted.
    mode = static_cast<ColorMode>(number);
    const bool supported = (mode >= ColorMode::Bitmap && mode <= ColorMode::Cmyk) ||
                           (mode >= ColorMode::Multichannel && mode <= ColorMode::Lab);
    return supported ? Status::Ok : Status::UnsupportedColorMode;
}

} // namespace psd
