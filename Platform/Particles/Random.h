#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::particles {

/// The particles' own generator (SplitMix64). Any seed is a good one, so every particle can have a sequence to itself.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : mState(seed) {}

    std::uint64_t Next() {
        mState += 0x9E3779B97F4A7C15;
        std::uint64_t bits = (mState ^ (mState >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// From 0 up to, but not including, 1.
    float Fraction() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Next() % count); }

    /// An unrelated sequence that depends only on this one's state and the key.
    Random Fork(std::uint64_t key) const { return Random(Random(mState ^ Random(key).Next()).Next()); }

private:
    std::uint64_t mState;
};

} // namespace platform::particles
