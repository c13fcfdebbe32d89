#pragma once

#include "Core/Base/Math/Vector2.h"

#include <algorithm>

namespace math {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The smallest rectangle that holds both.
    constexpr Rect Union(const Rect& other) const {
        const float left = std::min(x, other.x);
        const float top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Rect ToFloat() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
    }

    friend constexpr bool operator==(const IntRect&, const IntRect&) = default;
};

} // namespace math
