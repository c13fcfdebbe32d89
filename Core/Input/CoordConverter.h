#pragma once

#include "Core/Base/Math/Vector2.h"

namespace input {

/// How the screen is turned, in quarter turns.
enum class Orientation { Upright = 0, QuarterTurn = 1, UpsideDown = 2, ThreeQuarterTurn = 3 };

class CoordConverter {
public:
    virtual ~CoordConverter() = default;

    /// From pixels of the window's client area to game units.
    virtual math::Vector2 ScreenToGame(math::Vector2 point) const = 0;
    virtual math::Vector2 RotatePoint(math::Vector2 point, Orientation orientation) const = 0;
};

} // namespace input
