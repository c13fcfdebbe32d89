#pragma once

#include "Core/App/Win32/WindowWin32.h"

namespace app {

/// The program's window on the platform that it is built for.
class Window : public WindowWin32 {
public:
    using WindowWin32::WindowWin32;

    /// With the frame.
    int GetWidth() const { return GetSize().width; }
    int GetHeight() const { return GetSize().height; }
};

} // namespace app
