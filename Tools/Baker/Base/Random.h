#pragma once

#include "Tools/Baker/Base/Settings.h"

#include <cstddef>
#include <cstdint>

namespace baker {

/// SplitMix64. Unlike the standard distributions, it gives the same numbers with every compiler.
class Random {
public:
    explicit Random(uint64_t seed) : mState(seed) {}

    /// From 0 up to, but not including, 1.
    double Unit() {
        uint64_t bits = mState += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }
    double Within(Range range) { return range.low + (range.high - range.low) * Unit(); }
    double Around(double reach) { return Within({-reach, reach}); }
    size_t Index(size_t count) { return static_cast<size_t>(Unit() * static_cast<double>(count)); }

private:
    uint64_t mState;
};

inline Random SeededBy(const Settings& settings) {
    return Random(static_cast<uint64_t>(RoundToInt(settings.Number("seed", 1))));
}

} // namespace baker
