#pragma once

#include <cstdint>

namespace platform::win32 {

constexpr int kRandMax = 0x7FFF;

/// The run-time library's 15-bit generator, from its default seed: 0 to kRandMax.
int Rand();
/// All that the next draws depend on.
std::uint32_t& RandState();

} // namespace platform::win32
