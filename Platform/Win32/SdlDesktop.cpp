#include "Platform/Win32/SdlDesktop.h"

#include "Platform/Win32/CodePage.h"
#include "Platform/Win32/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace platform::win32 {
namespace {

constexpr int kPrimaryDisplay = 0;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
/// A window manager frames a window that leaves full screen within a few milliseconds; without one, nothing ever
/// frames it, and this is how long the switch waits in vain.
constexpr Uint64 kFrameWaitMilliseconds = 250;

/// Starts SDL's video unless it runs. Without a display SDL falls back on drivers that show nothing; a game that
/// nobody can see or close is no use, so those count only when they were asked for.
bool StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return true;
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClassName, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((wanted == nullptr || *wanted == '\0') && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("no X11 or Wayland display was found");
        return false;
    }
    return true;
}

Rect ToRect(const SDL_Rect& rect) {
    return {{rect.x, rect.y}, {rect.w, rect.h}};
}

Point OriginOf(SDL_Window* window) {
    Point origin;
    SDL_GetWindowPosition(window, &origin.x, &origin.y);
    return origin;
}

class SdlNativeWindow final : public NativeWindow {
public:
    /// Keeps `askedSize` at the client size that it was last placed with.
    SdlNativeWindow(SDL_Window* window, Size& askedSize) : mWindow(window, SDL_DestroyWindow), mAskedSize(askedSize) {}

    void Show() override { SDL_ShowWindow(mWindow.get()); }
    void Hide() override { SDL_HideWindow(mWindow.get()); }

    void Raise() override {
        if (Has(SDL_WINDOW_MINIMIZED)) {
            SDL_RestoreWindow(mWindow.get());
        }
        SDL_RaiseWindow(mWindow.get());
    }

    void Place(WindowStyle style, const Rect& client) override {
        mAskedSize = client.size;
        if (style == WindowStyle::Captioned) {
            SDL_SetWindowFullscreen(mWindow.get(), 0);
            // Placing it while its frame is still on the way back would leave it off by that frame.
            if (std::exchange(mPlaceKeptByManager, std::nullopt) != std::pair(client.origin, client.size)) {
                SetClientRect(client);
            }
        } else if (!Has(SDL_WINDOW_FULLSCREEN)) {
            CoverPrimaryDisplay();
        }
    }

    void SetIcon(const Icon& icon) override {
        constexpr int kBytesPerPixel = 4;
        // SDL copies the pixels and does not write to them.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::byte*>(icon.pixels.data()), icon.size.width, icon.size.height, kBytesPerPixel * 8,
            icon.size.width * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetWindowIcon(mWindow.get(), surface);
        SDL_FreeSurface(surface);
    }

    Point GetOrigin() const override { return OriginOf(mWindow.get()); }
    bool IsNormal() const override { return !Has(SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN); }
    bool IsUnderCursor() const override { return SDL_GetMouseFocus() == mWindow.get(); }
    SDL_Window* GetSdlWindow() const override { return mWindow.get(); }

    std::optional<Frame> GetFrame() const override {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        // A window system that draws no frame reports one of nothing, just like one that has not told it yet.
        if (Has(SDL_WINDOW_FULLSCREEN) || SDL_GetWindowBordersSize(mWindow.get(), &top, &left, &bottom, &right) != 0 ||
            (top == 0 && left == 0 && bottom == 0 && right == 0)) {
            return std::nullopt;
        }
        return Frame{{left, top}, {left + right, top + bottom}};
    }

    void LeaveFullScreen() override {
        if (!Has(SDL_WINDOW_FULLSCREEN)) {
            return;
        }
        SDL_SetWindowFullscreen(mWindow.get(), 0);
        // The frame is told through events; the other events that come with it stay queued for the next Pump.
        const Uint64 deadline = SDL_GetTicks64() + kFrameWaitMilliseconds;
        while (!GetFrame() && SDL_GetTicks64() < deadline) {
            SDL_Delay(1);
            SDL_PumpEvents();
        }
    }

private:
    bool Has(Uint32 flags) const { return (SDL_GetWindowFlags(mWindow.get()) & flags) != 0; }

    bool HasTitleBar() const {
        int top = 0;
        return SDL_GetWindowBordersSize(mWindow.get(), &top, nullptr, nullptr, nullptr) == 0 && top > 0;
    }

    void SetClientRect(const Rect& client) {
        SDL_SetWindowSize(mWindow.get(), client.size.width, client.size.height);
        SDL_SetWindowPosition(mWindow.get(), client.origin.x, client.origin.y);
    }

    void CoverPrimaryDisplay() {
        // A window manager fills the display that the window is on; without one, nobody resizes the window at all.
        SDL_Rect display{};
        if ((SDL_GetWindowDisplayIndex(mWindow.get()) != kPrimaryDisplay || !HasTitleBar()) &&
            SDL_GetDisplayBounds(kPrimaryDisplay, &display) == 0) {
            SetClientRect(ToRect(display));
        } else {
            Size size;
            SDL_GetWindowSize(mWindow.get(), &size.width, &size.height);
            mPlaceKeptByManager = {GetOrigin(), size};
        }
        SDL_SetWindowFullscreen(mWindow.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> mWindow;
    Size& mAskedSize;
    /// Where the window manager puts the client area by itself when full screen ends.
    std::optional<std::pair<Point, Size>> mPlaceKeptByManager;
};

} // namespace

std::vector<Monitor> SdlDesktop::GetMonitors() {
    std::vector<Monitor> monitors;
    const int count = StartVideo() ? SDL_GetNumVideoDisplays() : 0;
    for (int display = 0; display < count; ++display) {
        SDL_Rect area{};
        SDL_Rect workArea{};
        if (SDL_GetDisplayBounds(display, &area) != 0 || SDL_GetDisplayUsableBounds(display, &workArea) != 0) {
            break;
        }
        monitors.push_back({ToRect(area), ToRect(workArea), display == kPrimaryDisplay});
    }
    return monitors;
}

std::unique_ptr<NativeWindow> SdlDesktop::OpenWindow(const NativeWindowParams& params) {
    if (!StartVideo()) {
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (params.style == WindowStyle::Popup) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const Rect& client = params.client;
    SDL_Window* window = SDL_CreateWindow(WideCharToMultiByte(CodePage::Utf8, params.caption).c_str(), client.origin.x,
                                          client.origin.y, client.size.width, client.size.height, flags);
    if (window == nullptr) {
        return nullptr;
    }
    mWindowId = SDL_GetWindowID(window);
    mAskedSize = client.size;
    return std::make_unique<SdlNativeWindow>(window, mAskedSize);
}

std::string SdlDesktop::GetLastError() const {
    return SDL_GetError();
}

void SdlDesktop::Pump(MessageQueue& queue) {
    // One pump, then everything that it brought: a key press and its character always arrive together.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        UnstretchPointer(event);
        PostSdlEvent(event, queue);
    }
}

Point SdlDesktop::GetCursorPos() {
    SDL_Window* window = SDL_GetWindowFromID(mWindowId);
    const Point origin = window != nullptr ? OriginOf(window) : Point{};
    Point position;
    // The global position goes stale when the pointer is warped, so the window's own events count while it gets any.
    if (SDL_GetMouseFocus() != nullptr) {
        SDL_GetMouseState(&position.x, &position.y);
    } else {
        SDL_GetGlobalMouseState(&position.x, &position.y);
        position = position - origin;
    }
    return origin + Unstretch(position);
}

void SdlDesktop::SetCursor(Cursor cursor) {
    SDL_ShowCursor(cursor == Cursor::Arrow ? SDL_ENABLE : SDL_DISABLE);
}

void SdlDesktop::ReleaseCapture() {
    SDL_CaptureMouse(SDL_FALSE);
}

Point SdlDesktop::Unstretch(Point position) const {
    SDL_Window* window = SDL_GetWindowFromID(mWindowId);
    if (window == nullptr) {
        return position;
    }
    Size size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return {position.x * mAskedSize.width / std::max(size.width, 1),
            position.y * mAskedSize.height / std::max(size.height, 1)};
}

void SdlDesktop::UnstretchPointer(SDL_Event& event) const {
    const auto unstretch = [this](Sint32& x, Sint32& y) {
        const Point position = Unstretch({x, y});
        x = position.x;
        y = position.y;
    };
    if (event.type == SDL_MOUSEMOTION) {
        unstretch(event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        unstretch(event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEWHEEL) {
        unstretch(event.wheel.mouseX, event.wheel.mouseY);
    }
}

} // namespace platform::win32
