/*
 * Turns calls that stand for a user's actions into window messages and holds the state of one
 * window in memory. An action first updates shared state where it has any, such as the pointer,
 * the held button or the window's rectangle, then appends a message to mPosted, and Pump later
 * hands the batch to the program's queue. The nested Window changes the same WindowState from the
 * program's side. Mouse, minimize and drag calls need an open window, because they reach it
 * through value(), which throws when there is none.
 */
#include "Tests/Support/VirtualDesktop.h"

#include <algorithm>
#include <cstdlib>

namespace test {

using namespace platform::win32;

namespace {

constexpr int kWidestWindow = 1366;

// Letters and digits have key codes equal to their upper-case character codes, so u'c' becomes A +
// 2 and u'7' is cast as it stands. Other characters, such as a comma, share Oem8; Type still sends
// the character itself along.
VirtualKey KeyOf(char16_t character) {
    if (character >= u'a' && character <= u'z') {
        return VirtualKey::A + (character - u'a');
    }
    const bool isOwnKey =
        character == u' ' || (character >= u'0' && character <= u'9') || (character >= u'A' && character <= u'Z');
    return isOwnKey ? static_cast<VirtualKey>(character) : VirtualKey::Oem8;
}

} // namespace

// The window as the program sees it. It refers to the desktop and to the value inside its mWindow,
// so that value must exist before construction and the desktop must outlive the window.
class VirtualDesktop::Window final : public NativeWindow {
public:
    Window(VirtualDesktop& desktop, std::unique_ptr<NativeWindow> surface)
        : mDesktop(desktop), mState(*desktop.mWindow), mSurface(std::move(surface)) {}
    ~Window() override {
        mDesktop.mWindow.reset();
        // Messages that were not pumped yet go with the window, so that a later one does not
        // receive them.
        mDesktop.mPosted.clear();
    }

    void Show() override { mState.visible = true; }
    void Hide() override { mState.visible = false; }

    void Raise() override {
        ++mState.timesRaised;
        if (mState.minimized) {
            // Goes through the desktop so that the program gets the Size message of a restored
            // window.
            mDesktop.SetMinimized(false);
        }
    }

    void Place(WindowStyle style, const Rect& client) override {
        mState.style = style;
        // A popup ignores the requested rectangle and covers the first monitor, so the monitor
        // list must not be empty.
        if (style == WindowStyle::Popup) {
            mState.client = mDesktop.mMonitors.front().area;
        } else {
            mState.client = client;
        }
        if (mSurface) {
            mSurface->Place(WindowStyle::Captioned, mState.client);
        }
        mDesktop.Post({.id = MessageId::Move});
    }

    void SetIcon(const Icon& icon) override { mState.iconSize = icon.size; }
    Point GetOrigin() const override { return mState.client.origin; }
    bool IsNormal() const override { return !mState.minimized && mState.style == WindowStyle::Captioned; }
    bool IsUnderCursor() const override { return !mState.minimized && mState.client.Contains(mDesktop.mPointer); }
    SDL_Window* GetSdlWindow() const override { return mSurface ? mSurface->GetSdlWindow() : nullptr; }

private:
    VirtualDesktop& mDesktop;
    WindowState& mState;
    std::unique_ptr<NativeWindow> mSurface;
};

VirtualDesktop::VirtualDesktop(Size monitor, Surface surface)
    : mSurface(surface), mMonitors{{.area = {{}, monitor}, .workArea = {{}, monitor}, .primary = true}} {
    SetDesktop(this);
}

VirtualDesktop::~VirtualDesktop() {
    SetDesktop(nullptr);
}

std::unique_ptr<NativeWindow> VirtualDesktop::OpenWindow(const NativeWindowParams& params) {
    std::unique_ptr<NativeWindow> surface;
    if (mSurface == Surface::OpenGL) {
        // SDL reads this when its video starts, so it must be set before the first surface opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // An off-screen surface keeps the pixels it was made with, so it is made for the largest window to come.
        const Size monitor = mMonitors.front().area.size;
        // A monitor of 1024 x 768 gives a surface of 1366 x 768.
        const Size largest{std::max(monitor.width, kWidestWindow), monitor.height};
        surface = mSurfaces.OpenWindow({params.caption, WindowStyle::Captioned, {{}, largest}});
        if (!surface) {
            return nullptr;
        }
        surface->Place(WindowStyle::Captioned, params.client);
    }
    // Must be filled before the Window below is built, which takes a reference to its value.
    mWindow = WindowState{.caption = std::u16string(params.caption), .style = params.style, .client = params.client};
    return std::make_unique<Window>(*this, std::move(surface));
}

void VirtualDesktop::Pump(MessageQueue& queue) {
    // Kept for IsIdle, so the queue must outlive later calls of that.
    mQueue = &queue;
    for (const Message& message : mPosted) {
        queue.Post(message);
    }
    mPosted.clear();
}

bool VirtualDesktop::IsIdle() const {
    return mPosted.empty() && (mQueue == nullptr || mQueue->IsEmpty());
}

void VirtualDesktop::MoveMouse(Point client) {
    // The pointer is kept in screen coordinates: with the client area at (100, 50), the client
    // point (10, 20) is stored as (110, 70). PostMouse subtracts the origin again.
    mPointer = mWindow.value().client.origin + client;
    if (mButtonHeld || mWindow->client.Contains(mPointer)) {
        PostMouse(MessageId::MouseMove);
    }
}

void VirtualDesktop::PressButton(Button button) {
    mButtonHeld = true;
    PostMouse(button == Button::Left ? MessageId::LeftButtonDown : MessageId::RightButtonDown);
}

void VirtualDesktop::ReleaseButton(Button button) {
    mButtonHeld = false;
    PostMouse(button == Button::Left ? MessageId::LeftButtonUp : MessageId::RightButtonUp);
}

void VirtualDesktop::TurnWheel(int notches) {
    PostMouse(MessageId::MouseWheel, notches * kWheelDelta);
}

void VirtualDesktop::PostMouse(MessageId id, int wheelDelta) {
    Post({.id = id, .position = mPointer - mWindow.value().client.origin, .wheelDelta = wheelDelta});
}

void VirtualDesktop::PressKey(VirtualKey key, char16_t character) {
    Post({.id = MessageId::KeyDown, .key = key, .keyData = {character}});
}

void VirtualDesktop::ReleaseKey(VirtualKey key) {
    Post({.id = MessageId::KeyUp, .key = key});
}

void VirtualDesktop::TapKey(VirtualKey key, char16_t character) {
    PressKey(key, character);
    ReleaseKey(key);
}

void VirtualDesktop::Type(std::u16string_view text) {
    for (const char16_t character : text) {
        const bool shifted = character >= u'A' && character <= u'Z';
        if (shifted) {
            PressKey(VirtualKey::LeftShift);
        }
        TapKey(KeyOf(character), character);
        if (shifted) {
            ReleaseKey(VirtualKey::LeftShift);
        }
    }
}

void VirtualDesktop::PressAltEnter() {
    PressKey(VirtualKey::LeftMenu);
    TapKey(VirtualKey::Return);
    ReleaseKey(VirtualKey::LeftMenu);
}

void VirtualDesktop::SetFocused(bool focused) {
    Post({.id = MessageId::ActivateApp, .active = focused});
}

void VirtualDesktop::SetMinimized(bool minimized) {
    mWindow.value().minimized = minimized;
    Post({.id = MessageId::Size, .minimized = minimized});
}

void VirtualDesktop::DragWindowTo(Point clientOrigin) {
    // Changed before the message is posted, so a program that asks for the origin on Move gets the
    // new one.
    mWindow.value().client.origin = clientOrigin;
    Post({.id = MessageId::Move});
}

void VirtualDesktop::CloseWindow() {
    Post({.id = MessageId::Close});
}

} // namespace test
