#pragma once

#include "PsdReader/Records/Fills.h"

#include <array>

namespace psd {

struct Levels {
    struct Record {
        std::uint16_t inputFloor = 0;
        std::uint16_t inputCeiling = 0;
        std::uint16_t outputFloor = 0;
        std::uint16_t outputCeiling = 0;
        float gamma = 0;
    };
    std::vector<Record> records;
};

struct Curves {
    struct Curve {
        int channel = 0;
        /// x is the input, y the output.
        std::vector<Point> points;
    };
    std::vector<Curve> curves;
    /// The block lists its curves a second time, and that list differs.
    bool repeatDiffers = false;
};

struct BrightnessContrast {
    std::int16_t brightness = 0;
    std::int16_t contrast = 0;
    std::int16_t mean = 0;
    bool labOnly = false;
};

struct ColorBalance {
    /// Shadows, midtones, highlights; each cyan-red, magenta-green, yellow-blue.
    std::array<std::array<std::int16_t, 3>, 3> ranges{};
    bool preserveLuminosity = false;
};

struct HueSaturation {
    /// Hue, saturation, lightness.
    using Settings = std::array<std::int16_t, 3>;
    struct Range {
        std::array<std::int16_t, 4> bounds{};
        Settings settings{};
    };
    bool colorize = false;
    Settings colorization{};
    Settings master{};
    std::array<Range, 6> ranges{};
};

struct SelectiveColor {
    std::uint16_t method = 0;
    /// Cyan, magenta, yellow and black corrections.
    std::array<std::array<std::int16_t, 4>, 10> corrections{};
};

struct Threshold {
    std::uint16_t level = 0;
};

struct Invert {};

struct Posterize {
    std::uint16_t levels = 0;
};

struct ChannelMixer {
    bool monochrome = false;
    /// Per output channel: four source weights and a constant.
    std::array<std::array<std::int16_t, 5>, 4> rows{};
};

struct GradientMap {
    bool reverse = false;
    bool dither = false;
    Gradient gradient;
    std::uint16_t expansionCount = 0;
    std::uint16_t length = 0;
    std::uint16_t mode = 0;
    std::uint32_t randomSeed = 0;
    bool showTransparency = false;
    bool useVectorColor = false;
    std::uint32_t roughness = 0;
    std::uint16_t colorModel = 0;
    Argb minimumColor = 0;
    Argb maximumColor = 0;
};

struct PhotoFilter {
    std::array<std::uint32_t, 3> color{};
    std::uint32_t density = 0;
    bool preserveLuminosity = false;
};

} // namespace psd
