#pragma once

// The program's one window, as a task: each update handles at most one of its messages. Mouse and key messages go to
// the input object (borrowed), changes of activation to the hooks. Finishing the task closes the window on its next
// update. A device that draws on the window must be destroyed before this object.

#include "Core/Base/Math/Vector2.h"
#include "Core/Base/Task.h"
#include "Platform/Win32/Window.h"

#include <string_view>

namespace input {
class InputWin32;
}

namespace app {

using platform::win32::Point;
using platform::win32::Rect;
using platform::win32::Size;

class WindowWin32 : public base::Task {
public:
    /// The menu command that destroys the window without asking.
    static constexpr int kExitCommand = 105;

    WindowWin32(input::InputWin32& input, base::TaskFlags flags);

    /// `outer` includes the frame; its corner is also where the window goes when it first leaves full screen.
    LFResultEnum Create(const Rect& outer, Size clientSize, bool windowed, std::u16string_view caption);
    LFResultEnum SwitchWindowMode(Size outerSize, bool windowed);
    /// Takes the size and the position of the windowed mode ahead of the switch to it.
    LFResultEnum SetWindowedSize(Size outerSize);
    /// The size of a window that has a client area of this size.
    static Size GetOuterSize(Size clientSize);
    void SetIcon(const platform::win32::Icon& icon);

    /// A hidden system cursor still shows outside the client area.
    void SetSystemCursorVisible(bool visible);
    math::Vector2 GetCursorClientPos() const;

    platform::win32::WindowHandle GetHandle() const { return mHandle.get(); }
    /// With the frame.
    Size GetSize() const { return mOuterSize; }
    bool IsWindowed() const { return mWindowed; }
    bool IsMinimized() const { return mMinimized; }
    /// Has the focus and is not minimised.
    bool IsActive() const { return mActive; }
    bool IsDestroyed() const { return mDestroyed; }

    /// Whether Alt+Enter was pressed since the last call.
    bool TakeSwitchRequest();

protected:
    LFResultEnum OnUpdate(float frameTime) override;
    void OnFinish() override;

    virtual bool CanClose() { return true; }
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnCreated() {}

private:
    using Message = platform::win32::Message;

    static void WindowProc(void* window, const Message& message);
    void HandleMessage(const Message& message);
    LFResultEnum HandleMouse(const Message& message);
    LFResultEnum HandleKeyDown(const Message& message);
    LFResultEnum HandleKeyUp(const Message& message);

    static void RegisterWindowClass();
    LFResultEnum CreateNativeWindow(std::u16string_view caption);
    platform::win32::WindowStyle GetStyle() const;
    Point GetCursorClientPoint() const;
    void RememberWindowedPosition();
    void CheckMouseLeave();
    void UpdateCursor() const;
    void UpdateActive();

    input::InputWin32& mInput;
    platform::win32::OwnedWindow mHandle;

    Point mWindowedPosition;
    Size mOuterSize{800, 600};
    Size mClientSize{800, 600};
    bool mWindowed = true;

    bool mApplicationActive = true;
    bool mMinimized = false;
    bool mActive = true;
    bool mDisabled = false;
    bool mCloseRequested = false;
    bool mDestroyed = false;

    bool mAltHeld = false;
    bool mSwitchRequested = false;
    bool mSystemCursorVisible = true;
    bool mMouseInside = false;
};

} // namespace app
