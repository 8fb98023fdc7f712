/*
 * Answers two questions from one constant table: what a key is called, and which key an SDL
 * scancode stands for. Each row ties a KeyCode to its name and scancode, and both functions walk
 * the rows from the top and take the first match, so row order decides ties. Nothing here changes
 * at run time, so neither lookup needs any setup. A miss is an ordinary result: an empty name or
 * KeyCode::None.
 */
#include "platform/input/KeyCode.h"

#include <SDL_scancode.h>

#include <algorithm>

namespace OstrelKethra::Platform {
namespace {

// One key in its three forms. A new KeyCode needs a row of its own, or KeyCodeName gives it an
// empty name and no scancode leads to it.
struct KeyRow {
    // Unique among the rows; a second row for the same key would never supply its name.
    KeyCode Key;
    // Views a string literal, which lives as long as the program, so the view KeyCodeName returns
    // never dangles.
    std::string_view Name;
    // SDL_SCANCODE_UNKNOWN, which is 0, in the rows without a keyboard key: None and the mouse
    // buttons.
    SDL_Scancode Scancode;
};

// The None row must stay ahead of the mouse rows. They share SDL_SCANCODE_UNKNOWN, and the search
// by scancode stops at the first match, so with Mouse0 in front an unknown key would come back as
// a mouse button. The mouse rows serve the search by name alone. The rest of the order is free:
// the rows follow the KeyCode numbers, but neither search relies on it.
constexpr KeyRow Keys[] = {
    {KeyCode::None, "None", SDL_SCANCODE_UNKNOWN},
    {KeyCode::Backspace, "Backspace", SDL_SCANCODE_BACKSPACE},
    {KeyCode::Tab, "Tab", SDL_SCANCODE_TAB},
    {KeyCode::Return, "Return", SDL_SCANCODE_RETURN},
    {KeyCode::Pause, "Pause", SDL_SCANCODE_PAUSE},
    {KeyCode::Escape, "Escape", SDL_SCANCODE_ESCAPE},
    {KeyCode::Space, "Space", SDL_SCANCODE_SPACE},
    {KeyCode::Quote, "Quote", SDL_SCANCODE_APOSTROPHE},
    {KeyCode::Comma, "Comma", SDL_SCANCODE_COMMA},
    {KeyCode::Minus, "Minus", SDL_SCANCODE_MINUS},
    {KeyCode::Period, "Period", SDL_SCANCODE_PERIOD},
    {KeyCode::Slash, "Slash", SDL_SCANCODE_SLASH},
    {KeyCode::Alpha0, "Alpha0", SDL_SCANCODE_0},
    {KeyCode::Alpha1, "Alpha1", SDL_SCANCODE_1},
    {KeyCode::Alpha2, "Alpha2", SDL_SCANCODE_2},
    {KeyCode::Alpha3, "Alpha3", SDL_SCANCODE_3},
    {KeyCode::Alpha4, "Alpha4", SDL_SCANCODE_4},
    {KeyCode::Alpha5, "Alpha5", SDL_SCANCODE_5},
    {KeyCode::Alpha6, "Alpha6", SDL_SCANCODE_6},
    {KeyCode::Alpha7, "Alpha7", SDL_SCANCODE_7},
    {KeyCode::Alpha8, "Alpha8", SDL_SCANCODE_8},
    {KeyCode::Alpha9, "Alpha9", SDL_SCANCODE_9},
    {KeyCode::Semicolon, "Semicolon", SDL_SCANCODE_SEMICOLON},
    {KeyCode::Equals, "Equals", SDL_SCANCODE_EQUALS},
    {KeyCode::LeftBracket, "LeftBracket", SDL_SCANCODE_LEFTBRACKET},
    {KeyCode::Backslash, "Backslash", SDL_SCANCODE_BACKSLASH},
    {KeyCode::RightBracket, "RightBracket", SDL_SCANCODE_RIGHTBRACKET},
    {KeyCode::BackQuote, "BackQuote", SDL_SCANCODE_GRAVE},
    {KeyCode::A, "A", SDL_SCANCODE_A},
    {KeyCode::B, "B", SDL_SCANCODE_B},
    {KeyCode::C, "C", SDL_SCANCODE_C},
    {KeyCode::D, "D", SDL_SCANCODE_D},
    {KeyCode::E, "E", SDL_SCANCODE_E},
    {KeyCode::F, "F", SDL_SCANCODE_F},
    {KeyCode::G, "G", SDL_SCANCODE_G},
    {KeyCode::H, "H", SDL_SCANCODE_H},
    {KeyCode::I, "I", SDL_SCANCODE_I},
    {KeyCode::J, "J", SDL_SCANCODE_J},
    {KeyCode::K, "K", SDL_SCANCODE_K},
    {KeyCode::L, "L", SDL_SCANCODE_L},
    {KeyCode::M, "M", SDL_SCANCODE_M},
    {KeyCode::N, "N", SDL_SCANCODE_N},
    {KeyCode::O, "O", SDL_SCANCODE_O},
    {KeyCode::P, "P", SDL_SCANCODE_P},
    {KeyCode::Q, "Q", SDL_SCANCODE_Q},
    {KeyCode::R, "R", SDL_SCANCODE_R},
    {KeyCode::S, "S", SDL_SCANCODE_S},
    {KeyCode::T, "T", SDL_SCANCODE_T},
    {KeyCode::U, "U", SDL_SCANCODE_U},
    {KeyCode::V, "V", SDL_SCANCODE_V},
    {KeyCode::W, "W", SDL_SCANCODE_W},
    {KeyCode::X, "X", SDL_SCANCODE_X},
    {KeyCode::Y, "Y", SDL_SCANCODE_Y},
    {KeyCode::Z, "Z", SDL_SCANCODE_Z},
    {KeyCode::Delete, "Delete", SDL_SCANCODE_DELETE},
    {KeyCode::Keypad0, "Keypad0", SDL_SCANCODE_KP_0},
    {KeyCode::Keypad1, "Keypad1", SDL_SCANCODE_KP_1},
    {KeyCode::Keypad2, "Keypad2", SDL_SCANCODE_KP_2},
    {KeyCode::Keypad3, "Keypad3", SDL_SCANCODE_KP_3},
    {KeyCode::Keypad4, "Keypad4", SDL_SCANCODE_KP_4},
    {KeyCode::Keypad5, "Keypad5", SDL_SCANCODE_KP_5},
    {KeyCode::Keypad6, "Keypad6", SDL_SCANCODE_KP_6},
    {KeyCode::Keypad7, "Keypad7", SDL_SCANCODE_KP_7},
    {KeyCode::Keypad8, "Keypad8", SDL_SCANCODE_KP_8},
    {KeyCode::Keypad9, "Keypad9", SDL_SCANCODE_KP_9},
    {KeyCode::KeypadPeriod, "KeypadPeriod", SDL_SCANCODE_KP_PERIOD},
    {KeyCode::KeypadDivide, "KeypadDivide", SDL_SCANCODE_KP_DIVIDE},
    {KeyCode::KeypadMultiply, "KeypadMultiply", SDL_SCANCODE_KP_MULTIPLY},
    {KeyCode::KeypadMinus, "KeypadMinus", SDL_SCANCODE_KP_MINUS},
    {KeyCode::KeypadPlus, "KeypadPlus", SDL_SCANCODE_KP_PLUS},
    {KeyCode::KeypadEnter, "KeypadEnter", SDL_SCANCODE_KP_ENTER},
    {KeyCode::KeypadEquals, "KeypadEquals", SDL_SCANCODE_KP_EQUALS},
    {KeyCode::UpArrow, "UpArrow", SDL_SCANCODE_UP},
    {KeyCode::DownArrow, "DownArrow", SDL_SCANCODE_DOWN},
    {KeyCode::RightArrow, "RightArrow", SDL_SCANCODE_RIGHT},
    {KeyCode::LeftArrow, "LeftArrow", SDL_SCANCODE_LEFT},
    {KeyCode::Insert, "Insert", SDL_SCANCODE_INSERT},
    {KeyCode::Home, "Home", SDL_SCANCODE_HOME},
    {KeyCode::End, "End", SDL_SCANCODE_END},
    {KeyCode::PageUp, "PageUp", SDL_SCANCODE_PAGEUP},
    {KeyCode::PageDown, "PageDown", SDL_SCANCODE_PAGEDOWN},
    {KeyCode::F1, "F1", SDL_SCANCODE_F1},
    {KeyCode::F2, "F2", SDL_SCANCODE_F2},
    {KeyCode::F3, "F3", SDL_SCANCODE_F3},
    {KeyCode::F4, "F4", SDL_SCANCODE_F4},
    {KeyCode::F5, "F5", SDL_SCANCODE_F5},
    {KeyCode::F6, "F6", SDL_SCANCODE_F6},
    {KeyCode::F7, "F7", SDL_SCANCODE_F7},
    {KeyCode::F8, "F8", SDL_SCANCODE_F8},
    {KeyCode::F9, "F9", SDL_SCANCODE_F9},
    {KeyCode::F10, "F10", SDL_SCANCODE_F10},
    {KeyCode::F11, "F11", SDL_SCANCODE_F11},
    {KeyCode::F12, "F12", SDL_SCANCODE_F12},
    {KeyCode::Numlock, "Numlock", SDL_SCANCODE_NUMLOCKCLEAR},
    {KeyCode::CapsLock, "CapsLock", SDL_SCANCODE_CAPSLOCK},
    {KeyCode::ScrollLock, "ScrollLock", SDL_SCANCODE_SCROLLLOCK},
    {KeyCode::RightShift, "RightShift", SDL_SCANCODE_RSHIFT},
    {KeyCode::LeftShift, "LeftShift", SDL_SCANCODE_LSHIFT},
    {KeyCode::RightControl, "RightControl", SDL_SCANCODE_RCTRL},
    {KeyCode::LeftControl, "LeftControl", SDL_SCANCODE_LCTRL},
    {KeyCode::RightAlt, "RightAlt", SDL_SCANCODE_RALT},
    {KeyCode::LeftAlt, "LeftAlt", SDL_SCANCODE_LALT},
    {KeyCode::RightMeta, "RightMeta", SDL_SCANCODE_RGUI},
    {KeyCode::LeftMeta, "LeftMeta", SDL_SCANCODE_LGUI},
    {KeyCode::Print, "Print", SDL_SCANCODE_PRINTSCREEN},
    {KeyCode::Menu, "Menu", SDL_SCANCODE_APPLICATION},
    {KeyCode::Mouse0, "Mouse0", SDL_SCANCODE_UNKNOWN},
    {KeyCode::Mouse1, "Mouse1", SDL_SCANCODE_UNKNOWN},
    {KeyCode::Mouse2, "Mouse2", SDL_SCANCODE_UNKNOWN},
    {KeyCode::Mouse3, "Mouse3", SDL_SCANCODE_UNKNOWN},
    {KeyCode::Mouse4, "Mouse4", SDL_SCANCODE_UNKNOWN},
};

}  // namespace

// None has a row, so it gives "None" and not an empty view. Numbers between the enumerators have
// none: Alpha9 + 1 is 58, which gives the empty view.
std::string_view KeyCodeName(KeyCode key) {
    const auto row = std::ranges::find(Keys, key, &KeyRow::Key);
    // The end test comes first because there is no row to read past the last one.
    return row == std::end(Keys) ? std::string_view() : row->Name;
}

// Scancode 4 is SDL_SCANCODE_A and gives KeyCode::A, which is 97. The two numberings are
// unrelated, so a cast between them would name the wrong key.
KeyCode KeyCodeOfScancode(int scancode) {
    // SDL_Scancode is an unscoped enum, so its values compare with a plain int; a negative or
    // oversized number just finds no row.
    const auto row = std::ranges::find(Keys, scancode, &KeyRow::Scancode);
    // Scancode 0 gives None through its own row, and a key without a row, such as
    // SDL_SCANCODE_F13, through the end test. Callers cannot tell the two apart.
    return row == std::end(Keys) ? KeyCode::None : row->Key;
}

}  // namespace OstrelKethra::Platform
