#include "Platform/Win32/Window.h"

#include "Platform/Win32/Desktop.h"
#include "Platform/Win32/SdlDesktop.h"
#include "Platform/Win32/SdlWindow.h"
#include "Platform/Win32/SingleInstance.h"

namespace platform::win32 {
namespace {

// A window manager tells the size of its frames only once a window is on screen and framed, so until then windows are
// laid out for a frame of a common size.
constexpr Frame kGuessedFrame{{3, 26}, {6, 29}};

/// What the window system's calls share.
struct Session {
    Desktop* supplied = nullptr;
    SdlDesktop sdl;
    WindowHandle window = nullptr;
    WindowProcedure procedure = nullptr;
    void* userData = nullptr;
    MessageQueue queue;

    Desktop& GetDesktop() { return supplied != nullptr ? *supplied : sdl; }

    void Forget(WindowHandle closed) {
        if (closed == window) {
            window = nullptr;
            queue = {};
        }
    }
};

Session& GetSession() {
    // Never destroyed: the window may be closed by an object that dies at exit.
    static Session& session = *new Session;
    return session;
}

Frame FrameOf(const NativeWindow* window) {
    return window != nullptr ? window->GetFrame().value_or(kGuessedFrame) : kGuessedFrame;
}

Rect ClientRect(WindowStyle style, const Rect& outer, const Frame& frame) {
    if (style == WindowStyle::Popup) {
        return outer;
    }
    return {outer.origin + frame.topLeft, {outer.size.width - frame.size.width, outer.size.height - frame.size.height}};
}

} // namespace

void SetDesktop(Desktop* desktop) {
    GetSession().supplied = desktop;
}

std::vector<Monitor> EnumDisplayMonitors() {
    return GetSession().GetDesktop().GetMonitors();
}

void RegisterClassEx(WindowProcedure procedure) {
    GetSession().procedure = procedure;
}

OwnedWindow CreateWindowEx(std::u16string_view caption, WindowStyle style, const Rect& outer, void* userData) {
    Session& session = GetSession();
    if (session.window) {
        return nullptr;
    }
    session.window =
        session.GetDesktop().OpenWindow({caption, style, ClientRect(style, outer, kGuessedFrame)}).release();
    session.userData = userData;
    return OwnedWindow(session.window);
}

void DestroyWindow(WindowHandle window) {
    if (window == GetSession().window) {
        window->Hide();
        DispatchMessage({.id = MessageId::Destroy});
        GetSession().Forget(window);
    }
}

void WindowDeleter::operator()(NativeWindow* window) const {
    GetSession().Forget(window);
    delete window;
}

std::string GetLastWindowError() {
    return GetSession().window ? "the program already has a window" : GetSession().GetDesktop().GetLastError();
}

SDL_Window* GetSdlWindow(WindowHandle window) {
    return window != nullptr ? window->GetSdlWindow() : nullptr;
}

std::optional<Message> PeekMessage() {
    Session& session = GetSession();
    if (!session.window) {
        return std::nullopt;
    }
    if (InstanceLock::TakeRaiseRequest()) {
        session.queue.Post({.id = MessageId::QueryOpen});
    }
    session.GetDesktop().Pump(session.queue);
    return session.queue.Take();
}

void DispatchMessage(const Message& message) {
    const Session& session = GetSession();
    if (session.window && session.procedure != nullptr) {
        session.procedure(session.userData, message);
    }
}

void DefWindowProc(WindowHandle window, const Message& message) {
    if (message.id == MessageId::QueryOpen) {
        window->Raise();
    }
}

KeyboardState GetKeyboardState() {
    return GetSession().queue.GetKeyboardState();
}

void SetTimer(std::uint32_t periodMilliseconds) {
    GetSession().queue.StartTimer(periodMilliseconds);
}

void ShowWindow(WindowHandle window) {
    window->Show();
}

void SetForegroundWindow(WindowHandle window) {
    window->Raise();
}

void SetWindowIcon(WindowHandle window, const Icon& icon) {
    window->SetIcon(icon);
}

void SetWindowPos(WindowHandle window, WindowStyle style, const Rect& outer) {
    if (style == WindowStyle::Popup) {
        window->Place(style, outer);
        return;
    }
    // The outer size was worked out by the frame known so far, and the client area keeps the size that it gave. A
    // window that leaves full screen learns its real frame only then, and that decides where the client area goes.
    const Size client = ClientRect(style, outer, FrameOf(window)).size;
    window->LeaveFullScreen();
    window->Place(style, {outer.origin + FrameOf(window).topLeft, client});
}

std::optional<Point> GetWindowPlacement(WindowHandle window) {
    return window->IsNormal() ? std::optional(window->GetOrigin() - FrameOf(window).topLeft) : std::nullopt;
}

Rect AdjustWindowRect(const Rect& client) {
    const Frame frame = FrameOf(GetSession().window);
    return {client.origin - frame.topLeft,
            {client.size.width + frame.size.width, client.size.height + frame.size.height}};
}

Point ClientToScreen(WindowHandle window, Point point) {
    return window->GetOrigin() + point;
}

Point GetCursorPos() {
    return GetSession().GetDesktop().GetCursorPos();
}

WindowHandle WindowUnderCursor() {
    NativeWindow* window = GetSession().window;
    return window != nullptr && window->IsUnderCursor() ? window : nullptr;
}

void SetCursor(Cursor cursor) {
    GetSession().GetDesktop().SetCursor(cursor);
}

void ReleaseCapture() {
    GetSession().GetDesktop().ReleaseCapture();
}

} // namespace platform::win32
