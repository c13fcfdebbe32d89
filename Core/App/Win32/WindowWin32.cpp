/*
 * Connects a native window to the task tree and the input object. Create stores the geometry and
 * opens the window; afterwards each OnUpdate dispatches one message, which WindowProc passes to
 * HandleMessage, and that updates the state flags or forwards keys and mouse events to mInput.
 * Closing is a chain: an accepted Close message finishes the task, OnFinish leaves a request, the
 * next update destroys the window, and the Destroy message marks the task finished.
 */
#include "Core/App/Win32/WindowWin32.h"

#include "Core/Base/Log.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Platform/Win32/Message.h"

#include <utility>

namespace app {
namespace {

namespace win32 = platform::win32;
using input::MouseButton;
using win32::MessageId;
using win32::VirtualKey;

constexpr std::uint32_t kMouseLeaveCheckMilliseconds = 10;

math::Vector2 ToVector(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// Forces the lock on, whatever flags the caller chose.
base::TaskFlags WithLock(base::TaskFlags flags) {
    flags.withLock = true;
    return flags;
}

} // namespace

WindowWin32::WindowWin32(input::InputWin32& input, base::TaskFlags flags) : Task(WithLock(flags)), mInput(input) {}

LFResultEnum WindowWin32::Create(const Rect& outer, Size clientSize, bool windowed, std::u16string_view caption) {
    // Stored before the window is made, because CreateNativeWindow and GetStyle read these fields.
    mWindowedPosition = outer.origin;
    mOuterSize = outer.size;
    mClientSize = clientSize;
    mWindowed = windowed;
    RegisterWindowClass();
    LF_TRY(CreateNativeWindow(caption));
    OnCreated();
    return LFResultEnum::Ok;
}

void WindowWin32::RegisterWindowClass() {
    win32::RegisterClassEx(&WindowProc);
}

LFResultEnum WindowWin32::CreateNativeWindow(std::u16string_view caption) {
    // WindowProc casts its untyped pointer straight back to WindowWin32, so exactly this type has
    // to be passed.
    mHandle = win32::CreateWindowEx(caption, GetStyle(), {mWindowedPosition, mOuterSize}, this);
    if (!mHandle) {
        LF_LOG(u"Cannot open a window for OpenGL: %s\n") % win32::GetLastWindowError();
        return LFResultEnum::Failure;
    }
    // The source of the Timer messages that drive CheckMouseLeave and refresh the cursor.
    win32::SetTimer(kMouseLeaveCheckMilliseconds);
    win32::ShowWindow(GetHandle());
    return LFResultEnum::Ok;
}

LFResultEnum WindowWin32::SwitchWindowMode(Size outerSize, bool windowed) {
    if (windowed == mWindowed && outerSize == mOuterSize) {
        return LFResultEnum::Ok;
    }
    // The outer size for an empty client area is the frame alone. If that is 16 by 39, an outer
    // size of 816 by 639 leaves a client area of 800 by 600. Full screen has no frame to subtract.
    const Size frame = windowed ? GetOuterSize({}) : Size{};
    // Must change before SetWindowPos: GetStyle depends on it, and a Move message caused by going
    // full screen must not replace the remembered windowed position.
    mWindowed = windowed;
    mOuterSize = outerSize;
    mClientSize = {outerSize.width - frame.width, outerSize.height - frame.height};
    win32::SetWindowPos(GetHandle(), GetStyle(), {windowed ? mWindowedPosition : Point{}, outerSize});
    win32::SetForegroundWindow(GetHandle());
    return LFResultEnum::Ok;
}

// Leaves mWindowed and mClientSize alone. A later SwitchWindowMode with this same size still goes
// through if the mode differs, and sets both.
LFResultEnum WindowWin32::SetWindowedSize(Size outerSize) {
    mOuterSize = outerSize;
    win32::SetWindowPos(GetHandle(), GetStyle(), {mWindowedPosition, outerSize});
    return LFResultEnum::Ok;
}

Size WindowWin32::GetOuterSize(Size clientSize) {
    return win32::AdjustWindowRect({{}, clientSize}).size;
}

void WindowWin32::SetIcon(const win32::Icon& icon) {
    win32::SetWindowIcon(GetHandle(), icon);
}

void WindowWin32::SetSystemCursorVisible(bool visible) {
    if (visible != mSystemCursorVisible) {
        mSystemCursorVisible = visible;
        UpdateCursor();
    }
}

math::Vector2 WindowWin32::GetCursorClientPos() const {
    return ToVector(GetCursorClientPoint());
}

bool WindowWin32::TakeSwitchRequest() {
    return std::exchange(mSwitchRequested, false);
}

LFResultEnum WindowWin32::OnUpdate(float /*frameTime*/) {
    if (!mHandle || mDestroyed) {
        return LFResultEnum::Ok;
    }
    // A pending close takes the place of this update's message. Once the Destroy message has set
    // mDestroyed, the check above stops further calls.
    if (mCloseRequested) {
        win32::DestroyWindow(GetHandle());
    } else if (const std::optional<Message> message = win32::PeekMessage()) {
        win32::DispatchMessage(*message);
    }
    return LFResultEnum::Ok;
}

void WindowWin32::OnFinish() {
    mCloseRequested = true;
}

void WindowWin32::WindowProc(void* window, const Message& message) {
    static_cast<WindowWin32*>(window)->HandleMessage(message);
}

void WindowWin32::HandleMessage(const Message& message) {
    switch (message.id) {
    case MessageId::Destroy:
        mDestroyed = true;
        // Finishes the task here, so that it also ends when the exit command destroyed the window
        // without going through Finish.
        SetFinished();
        break;
    case MessageId::Move:
        RememberWindowedPosition();
        break;
    case MessageId::Size:
        mMinimized = message.minimized;
        UpdateActive();
        break;
    case MessageId::Enable:
        mDisabled = !message.enabled;
        break;
    case MessageId::Paint: // Every frame is drawn anyway.
        break;
    case MessageId::Close:
        if (CanClose()) {
            Finish();
        }
        break;
    // While the window is disabled, the request to open it gets no default handling.
    case MessageId::QueryOpen:
        if (!mDisabled) {
            win32::DefWindowProc(GetHandle(), message);
        }
        break;
    case MessageId::ActivateApp:
        mApplicationActive = message.active;
        UpdateActive();
        break;
    case MessageId::KeyDown:
        IgnoreResult(HandleKeyDown(message));
        break;
    case MessageId::KeyUp:
        IgnoreResult(HandleKeyUp(message));
        break;
    case MessageId::Command:
        if (message.command == kExitCommand) {
            win32::DestroyWindow(GetHandle());
        }
        break;
    case MessageId::Timer:
        // Runs before UpdateCursor, which relies on a fresh mMouseInside.
        CheckMouseLeave();
        UpdateCursor();
        break;
    case MessageId::SetCursor:
        UpdateCursor();
        break;
    default:
        IgnoreResult(HandleMouse(message));
        break;
    }
}

LFResultEnum WindowWin32::HandleMouse(const Message& message) {
    const math::Vector2 position = ToVector(message.position);
    switch (message.id) {
    case MessageId::MouseMove:
        return mInput.OnMouseMove(position);
    case MessageId::LeftButtonDown:
        return mInput.OnMouseDown(position, MouseButton::Left);
    case MessageId::LeftButtonUp:
        return mInput.OnMouseUp(position, MouseButton::Left);
    case MessageId::LeftButtonDoubleClick:
        return mInput.OnMouseDoubleClick(position, MouseButton::Left);
    case MessageId::RightButtonDown:
        return mInput.OnMouseDown(position, MouseButton::Right);
    case MessageId::RightButtonUp:
        return mInput.OnMouseUp(position, MouseButton::Right);
    case MessageId::RightButtonDoubleClick:
        return mInput.OnMouseDoubleClick(position, MouseButton::Right);
    case MessageId::MouseWheel:
        return mInput.OnMouseWheel(position, message.wheelDelta);
    default:
        return LFResultEnum::Ok;
    }
}

LFResultEnum WindowWin32::HandleKeyDown(const Message& message) {
    if (message.key == VirtualKey::Menu) {
        mAltHeld = true;
    } else if (message.key == VirtualKey::Return && mAltHeld) {
        mSwitchRequested = true;
        // One press of Alt is good for one switch: if Enter repeats, it reaches the input object
        // as an ordinary key until Alt goes down again.
        mAltHeld = false;
        return LFResultEnum::Ok;
    }
    return mInput.OnKeyDown(message.key, message.keyData);
}

LFResultEnum WindowWin32::HandleKeyUp(const Message& message) {
    if (message.key == VirtualKey::Menu) {
        mAltHeld = false;
    }
    return mInput.OnKeyUp(message.key);
}

win32::WindowStyle WindowWin32::GetStyle() const {
    return mWindowed ? win32::WindowStyle::Captioned : win32::WindowStyle::Popup;
}

Point WindowWin32::GetCursorClientPoint() const {
    // Both points are in screen coordinates. A cursor at (500, 300) over a client area starting at
    // (108, 131) gives (392, 169); left of or above that area the result is negative.
    return win32::GetCursorPos() - win32::ClientToScreen(GetHandle(), {});
}

void WindowWin32::RememberWindowedPosition() {
    if (mWindowed) {
        // Keeps the last known position when the placement cannot be read.
        mWindowedPosition = win32::GetWindowPlacement(GetHandle()).value_or(mWindowedPosition);
    }
}

void WindowWin32::CheckMouseLeave() {
    const Point cursor = GetCursorClientPoint();
    // Both tests are needed: another window may cover the client area, and the window's own frame
    // lies outside it.
    const bool inside = win32::WindowUnderCursor() == GetHandle() && Rect{{}, mClientSize}.Contains(cursor);
    // Only the step from inside to outside is reported, as a last move to the outside position and
    // then the leave.
    if (mMouseInside && !inside) {
        IgnoreResult(mInput.OnMouseMove(ToVector(cursor)));
        IgnoreResult(mInput.OnMouseLeave(ToVector(cursor)));
    }
    mMouseInside = inside;
}

void WindowWin32::UpdateCursor() const {
    // In windowed mode a hidden cursor comes back over the frame and beyond; in full screen it
    // stays hidden everywhere.
    const bool arrow = mSystemCursorVisible || (mWindowed && !mMouseInside);
    win32::SetCursor(arrow ? win32::Cursor::Arrow : win32::Cursor::None);
}

// Merges the focus and the minimised state, which arrive in separate messages, and calls a hook
// only when the result changes. Minimising, then losing the focus, therefore deactivates once.
void WindowWin32::UpdateActive() {
    const bool active = mApplicationActive && !mMinimized;
    if (active == mActive) {
        return;
    }
    mActive = active;
    if (active) {
        OnActivate();
    } else {
        OnDeactivate();
        win32::ReleaseCapture();
    }
}

} // namespace app
