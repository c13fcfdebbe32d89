#pragma once

#include "Core/Input/CoordConverter.h"
#include "Core/Input/InputListener.h"
#include "Platform/Win32/Keyboard.h"

#include <array>

namespace input {

/// Turns the window's mouse and key messages into events for one listener, at once. Positions come in as client
/// pixels and go out as game units. The listener and the converter are borrowed.
class InputWin32 {
public:
    InputWin32(InputListener& listener, const CoordConverter& converter);

    /// Refreshes the key states; called once a frame.
    LFResultEnum Update();

    LFResultEnum OnMouseDown(math::Vector2 position, MouseButton button);
    LFResultEnum OnMouseUp(math::Vector2 position, MouseButton button);
    LFResultEnum OnMouseDoubleClick(math::Vector2 position, MouseButton button);
    LFResultEnum OnMouseMove(math::Vector2 position);
    LFResultEnum OnMouseLeave(math::Vector2 position);
    LFResultEnum OnMouseWheel(math::Vector2 position, int delta);
    LFResultEnum OnKeyDown(platform::win32::VirtualKey key, platform::win32::KeyData data);
    LFResultEnum OnKeyUp(platform::win32::VirtualKey key);

    /// Where the last mouse event was, in game units.
    math::Vector2 GetMousePosition() const { return mMousePosition; }

private:
    enum class ButtonState : std::uint8_t { Up, Down, DoubleClicked };
    enum class KeyState : std::uint8_t { Up, Pressed, Held, Released };

    math::Vector2 TrackMouse(math::Vector2 position);
    void SetButton(MouseButton button, ButtonState state);

    InputListener& mListener;
    const CoordConverter& mConverter;
    math::Vector2 mMousePosition;
    std::array<ButtonState, 4> mButtons{};
    std::array<KeyState, platform::win32::kVirtualKeyCount> mKeys{};
};

} // namespace input
