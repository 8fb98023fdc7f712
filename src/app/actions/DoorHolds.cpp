/*
 * Times two holds on a door against unscaled time, both filled after 0.6 seconds. An unlock is
 * announced to the server at its start, then followed by Finish with the code or by Cancel. The
 * manage hold stays on the client and ends in the keypad's Manage screen. The two keep separate
 * state, so neither one's progress moves the other's.
 */
#include "app/actions/DoorHolds.h"

#include "app/GameScreens.h"
#include "app/Notices.h"
#include "app/actions/AimTargets.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HoldSeconds = 0.6f;

float ProgressSince(float start) {
    return Clamp01((Time::UnscaledNow() - start) / HoldSeconds);
}

}  // namespace

void DoorHolds::DoorHoldStart(int door, int code, bool keypad) {
    if (!_play.Client) return;
    _unlock = Unlock{.Door = door, .Code = code, .OnKeypad = keypad, .Start = Time::UnscaledNow()};
    _play.Client->SendDoorHold(door, DoorHoldPhase::Start);
}

void DoorHolds::DoorHoldRelease() {
    if (!_unlock) return;
    _play.Client->SendDoorHold(_unlock->Door, DoorHoldPhase::Cancel);
    _unlock.reset();
}

float DoorHolds::DoorHoldProgress() const {
    return _unlock ? ProgressSince(_unlock->Start) : 0.0f;
}

// Reads _unlock unchecked, so call it only while an unlock runs. It returns 0 when nothing holds a
// door, which UpdateDoorHold treats like a change of door: the unlock is cancelled.
int DoorHolds::HeldDoor() const {
    if (_unlock->OnKeypad) return _play.Screens->KeypadHeldDoor();
    const bool held = KeyBinds::Held(KeyBinds::Act::Use) || _play.Screens->UseHeld();
    return held && _aim.AimedDoor ? _aim.AimedDoor->Id : 0;
}

void DoorHolds::UpdateDoorHold() {
    if (!_unlock) return;
    if (HeldDoor() != _unlock->Door) return DoorHoldRelease();
    if (DoorHoldProgress() < 1.0f) return;
    _play.Client->SendDoorHold(_unlock->Door, DoorHoldPhase::Finish, _unlock->Code);
    _unlock.reset();
}

void DoorHolds::OpenDoorMenu() {
    if (_aim.AimedOwnDoor()) {
        _play.Screens->OpenKeypad(_aim.AimedDoor->Id, KeypadMode::Manage);
    } else {
        _notices.ShowToast("Наведитесь на свою дверь");
    }
}

float DoorHolds::ManageHoldProgress() const {
    return ManageHolding() ? ProgressSince(*_manageStart) : 0.0f;
}

void DoorHolds::UpdateManageHold() {
    const bool held = _play.Screens->LockHeld() || (!Settings::TouchMode() && KeyBinds::Held(KeyBinds::Act::Lock));
    if (!held || !_aim.AimedOwnDoor() || _play.BuildMode() || _play.Screens->KeypadOpen()) {
        _manageStart.reset();
        _manageFired = false;
        return;
    }
    if (!_manageStart) _manageStart = Time::UnscaledNow();
    if (ManageHoldProgress() < 1.0f) return;
    // _manageStart stays set, so ManageHolding turns false and the progress reads 0. That keeps
    // the menu from being opened again until the reset above clears both.
    _manageFired = true;
    OpenDoorMenu();
}

// Drops an unlock without sending Cancel, unlike DoorHoldRelease.
void DoorHolds::ForgetHolds() {
    _unlock.reset();
    _manageStart.reset();
    _manageFired = false;
}

}  // namespace OstrelKethra::Client
