#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace math {

constexpr float kPi = 3.14159265358979323846f;

inline float Abs(float value) {
    return std::fabs(value);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Ceil(float value) {
    return std::ceil(value);
}
inline float Floor(float value) {
    return std::floor(value);
}
inline float Sqrt(float value) {
    return std::sqrt(value);
}

template <std::floating_point T>
T Cos(T radians) {
    return std::cos(radians);
}

template <std::floating_point T>
T Sin(T radians) {
    return std::sin(radians);
}

/// Towards zero, and defined for every input: what does not fit is clamped, and NaN gives 0.
inline int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    if (value > Limits::min() && value < Limits::max()) {
        return static_cast<int>(value);
    }
    if (std::isnan(value)) {
        return 0;
    }
    return value < 0 ? Limits::min() : Limits::max();
}

/// Moves the value one step towards the target; true when it is there. A step of exactly the distance lands on the
/// target, but only the next call reports that.
inline bool MoveTowards(float& value, float step, float target) {
    if (value == target || Abs(value - target) < step) {
        value = target;
        return true;
    }
    value += target < value ? -step : step;
    return false;
}

} // namespace math
