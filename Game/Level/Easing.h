#pragma once

// Each curve runs from 0 to 1, and stays at its ends outside that range.

#include "Core/Base/Math/Scalar.h"

inline float EaseOutSine(float t) {
    return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : math::Sin(t * math::kPi / 2);
}

inline float EaseInOutSine(float t) {
    return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : 0.5f - 0.5f * math::Cos(t * math::kPi);
}

inline float EaseInSine(float t) {
    return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : 1.0f - math::Cos(t * math::kPi / 2);
}
