/*
 * Provides Windows-style time functions on top of a replaceable clock. Each call asks CurrentClock
 * anew, so SetClock takes effect from the next call on.
 */
#include "Platform/Win32/Clock.h"

#include <chrono>
#include <thread>

namespace platform::win32 {
namespace {

class SystemClock final : public Clock {
public:
    std::int64_t Now() override {
        return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void Wait(std::int64_t nanoseconds) override { std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds)); }
};

Clock* gSuppliedClock = nullptr;

Clock& CurrentClock() {
    static SystemClock systemClock;
    return gSuppliedClock != nullptr ? *gSuppliedClock : systemClock;
}

} // namespace

void SetClock(Clock* clock) {
    gSuppliedClock = clock;
}

std::int64_t QueryPerformanceCounter() {
    return CurrentClock().Now();
}

std::int64_t QueryPerformanceFrequency() {
    // The counter counts nanoseconds, so its frequency is a billion.
    return std::nano::den;
}

void Sleep(std::uint32_t milliseconds) {
    // The constant is 64 bits wide, so even the longest wait does not overflow.
    CurrentClock().Wait(milliseconds * kNanosecondsPerMillisecond);
}

} // namespace platform::win32
