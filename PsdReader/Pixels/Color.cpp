/*
 * Turns decoded channel samples into ARGB pixels, and single colour records into one ARGB value.
 * For a picture, channels are entered with `Planes::Set`; `ConvertPixels` then checks the colour
 * planes, sizes the output and runs one loop chosen by the colour mode. `PsdReader_ConvertColor`
 * shares the Lab conversion but takes inks as percentages, where 100 is full ink, while picture
 * inks are inverted bytes. Planes and palette are borrowed views, so their storage must stay alive
 * and unmoved until the conversion ends.
 */
#include "PsdReader/Pixels/Color.h"

#include <algorithm>
#include <cmath>

namespace psd {
namespace {

using Components = std::array<std::uint8_t, 4>;

constexpr double kPercent = 100;

/// From samples as a picture stores them: 255 is no ink.
Argb FromInvertedInks(int cyan, int magenta, int yellow, int black, std::uint8_t alpha) {
    // Fixed point with 8 fraction bits. The expression equals 255 + black * (stored + 1), so it
    // cannot go negative: black 128 and stored 127 give 16639 >> 8 = 64, and black 0 gives 0
    // whatever the ink.
    const auto light = [black](int stored) {
        return static_cast<std::uint8_t>((0xFFFF - black * (255 - stored) - 256 * (255 - black)) >> 8);
    };
    return MakeArgb(light(cyan), light(magenta), light(yellow), alpha);
}

Argb FromInkPercentages(const Components& inks) {
    const double black = inks[3] / kPercent;
    const auto light = [black](int ink) {
        // Black takes its share first and the ink a part of what is left: 50 and 50 leave 1 - (0.5
        // + 0.5 * 0.5) = 0.25 of the light, 63.75 before truncation.
        return TruncateToByte((1 - (black + (1 - black) * (ink / kPercent))) * 255);
    };
    return MakeArgb(light(inks[0]), light(inks[1]), light(inks[2]));
}

/// CIE L*a*b* under daylight (D65), through XYZ, to sRGB.
Argb FromLab(int lightness, int a, int b, std::uint8_t alpha) {
    // Undoes the CIE lightness curve: a cube, but a straight line near black. Lightness 0 gives fy
    // = 16 / 116, whose cube is below the limit, so the line returns 0.
    const auto expand = [](double t) { return t * t * t > 0.008856 ? t * t * t : (t - 16.0 / 116) / 7.787; };
    const auto encode = [](double linear) {
        return TruncateToByte(256 * (linear > 0.0031308 ? 1.055 * std::pow(linear, 1 / 2.4) - 0.055 : 12.92 * linear));
    };
    const double fy = (lightness + 16) / 116.0;
    const double x = 0.95047 * expand(fy + a / 500.0);
    const double y = expand(fy);
    const double z = 1.08883 * expand(fy - b / 200.0);
    return MakeArgb(encode(3.2406 * x - 1.5372 * y - 0.4986 * z), encode(-0.9689 * x + 1.8758 * y + 0.0415 * z),
                    encode(0.0557 * x - 0.2040 * y + 1.0570 * z), alpha);
}

// The channels read one trapezoid between `low` and `high`, 120 degrees apart. Hue 0, saturation 1
// and lightness 0.5 give high 1 and low 0: red, at 120, is on the plateau, while green, at 0, and
// blue, at 240, are 0.
Argb FromHue(int hueDegrees, double saturation, double lightness) {
    const double high =
        lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double low = 2 * lightness - high;
    const auto channel = [low, high](int degrees) {
        // Adding 360 first keeps the remainder from being negative for a hue below 120, where blue
        // asks for a negative angle.
        const int angle = (degrees + 360) % 360;
        if (angle >= 60 && angle < 180) {
            return TruncateToByte(255 * high);
        }
        const int rise = angle < 60 ? angle : std::max(240 - angle, 0);
        return TruncateToByte(255 * (low + (high - low) * rise / 60));
    };
    return MakeArgb(channel(hueDegrees + 120), channel(hueDegrees), channel(hueDegrees - 120));
}

// 255 suits both uses of a missing plane: opaque as alpha, no ink as an inverted ink.
std::uint8_t SampleOrFull(const std::uint8_t* plane, std::size_t at) {
    return plane != nullptr ? plane[at] : 255;
}

template <typename PixelAt>
void Generate(std::vector<Argb>& pixels, PixelAt pixelAt) {
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        pixels[at] = pixelAt(at);
    }
}

} // namespace

// Any index past the colours lands in `extra`: index 3 is black in CMYK but the extra channel in
// RGB.
void Planes::Set(ColorMode mode, std::size_t index, const std::uint8_t* samples) {
    (index < ColorPlaneCount(mode) ? colors[index] : extra) = samples;
}

std::size_t ColorPlaneCount(ColorMode mode) {
    switch (mode) {
    case ColorMode::Rgb:
    case ColorMode::Lab:
    case ColorMode::Multichannel:
        return 3;
    case ColorMode::Cmyk:
        return 4;
    default:
        return 1;
    }
}

Palette DocumentPalette(const Context& context) {
    const std::span<const Argb> table = context.colorTable;
    const std::optional<std::uint16_t> count = context.resources.indexedColorCount;
    // The stored count can only shorten the table; a count at or above its size is ignored. The
    // result points into the context.
    return {count && *count < table.size() ? table.first(*count) : table, context.resources.transparentIndex};
}

Status ConvertPixels(ColorMode mode, const Planes& planes, const Palette& palette, std::vector<Argb>& pixels) {
    // A multichannel picture may have fewer than three inks.
    const std::span needed(planes.colors.data(), mode == ColorMode::Multichannel ? 1 : ColorPlaneCount(mode));
    // Checked before the resize, so a failure leaves `pixels` as it was.
    if (std::find(needed.begin(), needed.end(), nullptr) != needed.end()) {
        return Status::ShortData;
    }
    pixels.resize(planes.pixelCount);
    const auto c = planes.colors;
    const std::uint8_t* const extra = planes.extra;
    switch (mode) {
    case ColorMode::Bitmap:
        Generate(pixels, [=](std::size_t at) { return c[0][at] == 0 ? kBlack : kWhite; });
        break;
    case ColorMode::Grayscale:
    case ColorMode::Duotone:
        Generate(pixels,
                 [=](std::size_t at) { return MakeArgb(c[0][at], c[0][at], c[0][at], SampleOrFull(extra, at)); });
        break;
    case ColorMode::Indexed:
        Generate(pixels, [=](std::size_t at) {
            // An empty `transparentIndex` compares unequal to every index, so then only the
            // table's size limits the lookup.
            const std::size_t index = c[0][at];
            return index < palette.colors.size() && index != palette.transparentIndex ? palette.colors[index]
                                                                                      : kTransparent;
        });
        break;
    case ColorMode::Rgb:
        Generate(pixels,
                 [=](std::size_t at) { return MakeArgb(c[0][at], c[1][at], c[2][at], SampleOrFull(extra, at)); });
        break;
    case ColorMode::Cmyk:
        Generate(pixels, [=](std::size_t at) {
            return FromInvertedInks(c[0][at], c[1][at], c[2][at], c[3][at], SampleOrFull(extra, at));
        });
        break;
    case ColorMode::Multichannel:
        Generate(pixels, [=](std::size_t at) {
            return FromInvertedInks(c[0][at], SampleOrFull(c[1], at), SampleOrFull(c[2], at), SampleOrFull(extra, at),
                                    kOpaque);
        });
        break;
    case ColorMode::Lab:
        Generate(pixels, [=](std::size_t at) {
            // Lightness goes from a byte to percent, 128 to 50 and 255 to 99; the other two are
            // stored with 128 as neutral.
            return FromLab(c[0][at] * 100 >> 8, c[1][at] - 128, c[2][at] - 128, SampleOrFull(extra, at));
        });
        break;
    }
    return Status::Ok;
}

} // namespace psd

PsdReader_Status PsdReader_ConvertColor(psd::ColorSpace space, const std::array<std::uint8_t, 4>& components,
                                        psd::Argb& color) {
    using namespace psd;
    switch (space) {
    case ColorSpace::Rgb:
        color = MakeArgb(components[0], components[1], components[2]);
        return Status::Ok;
    case ColorSpace::Hsb:
        color = FromHue(components[0], components[1] / kPercent, components[2] / kPercent);
        return Status::Ok;
    case ColorSpace::Cmyk:
        color = FromInkPercentages(components);
        return Status::Ok;
    case ColorSpace::Lab:
        color = FromLab(components[0], components[1], components[2], kOpaque);
        return Status::Ok;
    }
    color = kTransparent;
    return Status::UnsupportedColorSpace;
}
