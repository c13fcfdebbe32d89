#include "Core/Input/Win32/InputWin32.h"

#include <algorithm>

namespace input {
namespace {

using platform::win32::kVirtualKeyCount;
using platform::win32::VirtualKey;

/// `count` keys in a row on both sides.
struct KeyRun {
    KeyCode code;
    VirtualKey key;
    int count = 1;
};

/// In the order of the codes: where two share a virtual key, the later one is reported.
constexpr KeyRun kKeyTable[] = {
    {KeyCode::Backspace, VirtualKey::Back},
    {KeyCode::Tab, VirtualKey::Tab},
    {KeyCode::Clear, VirtualKey::Clear},
    {KeyCode::Return, VirtualKey::Return},
    {KeyCode::Pause, VirtualKey::Pause},
    {KeyCode::Escape, VirtualKey::Escape},
    {KeyCode::Space, VirtualKey::Space},
    {KeyCode::Digit0, VirtualKey::Digit0, 10},
    {KeyCode::Colon, VirtualKey::Oem1},
    {KeyCode::Semicolon, VirtualKey::Oem1},
    {KeyCode::A, VirtualKey::A, 26},
    {KeyCode::Delete, VirtualKey::Delete},
    {KeyCode::Keypad0, VirtualKey::Numpad0, 10},
    {KeyCode::KeypadPeriod, VirtualKey::Decimal},
    {KeyCode::KeypadDivide, VirtualKey::Divide},
    {KeyCode::KeypadMultiply, VirtualKey::Multiply},
    {KeyCode::KeypadMinus, VirtualKey::Subtract},
    {KeyCode::KeypadPlus, VirtualKey::Add},
    {KeyCode::KeypadEnter, VirtualKey::Return},
    {KeyCode::Up, VirtualKey::Up},
    {KeyCode::Down, VirtualKey::Down},
    {KeyCode::Right, VirtualKey::Right},
    {KeyCode::Left, VirtualKey::Left},
    {KeyCode::Insert, VirtualKey::Insert},
    {KeyCode::Home, VirtualKey::Home},
    {KeyCode::End, VirtualKey::End},
    {KeyCode::PageUp, VirtualKey::Prior},
    {KeyCode::PageDown, VirtualKey::Next},
    {KeyCode::F1, VirtualKey::F1, 15},
    {KeyCode::NumLock, VirtualKey::NumLock},
    {KeyCode::CapsLock, VirtualKey::Capital},
    {KeyCode::ScrollLock, VirtualKey::Scroll},
    {KeyCode::RightShift, VirtualKey::RightShift},
    {KeyCode::LeftShift, VirtualKey::LeftShift},
    {KeyCode::RightControl, VirtualKey::RightControl},
    {KeyCode::LeftControl, VirtualKey::LeftControl},
    {KeyCode::RightAlt, VirtualKey::RightMenu},
    {KeyCode::LeftAlt, VirtualKey::LeftMenu},
    {KeyCode::LeftSuper, VirtualKey::LeftWin},
    {KeyCode::RightSuper, VirtualKey::RightWin},
    {KeyCode::Help, VirtualKey::Help},
    {KeyCode::Print, VirtualKey::Print},
    {KeyCode::SystemRequest, VirtualKey::Snapshot},
};

constexpr std::array<KeyCode, kVirtualKeyCount> kCodeOfKey = [] {
    std::array<KeyCode, kVirtualKeyCount> codes{};
    for (const KeyRun& run : kKeyTable) {
        for (int i = 0; i < run.count; ++i) {
            codes[IndexOf(run.key + i)] = static_cast<KeyCode>(static_cast<int>(run.code) + i);
        }
    }
    return codes;
}();

} // namespace

InputWin32::InputWin32(InputListener& listener, const CoordConverter& converter)
    : mListener(listener), mConverter(converter) {}

LFResultEnum InputWin32::Update() {
    const platform::win32::KeyboardState down = platform::win32::GetKeyboardState();
    for (std::size_t i = 0; i < mKeys.size(); ++i) {
        KeyState& state = mKeys[i];
        if (down[i]) {
            state = state == KeyState::Pressed || state == KeyState::Held ? KeyState::Held : KeyState::Pressed;
        } else {
            state = state == KeyState::Held ? KeyState::Released : KeyState::Up;
        }
    }
    return LFResultEnum::Ok;
}

LFResultEnum InputWin32::OnMouseDown(math::Vector2 position, MouseButton button) {
    SetButton(button, ButtonState::Down);
    return mListener.MouseDown(TrackMouse(position), button);
}

LFResultEnum InputWin32::OnMouseUp(math::Vector2 position, MouseButton button) {
    SetButton(button, ButtonState::Up);
    return mListener.MouseUp(TrackMouse(position), button);
}

LFResultEnum InputWin32::OnMouseDoubleClick(math::Vector2 position, MouseButton button) {
    SetButton(button, ButtonState::DoubleClicked);
    return mListener.DoubleClick(TrackMouse(position), button);
}

LFResultEnum InputWin32::OnMouseMove(math::Vector2 position) {
    const bool dragging = std::find(mButtons.begin(), mButtons.end(), ButtonState::Down) != mButtons.end();
    return dragging ? mListener.MouseDrag(TrackMouse(position)) : mListener.MouseMove(TrackMouse(position));
}

LFResultEnum InputWin32::OnMouseLeave(math::Vector2 position) {
    return mListener.MouseLeave(TrackMouse(position));
}

LFResultEnum InputWin32::OnMouseWheel(math::Vector2 position, int delta) {
    return mListener.Wheel(TrackMouse(position), delta);
}

LFResultEnum InputWin32::OnKeyDown(VirtualKey key, platform::win32::KeyData data) {
    LF_TRY(Update());
    if (mKeys[IndexOf(key)] == KeyState::Pressed) {
        LF_TRY(mListener.KeyDown(kCodeOfKey[IndexOf(key)]));
    }
    const std::optional<char16_t> character = platform::win32::ToUnicode(data);
    return character ? mListener.Char(*character) : LFResultEnum::Ok;
}

LFResultEnum InputWin32::OnKeyUp(VirtualKey key) {
    // The key may go down again before the next frame's refresh, and must not pass for an auto-repeat then.
    LF_TRY(Update());
    return mListener.KeyUp(kCodeOfKey[IndexOf(key)]);
}

math::Vector2 InputWin32::TrackMouse(math::Vector2 position) {
    mMousePosition = mConverter.ScreenToGame(position);
    return mMousePosition;
}

void InputWin32::SetButton(MouseButton button, ButtonState state) {
    mButtons[static_cast<std::size_t>(button)] = state;
}

} // namespace input
