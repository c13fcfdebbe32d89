#pragma once

#include "Platform/Win32/Monitor.h"

#include <vector>

namespace app {

using MonitorInfo = platform::win32::Monitor;

/// Replaces the list with the monitors of the desktop; false when there is none.
inline bool EnumerateMonitors(std::vector<MonitorInfo>& monitors) {
    monitors = platform::win32::EnumDisplayMonitors();
    return !monitors.empty();
}

} // namespace app
