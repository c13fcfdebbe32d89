#pragma once

#include "Core/Base/Math/Scalar.h"

namespace math {

struct Vector3 {
    static constexpr float kTolerance = 0.0002f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3 Add(const Vector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 Subtract(const Vector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 Scaled(float factor) const { return {x * factor, y * factor, z * factor}; }

    float Length() const { return Sqrt(x * x + y * y + z * z); }
    /// Leaves a zero vector as it is.
    void Normalize() { *this /= Length(); }

    /// Within kTolerance in every component; operator== is exact.
    bool Equals(const Vector3& other) const {
        return Abs(x - other.x) <= kTolerance && Abs(y - other.y) <= kTolerance && Abs(z - other.z) <= kTolerance;
    }
    bool NotEquals(const Vector3& other) const { return !Equals(other); }

    constexpr Vector3& operator+=(const Vector3& other) { return *this = Add(other); }
    constexpr Vector3& operator-=(const Vector3& other) { return *this = Subtract(other); }
    constexpr Vector3& operator*=(float factor) { return *this = Scaled(factor); }
    /// Dividing by zero does nothing.
    constexpr Vector3& operator/=(float divisor) { return divisor == 0.0f ? *this : *this *= 1.0f / divisor; }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return a.Add(b); }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return a.Subtract(b); }
    friend constexpr Vector3 operator*(const Vector3& a, float factor) { return a.Scaled(factor); }
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

} // namespace math
