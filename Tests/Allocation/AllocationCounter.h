#pragma once

#include <cstddef>

namespace test {

/// How often this thread has called operator new. The counting replaces the global operator, which is why these tests
/// are a program of their own.
std::size_t AllocationCount();

} // namespace test
