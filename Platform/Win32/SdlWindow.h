#pragma once

#include "Platform/Win32/Window.h"

struct SDL_Window;

namespace platform::win32 {

/// For the rest of the platform layer: the SDL window behind a handle, made with SDL_WINDOW_OPENGL, double
/// buffering, 24 depth bits and 8 stencil bits. Null for a null handle and for a window that exists only in memory.
SDL_Window* GetSdlWindow(WindowHandle window);

} // namespace platform::win32
