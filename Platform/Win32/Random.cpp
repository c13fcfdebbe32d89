#include "Platform/Win32/Random.h"

#include <cstdint>

namespace platform::win32 {

int Rand() {
    static std::uint32_t state = 1;
    state = state * 214013U + 2531011U;
    return static_cast<int>(state >> 16U) & kRandMax;
}

} // namespace platform::win32
