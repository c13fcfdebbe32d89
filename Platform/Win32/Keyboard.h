#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::win32 {

/// Keys by their meaning in the user's layout. The digits, letters, keypad digits and function keys are unbroken
/// runs, of which only the ends are named.
enum class VirtualKey : std::uint8_t {
    None = 0,
    Back = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Shift = 16,
    Control = 17,
    Menu = 18, ///< Either Alt key.
    Pause = 19,
    Capital = 20,
    Escape = 27,
    Space = 32,
    Prior = 33,
    Next = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Print = 42,
    Snapshot = 44,
    Insert = 45,
    Delete = 46,
    Help = 47,
    Digit0 = 48,
    Digit9 = 57,
    A = 65,
    Z = 90,
    LeftWin = 91,
    RightWin = 92,
    Numpad0 = 96,
    Numpad9 = 105,
    Multiply = 106,
    Add = 107,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F1 = 112,
    F15 = 126,
    NumLock = 144,
    Scroll = 145,
    LeftShift = 160,
    RightShift = 161,
    LeftControl = 162,
    RightControl = 163,
    LeftMenu = 164,
    RightMenu = 165,
    Oem1 = 186, ///< The semicolon key.
    Oem8 = 223, ///< Every key that has no number of its own.
};

/// The key `steps` further along a run, as in `VirtualKey::A + 2` for C.
constexpr VirtualKey operator+(VirtualKey first, int steps) {
    return static_cast<VirtualKey>(static_cast<int>(first) + steps);
}

constexpr std::size_t IndexOf(VirtualKey key) {
    return static_cast<std::size_t>(key);
}

constexpr std::size_t kVirtualKeyCount = 256;

/// One bit per virtual key, set while it is down.
using KeyboardState = std::bitset<kVirtualKeyCount>;

/// What a key-down message knows beyond its key.
struct KeyData {
    char16_t character = 0;
};

/// The keys as the messages taken so far have left them, which may be behind the real keyboard.
KeyboardState GetKeyboardState();

/// The printable character that a key press typed, with the user's layout, Shift and Caps Lock applied.
constexpr std::optional<char16_t> ToUnicode(KeyData data) {
    return data.character != 0 ? std::optional(data.character) : std::nullopt;
}

} // namespace platform::win32
