#pragma once

#include "Platform/Win32/Geometry.h"
#include "Platform/Win32/Keyboard.h"

#include <optional>

namespace platform::win32 {

enum class MessageId {
    Destroy,
    Move,
    Size,
    Enable,
    Paint,
    Close,
    QueryOpen, ///< Asks whether a minimised window may be restored; the default handling restores it.
    ActivateApp,
    KeyDown,
    KeyUp,
    Command,
    Timer,
    SetCursor,
    MouseMove,
    LeftButtonDown,
    LeftButtonUp,
    LeftButtonDoubleClick,
    RightButtonDown,
    RightButtonUp,
    RightButtonDoubleClick,
    MouseWheel,
};

/// The wheel delta of one notch away from the user.
constexpr int kWheelDelta = 120;

/// A message to the program's window. Only the fields that name its kind are filled.
struct Message {
    MessageId id = MessageId::Paint;
    Point position{};       ///< Mouse messages: in client pixels, outside the client area too during a drag.
    int wheelDelta = 0;     ///< MouseWheel.
    VirtualKey key{};       ///< KeyDown, KeyUp.
    KeyData keyData{};      ///< KeyDown.
    bool minimized = false; ///< Size.
    bool enabled = false;   ///< Enable.
    bool active = false;    ///< ActivateApp.
    int command = 0;        ///< Command.
};

/// Removes the oldest waiting message; never blocks.
std::optional<Message> PeekMessage();
/// Hands a message to the window's procedure, if there is a window.
void DispatchMessage(const Message& message);

} // namespace platform::win32
