/*
 * Keeps a sprint going after the input that started it, from per-frame input and times that the
 * caller passes in. TouchSprintLock charges on a stick or counts pad taps, while KeySprint
 * combines double tap, toggle and auto-run into one result. Both remember state between calls, so
 * they need every frame's input in order.
 */
#include "app/input/SprintLatches.h"

#include "base/Math.h"

namespace OstrelKethra::Client {

void TouchSprintLock::Step() {
    if (Blocked && (Locked || _charge > 0.0f)) Cancel();
}

void TouchSprintLock::Cancel() {
    Locked = Held = false;
    _charge = 0.0f;
}

void TouchSprintLock::FingerDown() {
    Cancel();
    _lastPz = 0;
}

void TouchSprintLock::FingerUp() {
    Held = false;
    _charge = 0.0f;
    _lastPz = 0;
}

void TouchSprintLock::Stick(float right, float forward, float dt) {
    if (Blocked) return Cancel();
    const float push = std::sqrt(right * right + forward * forward);
    if (Locked) {
        // Max keeps a small push from counting as fully forward: 0.2 straight ahead gives 0.2 / 1,
        // below 0.3, and unlocks. Once the finger has lifted, Held is false and the lock stays.
        if (Held && forward / Max(push, 1.0f) < ReleaseForward) Cancel();
        return;
    }
    // Forward 1.3 with right 0.5 is a push of about 1.39 and a share of 0.93, so it charges. One
    // frame outside the cone starts the charge again from zero.
    const bool charging = push > EdgePush && forward / push > UpCone;
    _charge = charging ? _charge + dt : 0.0f;
    if (_charge < HoldTime) return;
    Locked = Held = true;
    _charge = 0.0f;
}

void TouchSprintLock::Pad(int forward, float time) {
    if (Blocked || (Locked && Held && forward < 1)) {
        Cancel();
    } else if (!Locked && forward > 0 && _lastPz < 1) {
        const bool secondTap = time - _lastUp <= DoubleTap;
        if (secondTap) Locked = Held = true;
        // After a double tap the time is reset, so a third quick tap begins a new pair.
        _lastUp = secondTap ? LongAgo : time;
    }
    _lastPz = forward;
}

KeySprint::Result KeySprint::Step(const Keys& keys, float time) {
    if (keys.AutoRunPressed) {
        AutoRun = !AutoRun;
    } else if (keys.ForwardPressed || keys.BackPressed) {
        AutoRun = false;
    }

    if (keys.ForwardPressed) {
        const bool secondTap = DoubleTapForward && time - _lastForward <= DoubleTap;
        if (secondTap) ForwardLock = true;
        _lastForward = secondTap ? LongAgo : time;
    }
    if (!keys.ForwardHeld || !DoubleTapForward) ForwardLock = false;

    if (keys.SprintPressed) Toggled = !Toggled;
    // Auto-run counts as moving here, so the toggle survives while no movement key is held.
    if (!ToggleMode || keys.Crouch || (!keys.Moving && !AutoRun)) Toggled = false;

    return {.Forward = AutoRun, .Sprint = (!ToggleMode && keys.SprintHeld) || Toggled || ForwardLock || AutoRun};
}

}  // namespace OstrelKethra::Client
