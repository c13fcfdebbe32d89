/*
 * Steps a 32-bit linear congruential state that wraps on overflow and returns its bits 16 to 30;
 * state 1 gives 41.
 */
#include "Platform/Win32/Random.h"

namespace platform::win32 {

std::uint32_t& RandState() {
    static std::uint32_t state = 1;
    return state;
}

int Rand() {
    RandState() = RandState() * 214013U + 2531011U;
    return static_cast<int>(RandState() >> 16U) & kRandMax;
}

} // namespace platform::win32
