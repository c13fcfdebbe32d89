#pragma once

#include <cstdint>

namespace platform::win32 {

/// The source of all time in the program.
class Clock {
public:
    virtual ~Clock() = default;

    /// Nanoseconds since some moment in the past; never runs backwards.
    virtual std::int64_t Now() = 0;
    virtual void Wait(std::int64_t nanoseconds) = 0;
};

constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

/// Puts a borrowed clock in the place of the system's; null brings the system's back.
void SetClock(Clock* clock);

std::int64_t QueryPerformanceCounter();
/// Counter steps per second.
std::int64_t QueryPerformanceFrequency();
void Sleep(std::uint32_t milliseconds);

} // namespace platform::win32
