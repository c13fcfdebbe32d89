#pragma once

namespace platform::win32 {

/// A top-level window. The handle borrows: it is valid from CreateWindowEx until DestroyWindow.
class NativeWindow;
using WindowHandle = NativeWindow*;

} // namespace platform::win32
