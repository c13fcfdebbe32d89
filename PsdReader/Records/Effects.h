/*
 * Holds a layer's style as plain values, one structure per kind of effect, gathered in `Effects`.
 * Each kind derives from `Effect`, whose flags tell whether its settings came from the file and
 * are switched on. The defaults are often visible settings, so the flags must be tested before a
 * colour or size is used.
 */
#pragma once

#include "PsdReader/Records/Fills.h"

#include <array>

namespace psd {

/// A transfer curve, sampled at every input level.
using Contour = std::array<std::uint8_t, 256>;

// Maps each level to itself, 200 to 200, and is built at compile time. The counter is wider than a
// byte because a byte would wrap at 255 and the loop would not end.
constexpr Contour kIdentityContour = [] {
    Contour contour{};
    for (std::size_t level = 0; level < contour.size(); ++level) {
        contour[level] = static_cast<std::uint8_t>(level);
    }
    return contour;
}();

// About 75 percent of 255, the opacity that counts as full.
constexpr std::uint8_t kDefaultEffectOpacity = 191;

enum class Technique { Softer, Precise, Slope };

struct Effect {
    /// The block holds this effect; when it does not, the other fields are the defaults.
    bool present = false;
    bool enabled = false;
};

/// A colour and how it is blended in.
struct Ink {
    // An ink left at these defaults has opacity 0 and so adds nothing; effects with a visible
    // default set all four values in this order.
    BlendMode blendMode = BlendMode::Normal;
    Argb color = 0;
    Argb nativeColor = 0;
    std::uint8_t opacity = 0;

    bool operator==(const Ink&) const = default;
};

struct Shadow : Effect {
    Ink ink{BlendMode::Multiply, kBlack, kBlack, kDefaultEffectOpacity};
    int angle = 120;
    bool useGlobalAngle = true;
    int distance = 5;
    int spread = 0;
    int size = 5;
    Contour contour = kIdentityContour;
    bool antiAliased = false;
    int noise = 0;
};

// Adds one setting to `Shadow`, which the inner shadow uses as it is.
struct DropShadow : Shadow {
    bool layerKnocksOut = false;
};

struct Glow : Effect {
    static constexpr Argb kPaleYellow = 0xFFFFFFBE;

    Ink ink{BlendMode::Screen, kPaleYellow, kPaleYellow, kDefaultEffectOpacity};
    int noise = 0;
    bool usesGradient = false;
    Gradient gradient;
    Technique technique = Technique::Softer;
    int spread = 0;
    int size = 5;
    Contour contour = kIdentityContour;
    bool antiAliased = false;
    int range = 50;
    int jitter = 0;
};

struct InnerGlow : Glow {
    enum class Source { Center, Edge };

    Source source = Source::Edge;
};

// Light and dark sides have separate inks. The contour and texture settings hold values even when
// `usesContour` and `usesTexture` are false, so read them together with those flags.
struct Bevel : Effect {
    enum class Style { Outer, Inner, Emboss, PillowEmboss, StrokeEmboss };
    enum class Direction { Up, Down };

    Style style = Style::Inner;
    Technique technique = Technique::Slope;
    int depth = 100;
    Direction direction = Direction::Up;
    int size = 5;
    int soften = 0;
    int angle = 120;
    bool useGlobalAngle = true;
    int altitude = 30;
    Contour glossContour = kIdentityContour;
    bool antiAliasedGloss = false;
    Ink highlight{BlendMode::Screen, kWhite, kWhite, kDefaultEffectOpacity};
    Ink shadow{BlendMode::Screen, kBlack, kBlack, kDefaultEffectOpacity};
    bool usesContour = false;
    Contour contour = kIdentityContour;
    bool antiAliased = false;
    int range = 50;
    int jitter = 0;
    bool usesTexture = false;
    // Designated initializers have to follow the order in which `PatternFill` declares its
    // members.
    PatternFill texture{.name = {}, .id = {}, .scale = 100, .phase = {}};
    int textureDepth = 100;
    bool invertTexture = false;
};

struct Satin : Effect {
    Ink ink;
    bool antiAliased = false;
    bool invert = false;
    int angle = 0;
    int distance = 0;
    int size = 0;
    // All zeros by default, unlike the identity contours of the shadows, glows and bevel; the
    // satin's ink likewise starts with opacity 0.
    Contour contour{};
};

struct ColorOverlay : Effect {
    static constexpr Argb kRed = 0xFFFF0000;

    // Opaque red even when the file has no such effect, so this colour alone does not show that an
    // overlay exists.
    Ink ink{BlendMode::Normal, kRed, kRed, kOpaque};
};

// Serves gradient and pattern fills. Blend mode and opacity stand beside the fill because there is
// no single colour to put in an `Ink`.
template <typename Fill>
struct Overlay : Effect {
    BlendMode blendMode = BlendMode::Normal;
    std::uint8_t opacity = 0;
    Fill fill;
};

struct Stroke : Effect {
    enum class Position { Outside, Inside, Center };
    enum class Paint { Color, Gradient, Pattern };

    Position position = Position::Outside;
    // Names the kind of paint. The ink, gradient and pattern are all stored side by side, so the
    // two that are not chosen still hold values.
    Paint paint = Paint::Color;
    int size = 0;
    Ink ink;
    GradientFill gradient;
    PatternFill pattern;
};

/// A layer's style. The reader only records it; the layer's pixels do not include it.
struct Effects {
    int count = 0;
    bool visible = false;
    int scale = 0;
    DropShadow dropShadow;
    Shadow innerShadow;
    Glow outerGlow;
    InnerGlow innerGlow;
    Bevel bevel;
    Satin satin;
    ColorOverlay colorOverlay;
    Overlay<GradientFill> gradientOverlay;
    Overlay<PatternFill> patternOverlay;
    Stroke stroke;
};

} // namespace psd
