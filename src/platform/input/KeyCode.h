// Keys and mouse buttons. A key is named for its place on a US keyboard, whatever the player's layout prints on it.
// The numbers are stored in players' preferences and must never change.
#pragma once

#include <cstdint>
#include <string_view>

namespace OstrelKethra::Platform {

enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus,
    Period,
    Slash,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash,
    RightBracket,
    BackQuote = 96,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Numlock = 300,
    CapsLock,
    ScrollLock,
    RightShift,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    RightMeta,
    LeftMeta,
    Print = 316,
    Menu = 319,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
};

constexpr int MouseButtonCount = 5;
constexpr int KeyCodeLimit = static_cast<int>(KeyCode::Mouse4) + 1;

// The key `steps` after `first` in a run such as the digits, the letters or the mouse buttons.
constexpr KeyCode operator+(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

// The enumerator's name; empty for a number that names no key.
std::string_view KeyCodeName(KeyCode key);

// The key at a USB keyboard usage id (which is what SDL's scancodes are); None for keys the game does not know.
KeyCode KeyCodeOfScancode(int scancode);

}  // namespace OstrelKethra::Platform
