#include "Core/Base/Math/Random.h"

#include "Core/Base/Math/Scalar.h"
#include "Platform/Win32/Random.h"

#include <bit>

namespace math {

std::uint32_t HashRandom(std::uint32_t seed) {
    constexpr std::uint32_t kSalt = 0xBC602F;
    constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;
    std::uint32_t x = (seed ^ kSalt) * kGoldenRatio;
    x = (x ^ std::rotl(x, 6)) * kGoldenRatio;
    return x + ((x >> 12U) ^ (x << 5U));
}

std::uint32_t& RandomCounter() {
    static std::uint32_t counter = 0;
    return counter;
}

std::uint32_t RandomBelow(std::uint32_t count) {
    return HashRandom(++RandomCounter()) % count;
}

float RandomFloat(float from, float to, std::uint32_t seed) {
    RandomCounter() = seed != 0 ? seed : RandomCounter() + 1;
    const long double fraction = HashRandom(RandomCounter()) * 0x1p-32L;
    const auto value = static_cast<float>(from + fraction * (static_cast<long double>(to) - from));
    // Rounding to a float can reach the excluded end.
    return value == to ? std::nextafter(to, from) : value;
}

int RandomIntInRange(IntRange range) {
    const float fraction = static_cast<float>(platform::win32::Rand()) / platform::win32::kRandMax;
    const auto min = static_cast<std::uint32_t>(range.min);
    const std::uint32_t span = static_cast<std::uint32_t>(range.max) - min;
    const auto value = static_cast<float>(min + span * double{fraction});
    return Truncate(Floor(value + 0.5f));
}

} // namespace math
