#pragma once

namespace input {

/// The engine's key numbering. Digits and lower-case letters have their character codes; they, the keypad digits and
/// the function keys are unbroken runs, of which only the ends are named.
enum class KeyCode {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Digit0 = 48,
    Digit9 = 57,
    Colon = 58,
    Semicolon = 59,
    A = 97,
    Z = 122,
    Delete = 127,
    Keypad0 = 256,
    Keypad9 = 265,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271, ///< Both Enter keys report this code.
    KeypadEquals = 272,
    Up = 273,
    Down = 274,
    Right = 275,
    Left = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    F15 = 296,
    NumLock = 300,
    CapsLock = 301,
    ScrollLock = 302,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    RightMeta = 309,
    LeftMeta = 310,
    LeftSuper = 311,
    RightSuper = 312,
    Help = 315,
    Print = 316,
    SystemRequest = 317,
};

constexpr int kKeyCodeCount = 324;

} // namespace input
