#pragma once

#include "Core/Input/MouseButton.h"

#include <cstdint>
#include <variant>

namespace layer {

// Each event has its bit in the event mask of a HitTestListener. A double click is hit-tested as a press.

struct OnMouseDown {
    static constexpr std::uint32_t kMaskBit = 0x1;
    input::MouseButton button;
};

struct OnMouseUp {
    static constexpr std::uint32_t kMaskBit = 0x2;
    input::MouseButton button;
};

struct OnMouseMove {
    static constexpr std::uint32_t kMaskBit = 0x8;
};

struct OnMouseDrag {
    static constexpr std::uint32_t kMaskBit = 0x10;
};

struct OnMouseWheel {
    static constexpr std::uint32_t kMaskBit = 0x20;
    std::int16_t delta;
};

using MouseEvent = std::variant<OnMouseDown, OnMouseUp, OnMouseMove, OnMouseDrag, OnMouseWheel>;

} // namespace layer
