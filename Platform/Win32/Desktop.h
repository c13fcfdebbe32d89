#pragma once

// The edge between the window calls and a window system. SDL's desktop is used unless another is supplied; all that
// lies above this edge (the queue, double clicks, the keyboard state, the timer) is the same for every desktop.

#include "Platform/Win32/MessageQueue.h"
#include "Platform/Win32/Monitor.h"
#include "Platform/Win32/Window.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace platform::win32 {

/// A window as its window system sees it: all rectangles are the client area's.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Brings the window back if it is minimised, and to the front.
    virtual void Raise() = 0;
    virtual void Place(WindowStyle style, const Rect& client) = 0;
    virtual void SetIcon(const Icon& icon) = 0;
    virtual Point GetOrigin() const = 0;
    /// Neither minimised nor covering the monitor.
    virtual bool IsNormal() const = 0;
    virtual bool IsUnderCursor() const = 0;
    /// What OpenGL draws on, or null.
    virtual SDL_Window* GetSdlWindow() const = 0;

    /// The frame that the window system draws around the captioned window, once it has told it: nothing before
    /// then, while the window covers the monitor, or where no frame is drawn.
    virtual std::optional<Frame> GetFrame() const { return std::nullopt; }
    /// Ends full screen and gives the window system a moment to frame the window again.
    virtual void LeaveFullScreen() {}
};

struct NativeWindowParams {
    std::u16string_view caption;
    WindowStyle style = WindowStyle::Captioned;
    Rect client;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::vector<Monitor> GetMonitors() = 0;
    virtual std::unique_ptr<NativeWindow> OpenWindow(const NativeWindowParams& params) = 0;
    /// Why the last GetMonitors or OpenWindow gave nothing.
    virtual std::string GetLastError() const = 0;
    /// Posts all that has happened since the last call.
    virtual void Pump(MessageQueue& queue) = 0;

    virtual Point GetCursorPos() = 0;
    virtual void SetCursor(Cursor cursor) = 0;
    virtual void ReleaseCapture() = 0;
};

/// Puts a borrowed desktop in the place of SDL's, or with null brings SDL's back. There must be no window.
void SetDesktop(Desktop* desktop);

} // namespace platform::win32
