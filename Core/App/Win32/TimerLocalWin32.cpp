/*
 * Turns performance counter readings into seconds; Start must precede Lap, because it fetches the
 * frequency.
 */
#include "Core/App/Win32/TimerLocalWin32.h"

#include "Platform/Win32/Clock.h"

#include <utility>

namespace app {

void TimerLocalWin32::Start() {
    mFrequency = platform::win32::QueryPerformanceFrequency();
    mLastCount = platform::win32::QueryPerformanceCounter();
}

float TimerLocalWin32::Lap() {
    const std::int64_t now = platform::win32::QueryPerformanceCounter();
    // Swapping in the same reading loses no time between laps.
    const std::int64_t steps = now - std::exchange(mLastCount, now);
    return static_cast<float>(static_cast<double>(steps) / static_cast<double>(mFrequency));
}

} // namespace app
