#pragma once

#include <cstdint>
#include <numeric>

namespace math {

struct Ratio {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// In lowest terms; one of the two must not be 0.
constexpr Ratio ReduceRatio(std::uint32_t width, std::uint32_t height) {
    const std::uint32_t divisor = std::gcd(width, height);
    return {width / divisor, height / divisor};
}

} // namespace math
