#pragma once

// The game's generator hashes one counter that starts at 0 and is never seeded from the clock.

#include <cstdint>

namespace math {

struct IntRange {
    constexpr IntRange(int lowest, int highest) : min(lowest), max(highest) {}

    int min;
    int max;
};

std::uint32_t HashRandom(std::uint32_t seed);
std::uint32_t& RandomCounter();

/// Advances the counter and hashes it: 0 to count - 1. The count must not be 0.
std::uint32_t RandomBelow(std::uint32_t count);
/// From `from` up to, but without, `to`. The counter becomes the seed; seed 0 stands for the counter's next value.
float RandomFloat(float from, float to, std::uint32_t seed = 0);
/// Draws from the platform's generator, not from the counter. Each end comes up half as often as a value between.
int RandomIntInRange(IntRange range);

} // namespace math
