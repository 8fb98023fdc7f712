/*
 * Gathers one frame of player input into the movement, jump, crouch and view state that Controls
 * holds. Update ages LookIdle, steps the sprint lock, turns the view by touch or mouse and then by
 * gyroscope, and merges movement last, when the lock's state for this frame is known. Look input
 * of each kind ends in Turn, scaled by its own sensitivity. Thumbs and presses point into Buttons,
 * so they must be dropped before the buttons are.
 */
#include "app/Controls.h"

#include <algorithm>

#include "app/input/TouchMap.h"
#include "avatar/views/ThirdPersonView.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using KeyBinds::Act;

constexpr float FallbackDpi = 160.0f;

// Less than these in a frame is no look input.
constexpr float StillMouseSq = 0.0004f;
// Both limits are squared lengths: a mouse move of 0.02 or a turn of 0.001.
constexpr float StillGyroSq = 0.000001f;

}  // namespace

void Controls::ClearButtons() {
    // This goes first because it writes to the buttons and drops the thumbs and presses that point
    // at them; after the clear those pointers would dangle.
    ReleaseAll();
    Buttons.clear();
    JumpButton = Selected = nullptr;
}

Controls::Button* Controls::Find(std::string_view id) {
    const auto found = std::ranges::find(Buttons, id, &Button::Id);
    return found != Buttons.end() ? &*found : nullptr;
}

void Controls::ApplyLayout() {
    // The result replaces the rectangle it was computed from, so a second call starts from the
    // already placed one.
    for (Button& button : Buttons) button.Rect = PlacedRect(button);
}

Rect Controls::PlacedRect(const Button& button) const {
    Rect rect = button.Rect;
    if (!button.Id.empty() && button.Shown()) Settings::Hud.Apply(button.Id, rect, UiScale, Screen::Size());
    return rect;
}

void Controls::Update() {
    LookIdle += Time::UnscaledDeltaTime();
    // Crouch() still holds last frame's keys here, since they are read at the end of Update.
    SprintLock.Blocked = !SprintLockAllowed || !Settings::TouchMode() || !Settings::Hud.StickSprintLock || Crouch() ||
                         Aiming || EditMode;
    SprintLock.Step();

    if (Settings::TouchMode()) {
        UpdatePointers();
    } else {
        UpdateMouseLook();
    }
    UpdateGyro();
    UpdateMovement();

    if (KeyBinds::Down(Act::Jump)) JumpPressed = true;
    JumpHeld = KeyBinds::Held(Act::Jump) || (JumpButton && JumpButton->Held);
    if (KeyBinds::Down(Act::Crouch)) CrouchToggled = !CrouchToggled;
    CrouchHeld = KeyBinds::Held(Act::CrouchHold);
}

void Controls::ReleaseAll() {
    _left = _right = {};
    _look = _editDrag = {};
    _presses.clear();
    for (Button& button : Buttons) {
        button.Held = false;
        button.PadX = button.PadY = 0;
    }
    RightX = RightY = 0.0f;
    CrouchHeld = JumpHeld = false;
    StopMoving();
    SprintLock.Cancel();
    KeySprint.Cancel();
}

void Controls::StopMoving() {
    MoveX = MoveZ = 0.0f;
    Sprint = false;
}

float Controls::PitchSign() const {
    return Settings::Hud.InvertY ? -1.0f : 1.0f;
}

float Controls::TouchLookScale() const {
    return LookScale * AssistScale * (Aiming ? Settings::Hud.AdsTouch : 1.0f);
}

void Controls::Look(Vector2 delta) {
    LookIdle = 0.0f;
    // A density of 1 or less counts as unknown, which also keeps the division below from zero. At
    // 160 dots per inch with every scale at 1, a pixel turns 90 / 160 = 0.5625 degrees.
    const float dpi = Screen::Dpi() > 1.0f ? Screen::Dpi() : FallbackDpi;
    const float degreesPerPixel = Settings::TouchSensitivity * LookDegreesPerInch * TouchLookScale() / dpi;
    Turn(degreesPerPixel * delta.X, degreesPerPixel * delta.Y * PitchSign());
}

void Controls::UpdateMouseLook() {
    if (!Input::CursorLocked() || ThirdPersonView::Orbiting) return;
    const Vector2 axes = Input::MouseAxes();
    const float speed = Settings::MouseSensitivity * LookScale * (Aiming ? Settings::Hud.AdsMouse : 1.0f);
    // A smaller motion still turns the view but lets LookIdle go on growing.
    if (axes.LengthSq() > StillMouseSq) LookIdle = 0.0f;
    Turn(speed * axes.X, -speed * axes.Y * PitchSign());
}

bool Controls::GyroAvailable() const {
    return Input::HasGyroscope() || GyroSim;
}

void Controls::UpdateGyro() {
    const HudPrefs& prefs = Settings::Hud;
    const bool possible = Settings::TouchMode() && GyroAvailable() && !EditMode && Input::HasFocus();
    const bool wanted = prefs.Gyro == GyroMode::Always || (prefs.Gyro == GyroMode::Aiming && Aiming);
    const Vector2 scale{prefs.GyroYaw * LookScale, LookScale * prefs.GyroPitch * PitchSign()};
    // Stepped even when the gyroscope is not wanted, so that it learns of being switched off.
    const Vector2 turn = _gyro.Step(possible && wanted, GyroSim, scale, prefs.GyroInvert);
    if (!_gyro.Active()) return;
    if (turn.LengthSq() > StillGyroSq) LookIdle = 0.0f;
    Turn(turn.X, turn.Y);
}

// The keyboard comes first, then a finger, then the sprint that a lifted finger left locked.
void Controls::UpdateMovement() {
    const float sideways = TouchMap::Axis(KeyBinds::Held(Act::Right), KeyBinds::Held(Act::Left));
    const float ahead = TouchMap::Axis(KeyBinds::Held(Act::Forward), KeyBinds::Held(Act::Back));
    KeySprint.ToggleMode = Settings::Hud.SprintToggle;
    KeySprint.DoubleTapForward = Settings::Hud.DoubleTapForward;
    // Stepped every frame, whichever branch below decides the movement, because key presses last
    // one frame.
    const auto latched = KeySprint.Step({.ForwardPressed = KeyBinds::Down(Act::Forward),
                                         .ForwardHeld = KeyBinds::Held(Act::Forward),
                                         .BackPressed = KeyBinds::Down(Act::Back),
                                         .SprintPressed = KeyBinds::Down(Act::Sprint),
                                         .SprintHeld = KeyBinds::Held(Act::Sprint),
                                         .AutoRunPressed = KeyBinds::Down(Act::AutoRun),
                                         .Moving = ahead != 0.0f || sideways != 0.0f,
                                         .Crouch = Crouch()},
                                        Time::UnscaledNow());
    // A latched run fills in only when the forward axis is zero; keys that give it a value win.
    const float forward = latched.Forward && ahead == 0.0f ? 1.0f : ahead;

    if (sideways != 0.0f || forward != 0.0f) {
        MoveX = sideways;
        MoveZ = forward;
        Sprint = latched.Sprint;
        // Merely steering by keys leaves the touch lock on, so the locked run can resume once they
        // are released.
        if (latched.Forward || KeySprint.ForwardLock) SprintLock.Cancel();
    } else if (_left.IsDown()) {
        // The thumb's MoveX and MoveZ are left as they stand; on a pad, sprinting needs more than
        // half forward, so exactly 0.5 does not.
        if (_left.OnPad()) Sprint = (SprintToggled || SprintLock.Locked) && MoveZ > 0.5f;
    } else if (SprintLock.Locked) {
        MoveX = 0.0f;
        MoveZ = 1.0f;
        Sprint = true;
    } else {
        // Without this the last movement would carry on after every key and finger is lifted.
        StopMoving();
    }
}

}  // namespace OstrelKethra::Client
