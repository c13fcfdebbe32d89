#pragma once

namespace platform::win32 {

constexpr int kRandMax = 0x7FFF;

/// The run-time library's 15-bit generator, from its default seed: 0 to kRandMax.
int Rand();

} // namespace platform::win32
