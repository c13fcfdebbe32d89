/*
 * Small value types shared by drawing code: primitive kinds, clear flags and a rectangle in whole
 * pixels.
 */
#pragma once

#include <cstdint>

namespace render {

enum class PrimitiveType : std::uint32_t { PointList, LineList, LineStrip, TriangleList, TriangleStrip, TriangleFan };

enum class ClearFlags : std::uint32_t { Target = 1, Depth = 2, Stencil = 4 };

// Target | Depth gives 1 | 2 = 3, a valid value although no enumerator has it.
constexpr ClearFlags operator|(ClearFlags a, ClearFlags b) {
    return static_cast<ClearFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

/// In device pixels.
struct DeviceRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

} // namespace render
