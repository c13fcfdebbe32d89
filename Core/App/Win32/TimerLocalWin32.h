#pragma once

#include <cstdint>

namespace app {

class TimerLocalWin32 {
public:
    void Start();
    /// The seconds since the last lap, or since Start.
    float Lap();

private:
    std::int64_t mFrequency = 1;
    std::int64_t mLastCount = 0;
};

} // namespace app
