#pragma once

// The program's one top-level window and the pointer over it. Positions are screen pixels unless they say
// otherwise; "outer" sizes include the frame. Everything here belongs to the main thread.

#include "Platform/Win32/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::win32 {

struct Message;

class NativeWindow;
/// Borrows from an OwnedWindow.
using WindowHandle = NativeWindow*;

struct WindowDeleter {
    void operator()(NativeWindow* window) const;
};
/// Keeps what a device draws on, even after DestroyWindow: it must outlive the device.
using OwnedWindow = std::unique_ptr<NativeWindow, WindowDeleter>;

enum class WindowStyle {
    Captioned, ///< A title bar that can minimise and close, but no way to resize.
    Popup,     ///< No frame: covers the primary monitor at the desktop's resolution.
};

enum class Cursor { None, Arrow };

/// The class under which the window system knows the window.
constexpr const char* kWindowClassName = "ApplicationWindow";

using WindowProcedure = void (*)(void* userData, const Message& message);

struct Icon {
    Size size;
    std::span<const std::byte> pixels; ///< ARGB words, the top row first.
};

/// Names the procedure that gets the window's messages.
void RegisterClassEx(WindowProcedure procedure);
/// Makes the window, hidden; `userData` is handed to the procedure with every message. Null when that fails
/// or the program already has its window; GetLastWindowError then says why.
OwnedWindow CreateWindowEx(std::u16string_view caption, WindowStyle style, const Rect& outer, void* userData);
/// Takes the window off the screen and sends it MessageId::Destroy, its last message, at once.
void DestroyWindow(WindowHandle window);
std::string GetLastWindowError();

/// What becomes of a message that the window's procedure leaves alone.
void DefWindowProc(WindowHandle window, const Message& message);
/// Makes MessageId::Timer come at most once a period, whenever no other message waits.
void SetTimer(std::uint32_t periodMilliseconds);

void ShowWindow(WindowHandle window);
void SetForegroundWindow(WindowHandle window);
void SetWindowIcon(WindowHandle window, const Icon& icon);
void SetWindowPos(WindowHandle window, WindowStyle style, const Rect& outer);
/// The outer top-left corner; nothing while the window is minimised or covers the monitor.
std::optional<Point> GetWindowPlacement(WindowHandle window);
/// The outer rectangle of a captioned window with this client area, by the frame that the window system has told for
/// the program's window, or else by a frame of a common size.
Rect AdjustWindowRect(const Rect& client);
Point ClientToScreen(WindowHandle window, Point point);

Point GetCursorPos();
/// The program's window if the pointer is over it, else null.
WindowHandle WindowUnderCursor();
void SetCursor(Cursor cursor);
void ReleaseCapture();

} // namespace platform::win32
