#pragma once

// The program's desktop for as long as it lives: monitors, a window and a pointer that exist only in memory, and a
// user whose actions become messages. The real queue lies above it, so moves merge and quick presses on one spot are
// double clicks.

#include "Platform/Win32/SdlDesktop.h"

#include <optional>
#include <string>
#include <vector>

namespace test {

using platform::win32::VirtualKey;

enum class Button { Left, Right };

class VirtualDesktop final : public platform::win32::Desktop {
public:
    using Point = platform::win32::Point;
    using Size = platform::win32::Size;

    /// With OpenGL, each window gets an SDL window off screen for the device to draw on; without, SDL is not started.
    enum class Surface { None, OpenGL };

    struct WindowState {
        std::u16string caption;
        platform::win32::WindowStyle style{};
        platform::win32::Rect client;
        bool visible = false;
        bool minimized = false;
        int timesRaised = 0;
        Size iconSize{};
    };

    /// One primary monitor, all of it work area.
    explicit VirtualDesktop(Size monitor = {1920, 1080}, Surface surface = Surface::None);
    ~VirtualDesktop() override;
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    void SetMonitors(std::vector<platform::win32::Monitor> monitors) { mMonitors = std::move(monitors); }
    /// Nothing while there is no window.
    const std::optional<WindowState>& GetWindow() const { return mWindow; }
    platform::win32::Cursor GetCursor() const { return mCursor; }
    /// Whether the program has taken every message that was posted.
    bool IsIdle() const;

    void Post(const platform::win32::Message& message) { mPosted.push_back(message); }
    /// To a pixel of the client area or, without a message unless a button is held, beyond it.
    void MoveMouse(Point client);
    void PressButton(Button button = Button::Left);
    void ReleaseButton(Button button = Button::Left);
    void TurnWheel(int notches);
    void PressKey(VirtualKey key, char16_t character = 0);
    void ReleaseKey(VirtualKey key);
    void TapKey(VirtualKey key, char16_t character = 0);
    /// Taps the key of each character, as on an English keyboard.
    void Type(std::u16string_view text);
    void PressAltEnter();
    void SetFocused(bool focused);
    void SetMinimized(bool minimized);
    void DragWindowTo(Point clientOrigin);
    void CloseWindow();

    std::vector<platform::win32::Monitor> GetMonitors() override { return mMonitors; }
    std::unique_ptr<platform::win32::NativeWindow>
    OpenWindow(const platform::win32::NativeWindowParams& params) override;
    std::string GetLastError() const override { return "the virtual desktop has none"; }
    void Pump(platform::win32::MessageQueue& queue) override;
    Point GetCursorPos() override { return mPointer; }
    void SetCursor(platform::win32::Cursor cursor) override { mCursor = cursor; }
    void ReleaseCapture() override { mButtonHeld = false; }

private:
    class Window;

    void PostMouse(platform::win32::MessageId id, int wheelDelta = 0);

    Surface mSurface;
    platform::win32::SdlDesktop mSurfaces; ///< Must outlive the windows that it opens.
    std::vector<platform::win32::Monitor> mMonitors;
    std::optional<WindowState> mWindow;
    std::vector<platform::win32::Message> mPosted;
    const platform::win32::MessageQueue* mQueue = nullptr;
    Point mPointer;
    bool mButtonHeld = false;
    platform::win32::Cursor mCursor = platform::win32::Cursor::Arrow;
};

} // namespace test
