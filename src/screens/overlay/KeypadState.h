// The one state of the door keypad: the door, the mode, the digits typed, the message line and the lockout, moved by
// the screen and by the server's answers to codes.
#pragma once

#include <string>

#include "app/GameScreens.h"
#include "base/Event.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class GameRoot;
struct HudState;

class KeypadState {
public:
    KeypadState(GameRoot& root, HudState& state) : _root(root), _state(state) {}

    // Subscribes to the client's answers; a new client closes the keypad.
    void WatchDoorLocks(GameClient* client);

    void OpenKeypad(int door, KeypadMode mode);
    void CloseKeypad();
    void OnDoorLock(int door, std::uint8_t flags, float lockoutSeconds);
    void KeypadDigit(int digit);
    void EraseDigit();
    void ClearDigits() { Digits.clear(); }

    KeypadMode Mode() const;
    int Door() const { return _door; }
    // The four digits as a number, else -1.
    int KeypadCode() const;
    bool LockedOut() const;
    // In Enter mode: the unlock bar is held by the pointer or, off touch screens, the E key is down.
    bool KeypadHoldHeld() const;

    std::string Digits;
    std::string Message;
    bool MessageBad = false;
    float LockoutUntil = 0.0f;  // Unscaled seconds.
    bool MouseHeld = false;

private:
    GameRoot& _root;
    HudState& _state;
    int _door = 0;
    GameClient* _client = nullptr;
    Subscription _doorLock;
};

}  // namespace OstrelKethra::Client
