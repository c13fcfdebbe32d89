#pragma once

#include "PsdReader/Records/Basics.h"

#include <string>
#include <vector>

namespace psd {

struct ColorStop {
    enum class Type { Foreground, Background, User };

    int location = 0;
    int midpoint = 0;
    Argb color = 0;
    Type type = Type::User;
};

struct TransparencyStop {
    int location = 0;
    int midpoint = 0;
    /// As stored: percent in a descriptor, 0 to 255 in a gradient map.
    int opacity = 0;
};

struct Gradient {
    std::u16string name;
    int interpolation = 0;
    std::vector<ColorStop> colorStops;
    std::vector<TransparencyStop> transparencyStops;
};

enum class GradientType { Linear, Radial, Angle, Reflected, Diamond };

struct SolidFill {
    Argb color = 0;
};

/// A gradient and how it is laid over an area; the settings of a fill layer, an overlay and a stroke.
struct GradientFill {
    Gradient gradient;
    GradientType type = GradientType::Linear;
    int angle = 0;
    int scale = 0;
    bool align = false;
    bool reverse = false;
    bool dither = false;
    Point offset;
};

/// A reference to one of the document's patterns and how it is laid over an area.
struct PatternFill {
    std::u16string name;
    std::u16string id;
    int scale = 0;
    bool align = false;
    bool linked = false;
    Point phase;
};

struct Pattern {
    ColorMode mode = ColorMode::Bitmap;
    std::uint16_t height = 0;
    std::uint16_t width = 0;
    std::u16string name;
    std::string id;
    std::vector<Argb> colorTable;
    std::uint32_t imageVersion = 0;
    /// The area that `pixels` cover.
    Rectangle rectangle;
    std::uint32_t channelCount = 0;
    std::vector<Argb> pixels;
};

} // namespace psd
