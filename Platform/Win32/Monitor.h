#pragma once

#include "Platform/Win32/Geometry.h"

#include <vector>

namespace platform::win32 {

struct Monitor {
    Rect area;
    Rect workArea; ///< What panels and docks leave free.
    bool primary = false;
};

/// Empty when there is no display; GetLastWindowError then says why.
std::vector<Monitor> EnumDisplayMonitors();

} // namespace platform::win32
