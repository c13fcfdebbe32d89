/*
 * Turns SDL events into messages for the window's procedure. PostSdlEvent switches on the event
 * type and either posts a message itself or hands the matching member of the event union to a
 * helper for buttons, the wheel or window changes. Key events first go through a table of key
 * codes, with the key's place on the keyboard as the fallback. An event without a counterpart
 * posts nothing. No state is kept between calls, so messages are posted in the order in which the
 * events are handed in.
 */
#include "Platform/Win32/SdlEvents.h"

#include "Platform/Win32/CodePage.h"
#include "Platform/Win32/MessageQueue.h"

#include <SDL.h>

namespace platform::win32 {
namespace {

/// `count` keys in a row on both sides.
struct KeyRun {
    SDL_Keycode first;
    VirtualKey key;
    int count = 1;
};

// A run works only where SDL and VirtualKey both number the keys without a gap. SDL numbers keypad
// 0 after keypad 9, hence its own entry, and F13 starts a second run because its code does not
// follow that of F12.
constexpr KeyRun kKeyRuns[] = {
    {SDLK_a, VirtualKey::A, 26},
    {SDLK_0, VirtualKey::Digit0, 10},
    {SDLK_KP_0, VirtualKey::Numpad0},
    {SDLK_KP_1, VirtualKey::Numpad0 + 1, 9},
    {SDLK_F1, VirtualKey::F1, 12},
    {SDLK_F13, VirtualKey::F1 + 12, 3},
    {SDLK_BACKSPACE, VirtualKey::Back},
    {SDLK_TAB, VirtualKey::Tab},
    {SDLK_CLEAR, VirtualKey::Clear},
    {SDLK_RETURN, VirtualKey::Return},
    {SDLK_KP_ENTER, VirtualKey::Return},
    {SDLK_PAUSE, VirtualKey::Pause},
    {SDLK_CAPSLOCK, VirtualKey::Capital},
    {SDLK_ESCAPE, VirtualKey::Escape},
    {SDLK_SPACE, VirtualKey::Space},
    {SDLK_PAGEUP, VirtualKey::Prior},
    {SDLK_PAGEDOWN, VirtualKey::Next},
    {SDLK_END, VirtualKey::End},
    {SDLK_HOME, VirtualKey::Home},
    {SDLK_LEFT, VirtualKey::Left},
    {SDLK_UP, VirtualKey::Up},
    {SDLK_RIGHT, VirtualKey::Right},
    {SDLK_DOWN, VirtualKey::Down},
    {SDLK_PRINTSCREEN, VirtualKey::Snapshot},
    {SDLK_INSERT, VirtualKey::Insert},
    {SDLK_DELETE, VirtualKey::Delete},
    {SDLK_HELP, VirtualKey::Help},
    {SDLK_LGUI, VirtualKey::LeftWin},
    {SDLK_RGUI, VirtualKey::RightWin},
    {SDLK_KP_MULTIPLY, VirtualKey::Multiply},
    {SDLK_KP_PLUS, VirtualKey::Add},
    {SDLK_KP_MINUS, VirtualKey::Subtract},
    {SDLK_KP_PERIOD, VirtualKey::Decimal},
    {SDLK_KP_DIVIDE, VirtualKey::Divide},
    {SDLK_NUMLOCKCLEAR, VirtualKey::NumLock},
    {SDLK_SCROLLLOCK, VirtualKey::Scroll},
    {SDLK_LSHIFT, VirtualKey::LeftShift},
    {SDLK_RSHIFT, VirtualKey::RightShift},
    {SDLK_LCTRL, VirtualKey::LeftControl},
    {SDLK_RCTRL, VirtualKey::RightControl},
    {SDLK_LALT, VirtualKey::LeftMenu},
    {SDLK_RALT, VirtualKey::RightMenu},
    {SDLK_SEMICOLON, VirtualKey::Oem1},
};

VirtualKey ToVirtualKey(const SDL_Keysym& key) {
    for (const KeyRun& run : kKeyRuns) {
        // SDLK_c lies 2 past SDLK_a, inside the run of 26, and so gives VirtualKey::A + 2.
        if (key.sym >= run.first && key.sym < run.first + run.count) {
            return run.key + (key.sym - run.first);
        }
    }
    // Layouts with another alphabet, or with digits only under Shift, number those keys by their place.
    constexpr SDL_Keycode kLastAscii = 127;
    // Only codes beyond ASCII count as letters here. A Russian layout gives 1092 for the key at
    // A's place, which becomes VirtualKey::A, while a comma at M's place falls through to Oem8.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z && key.sym > kLastAscii) {
        return VirtualKey::A + (key.scancode - SDL_SCANCODE_A);
    }
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) {
        // SDL's scancodes run from 1 to 9 and then 0, so the remainder brings the last one round:
        // key 1 gives (0 + 1) % 10 = 1 and key 0 gives (9 + 1) % 10 = 0.
        return VirtualKey::Digit0 + (key.scancode - SDL_SCANCODE_1 + 1) % 10;
    }
    return VirtualKey::Oem8;
}

void PostButton(const SDL_MouseButtonEvent& event, MessageQueue& queue) {
    const bool pressed = event.state == SDL_PRESSED;
    const Point position{event.x, event.y};
    // The middle and side buttons match neither branch and post nothing.
    if (event.button == SDL_BUTTON_LEFT) {
        queue.Post({.id = pressed ? MessageId::LeftButtonDown : MessageId::LeftButtonUp, .position = position});
    } else if (event.button == SDL_BUTTON_RIGHT) {
        queue.Post({.id = pressed ? MessageId::RightButtonDown : MessageId::RightButtonUp, .position = position});
    }
}

void PostWheel(const SDL_MouseWheelEvent& event, MessageQueue& queue) {
    // A purely sideways scroll has a y of 0 and would otherwise post a wheel message with no
    // movement.
    if (event.y != 0) {
        queue.Post({.id = MessageId::MouseWheel,
                    .position = {event.mouseX, event.mouseY},
                    .wheelDelta = event.y * kWheelDelta});
    }
}

void PostWindowEvent(const SDL_WindowEvent& event, MessageQueue& queue) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
        queue.Post({.id = MessageId::Move});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        queue.Post({.id = MessageId::Paint});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        // Maximising and restoring both arrive as a Size message with `minimized` false.
        queue.Post({.id = MessageId::Size, .minimized = event.event == SDL_WINDOWEVENT_MINIMIZED});
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        queue.Post({.id = MessageId::ActivateApp, .active = event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    case SDL_WINDOWEVENT_ENTER:
        queue.Post({.id = MessageId::SetCursor});
        break;
    default:
        break;
    }
}

} // namespace

void PostSdlEvent(const SDL_Event& event, MessageQueue& queue) {
    switch (event.type) {
    case SDL_QUIT: // The window's close button, and also SIGINT and SIGTERM.
        queue.Post({.id = MessageId::Close});
        break;
    case SDL_WINDOWEVENT:
        PostWindowEvent(event.window, queue);
        break;
    case SDL_KEYDOWN:
        queue.Post({.id = MessageId::KeyDown, .key = ToVirtualKey(event.key.keysym)});
        break;
    case SDL_KEYUP:
        queue.Post({.id = MessageId::KeyUp, .key = ToVirtualKey(event.key.keysym)});
        break;
    case SDL_TEXTINPUT:
        // One text event can carry several characters, and each char16_t of the converted text is
        // posted by itself.
        for (const char16_t character : MultiByteToWideChar(CodePage::Utf8, event.text.text)) {
            queue.PostCharacter(character);
        }
        break;
    case SDL_MOUSEMOTION:
        queue.Post({.id = MessageId::MouseMove, .position = {event.motion.x, event.motion.y}});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        PostButton(event.button, queue);
        break;
    case SDL_MOUSEWHEEL:
        PostWheel(event.wheel, queue);
        break;
    default:
        break;
    }
}

} // namespace platform::win32
