/*
 * Defines the small value types that the rest of the reader shares: packed colours, the modes and
 * spaces that colours come in, blend modes, and integer geometry.
 */
#pragma once

#include <cstdint>

namespace psd {

/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

constexpr Argb kBlack = 0xFF000000;
constexpr Argb kWhite = 0xFFFFFFFF;
// White with zero alpha, so it differs from a zero `Argb`.
constexpr Argb kTransparent = 0x00FFFFFF;
constexpr std::uint8_t kOpaque = 255;

constexpr Argb MakeArgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = kOpaque) {
    // Each byte is widened before its shift, as alpha << 24 could overflow an int. Red 0x12, green
    // 0x34 and blue 0x56 give 0xFF123456.
    return Argb{alpha} << 24 | Argb{red} << 16 | Argb{green} << 8 | Argb{blue};
}

// The jump to 7 makes `Duotone` 8 and `Lab` 9; 5 and 6 have no name.
enum class ColorMode { Bitmap, Grayscale, Indexed, Rgb, Cmyk, Multichannel = 7, Duotone, Lab };

/// The space of a single colour record.
enum class ColorSpace { Rgb, Hsb, Cmyk, Lab = 7 };

enum class BlendMode {
    Normal,
    Dissolve,
    Darken,
    Multiply,
    ColorBurn,
    LinearBurn,
    Lighten,
    Screen,
    ColorDodge,
    LinearDodge,
    Overlay,
    SoftLight,
    HardLight,
    VividLight,
    LinearLight,
    PinLight,
    HardMix,
    Difference,
    Exclusion,
    Hue,
    Saturation,
    Color,
    Luminosity,
    PassThrough,
};

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Rectangle {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    // Looks at the stored size alone; nothing in this type ties it to the four edges.
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rectangle&) const = default;
};

} // namespace psd
