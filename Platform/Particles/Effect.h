#pragma once

// An effect as the simulation reads it: what the effect file says, with bases, scale and accent already applied.
// Lengths are game units, times are seconds, and angles are turns, clockwise from the x axis.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::particles {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

/// Each particle draws its own value from the range when it is born.
struct Range {
    float low = 0.0f;
    float high = 0.0f;

    float At(float fraction) const { return low + (high - low) * fraction; }
};

/// Red, green, blue and alpha, from 0 to 1.
using Color = std::array<float, 4>;

struct Picture {
    std::size_t atlas = 0;
    Point topLeft;
    Point bottomRight;
    float heightPerWidth = 1.0f;
};

enum class SourceShape { Point, Line, Ring, Disc, Area, Frame };

/// When a kind's particles are born and how they move.
struct Behaviour {
    std::uint32_t burst = 0;
    float rate = 0.0f;
    float delay = 0.0f;
    /// When the stream stops; it runs to the end of the pass unless this is earlier.
    float until = 1e9f;

    SourceShape shape = SourceShape::Point;
    Point extent;
    Point offset;
    bool even = false;
    bool attached = false;

    Range life{1.0f, 1.0f};
    Range speed;
    Range direction;
    bool outward = false;
    Point gravity;
    float drag = 0.0f;
    Point sway;
    Range swayRate{0.3f, 0.6f};

    Range size{16.0f, 16.0f};
    Range opacity{1.0f, 1.0f};
    Range angle;
    Range spin;
    bool alignToMotion = false;
    float stretch = 0.0f;
    bool additive = true;
};

/// How a particle looks at one moment of its life.
struct Look {
    Color color{};
    /// Half of each side, for a particle of size 1 with a square picture.
    Point halfSize;
};

/// A particle's life is sampled at this many steps, so that drawing it searches no curve.
constexpr std::size_t kLookSteps = 100;

struct Kind : Behaviour {
    /// At least one, all of the same atlas.
    std::vector<Picture> pictures;
    /// At least one.
    std::vector<Color> tints;
    std::array<Look, kLookSteps + 1> looks;
    /// The most particles that can be alive at once, in any loop mode.
    std::size_t capacity = 0;
};

struct Effect {
    /// The length of one pass.
    float duration = 1.0f;
    float warmUp = 0.0f;
    bool random = true;
    /// In drawing order.
    std::vector<Kind> kinds;
};

} // namespace platform::particles
