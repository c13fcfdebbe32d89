#pragma once

#include "Core/Base/Math/Scalar.h"

namespace math {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    float Length() const { return Sqrt(x * x + y * y); }

    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

} // namespace math
