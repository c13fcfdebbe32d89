#pragma once

#include <mutex>

namespace platform::win32 {

/// A lock that its holder may take again.
using CriticalSection = std::recursive_mutex;

} // namespace platform::win32
