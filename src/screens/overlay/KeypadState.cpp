#include "screens/overlay/KeypadState.h"

#include "app/GameRoot.h"
#include "audio/GameAudio.h"
#include "net/client/GameClient.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "screens/HudState.h"
#include "settings/Settings.h"
#include "shared/world/building/DoorLocks.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

std::string_view PromptOf(KeypadMode mode) {
    switch (mode) {
        case KeypadMode::Set: return "Задайте код из 4 цифр или закройте — дверь останется без кода";
        case KeypadMode::Manage: return "Новый код из 4 цифр или «Убрать код»";
        default: return "Введите код и удерживайте «Разблокировать»";
    }
}

}  // namespace

void KeypadState::WatchDoorLocks(GameClient* client) {
    if (client == _client) return;
    _client = client;
    _doorLock = client ? client->DoorLock.Subscribe(
                             [this](int door, std::uint8_t flags, float lockout) { OnDoorLock(door, flags, lockout); })
                       : Subscription();
    _state.Keypad = KeypadMode::None;
    _door = 0;
    Digits.clear();
    MouseHeld = false;
}

KeypadMode KeypadState::Mode() const {
    return _state.Keypad;
}

void KeypadState::OpenKeypad(int door, KeypadMode mode) {
    if (_state.Keypad == mode && _door == door) return;
    _state.Keypad = mode;
    _door = door;
    Digits.clear();
    MouseHeld = false;
    MessageBad = false;
    Message = PromptOf(mode);
}

void KeypadState::CloseKeypad() {
    if (_state.Keypad == KeypadMode::Enter) _root.DoorHoldRelease();
    _state.Keypad = KeypadMode::None;
    _door = 0;
    Digits.clear();
    MouseHeld = false;
}

void KeypadState::OnDoorLock(int door, std::uint8_t flags, float lockoutSeconds) {
    if (lockoutSeconds > 0.0f) {
        LockoutUntil = Time::UnscaledNow() + lockoutSeconds;
    } else if (door == _door) {
        LockoutUntil = 0.0f;
    }
    if (flags & DoorLocks::FlagPromptSet) return OpenKeypad(door, KeypadMode::Set);
    if ((flags & DoorLocks::FlagOpened) && door == _door) return CloseKeypad();
    if (!(flags & DoorLocks::FlagPromptEnter)) return;
    OpenKeypad(door, KeypadMode::Enter);
    if (flags & DoorLocks::FlagWrong) {
        Message = "Неверный код";
        MessageBad = true;
        Digits.clear();
    }
}

void KeypadState::KeypadDigit(int digit) {
    if (std::ssize(Digits) < DoorLocks::Digits) Digits.push_back(static_cast<char>('0' + digit));
    if (_root.View) _root.View->KeypadPress(_door, digit);
    GameAudio::Keypad(0);
}

void KeypadState::EraseDigit() {
    if (!Digits.empty()) Digits.pop_back();
}

int KeypadState::KeypadCode() const {
    return std::ssize(Digits) == DoorLocks::Digits ? std::stoi(Digits) : -1;
}

bool KeypadState::LockedOut() const {
    return Time::UnscaledNow() < LockoutUntil;
}

bool KeypadState::KeypadHoldHeld() const {
    if (_state.Keypad != KeypadMode::Enter) return false;
    return MouseHeld || (!Settings::TouchMode() && Input::Held(KeyCode::E));
}

}  // namespace OstrelKethra::Client
