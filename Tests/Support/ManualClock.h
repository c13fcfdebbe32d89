#pragma once

#include "Platform/Win32/Clock.h"

#include <cmath>

namespace test {

/// The program's clock for as long as it lives. Time passes only through Advance and Sleep, which does not wait.
class ManualClock final : public platform::win32::Clock {
public:
    ManualClock() { platform::win32::SetClock(this); }
    ~ManualClock() override { platform::win32::SetClock(nullptr); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(double seconds) { mNow += std::llround(seconds * kNanosecondsPerSecond); }
    double GetSleptSeconds() const { return static_cast<double>(mSlept) / kNanosecondsPerSecond; }

    std::int64_t Now() override { return mNow; }
    void Wait(std::int64_t nanoseconds) override {
        mNow += nanoseconds;
        mSlept += nanoseconds;
    }

private:
    static constexpr double kNanosecondsPerSecond = 1e9;

    std::int64_t mNow = 0;
    std::int64_t mSlept = 0;
};

} // namespace test
