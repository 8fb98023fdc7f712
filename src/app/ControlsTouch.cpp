// What each finger does. A finger takes one role when it comes down and keeps it until it lifts.
#include <algorithm>

#include "app/Controls.h"
#include "app/input/TouchMap.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

// As shares of the control's width.
constexpr float FixedStickRadius = 0.4f;
// With a control 100 wide, the knob goes at most 30 from its centre, however far the finger drags.
constexpr float KnobTravel = 0.3f;

// Turns the finger's offset from the pad's centre into a direction, keeps it on the pad and
// returns it. The result's Z is forward and back, and goes into `PadY` and the returned Y.
Vector2 PressPad(ControlButton& pad, Vector2 position) {
    const auto direction = TouchMap::Pad(position - pad.Rect.Center(), pad.Rect.Width * 0.5f, pad.Horizontal);
    pad.PadX = direction.X;
    pad.PadY = direction.Z;
    return {static_cast<float>(direction.X), static_cast<float>(direction.Z)};
}

}  // namespace

// The control is reset first, because clearing the thumb also forgets `On`. A floating stick has
// no control, so there only the thumb is cleared.
void Controls::Thumb::Lift() {
    if (On) {
        On->Held = false;
        On->PadX = On->PadY = 0;
    }
    *this = {};
}

// Sends each touch to Down, Moved or Lift by its phase. The mouse is read only in a frame without
// touches, under a pointer id of its own, so both go through the same roles.
void Controls::UpdatePointers() {
    for (const Touch& touch : Input::Touches()) {
        const Vector2 position = Screen::FlipY(touch.Position);
        if (touch.Phase == TouchPhase::Began) {
            Down(touch.FingerId, position);
        } else if (touch.IsOver()) {
            Lift(touch.FingerId, position);
        } else {
            Moved(touch.FingerId, position);
        }
    }
    if (!Input::Touches().empty()) return;

    const Vector2 position = Screen::FlipY(Input::MousePosition());
    if (Input::Pressed(KeyCode::Mouse0)) {
        Down(MouseId, PressPosition());
        // The press began where the button went down, so the way from there to the mouse's present
        // place counts as movement in this same frame.
        Moved(MouseId, position);
    } else if (Input::Released(KeyCode::Mouse0)) {
        Lift(MouseId, position);
    } else if (Input::Held(KeyCode::Mouse0)) {
        Moved(MouseId, position);
    }
}

// Where the button went down, which a quick flick has left by the time the frame reads the mouse.
Vector2 Controls::PressPosition() {
    for (const InputEvent& event : Input::FrameEvents()) {
        if (event.Type == InputEvent::Kind::KeyDown && event.Key == KeyCode::Mouse0) return event.Position;
    }
    return Screen::FlipY(Input::MousePosition());
}

// A quick flick covers most of its way between the last frame and the one in which it lifts; that way still counts.
void Controls::Lift(int pointer, Vector2 position) {
    // Moved has to come first: Up takes the pointer's role away, and without a role the last
    // stretch would move nothing.
    Moved(pointer, position);
    Up(pointer);
}

// Gives the pointer its role. A press button under it takes it at once; a zone whose thumb is
// already down lets it through to whatever lies below, and in the end to DownOnNothing.
void Controls::Down(int pointer, Vector2 position) {
    if (EditMode) return EditDown(pointer, position);
    for (auto top = Buttons.rbegin(); top != Buttons.rend(); ++top) {  // The last drawn is on top.
        Button& button = *top;
        if (!button.Rect.Contains(position)) continue;
        if (button.Kind == Kind::Press) return PressButton(button, pointer, position);
        if (TakeZone(button, pointer, position)) return;
    }
    DownOnNothing(pointer, position);
}

// A press outside every named button clears the selection and starts no drag. While one drag
// lasts, further pointers change nothing.
void Controls::EditDown(int pointer, Vector2 position) {
    if (EditPanel.Contains(position) || _editDrag.Pointer != NoFinger) return;
    Selected = nullptr;
    // The loop runs to the end on purpose: where buttons overlap, the last match wins, which is
    // the one drawn on top.
    for (Button& button : Buttons) {
        if (!button.Id.empty() && button.Rect.Contains(position)) Selected = &button;
    }
    if (Selected) _editDrag = {pointer, position};
}

bool Controls::TakeZone(Button& zone, int pointer, Vector2 position) {
    Thumb& thumb = zone.Right ? _right : _left;
    if (thumb.IsDown()) return false;
    // The radius is fixed as the finger lands: a zone 200 wide gives a stick radius of 80.
    thumb = {.Pointer = pointer, .On = &zone, .Radius = FixedStickRadius * zone.Rect.Width};
    if (!zone.Right) SprintLock.FingerDown();
    zone.Held = true;
    // Lets the stick or pad answer in the frame of the touch. The thumb must be filled in before
    // this, since Moved finds the role by its pointer.
    Moved(pointer, position);
    return true;
}

bool Controls::ButtonPressedThisFrame() const {
    return _buttonPressFrame == Time::FrameCount();
}

// The press keeps the button's address, so the button must stay in place until Up has released it.
// The frame number is what ButtonPressedThisFrame compares, so nothing has to reset it.
void Controls::PressButton(Button& button, int pointer, Vector2 position) {
    _buttonPressFrame = Time::FrameCount();
    button.Held = true;
    button.Knob = {};
    _presses.push_back({{pointer, position}, &button, button.LookDrag});
    if (button.OnPress) button.OnPress();
}

// With a floating stick on a screen 1000 wide, a finger at x 400 takes the left stick, and one at
// 600 takes the right stick or the look. A second finger on the left half gets no role; it doesn't
// turn into a look.
void Controls::DownOnNothing(int pointer, Vector2 position) {
    const bool floating = Scheme == MoveScheme::FloatingStick;
    if (floating && position.X < Screen::Size().X * 0.5f) {
        if (_left.IsDown()) return;
        _left = {.Pointer = pointer};
        StickOrigin = StickPos = position;
        SprintLock.FingerDown();
    } else if (floating && RightStickMode) {
        if (_right.IsDown()) return;
        _right = {.Pointer = pointer};
        RightOrigin = RightPos = position;
    } else if (_look.Pointer == NoFinger) {
        _look = {pointer, position};
    }
}

// Finds the pointer's role and passes the position on. A pointer without a role falls through
// every branch and does nothing.
void Controls::Moved(int pointer, Vector2 position) {
    if (pointer == _editDrag.Pointer) {
        const Vector2 delta = _editDrag.MoveTo(position);
        // A held pointer comes here even in frames where it stays still, so a zero delta is not
        // reported.
        if (Selected && delta != Vector2::Zero && Dragged) Dragged(*Selected, delta);
    } else if (const auto press = std::ranges::find(_presses, pointer, &Press::Pointer); press != _presses.end()) {
        if (press->Looks) DragFromButton(*press, position);
    } else if (pointer == _left.Pointer) {
        MoveLeftThumb(position);
    } else if (pointer == _right.Pointer) {
        MoveRightThumb(position);
    } else if (pointer == _look.Pointer) {
        Look(_look.MoveTo(position));
    }
}

void Controls::DragFromButton(Press& press, Vector2 position) {
    // The drag moves on even when the setting is off, so turning the setting on in the middle of a
    // press does not add up the way already covered.
    const Vector2 delta = press.MoveTo(position);
    if (!Settings::Hud.FireStick) return;
    Look(delta);
    press.On->Knob = Vector2::ClampLength(position - press.On->Rect.Center(), KnobTravel * press.On->Rect.Width);
}

void Controls::MoveLeftThumb(Vector2 position) {
    if (_left.OnPad()) {
        const Vector2 direction = PressPad(*_left.On, position);
        MoveX = direction.X;
        MoveZ = direction.Y;
        SprintLock.Pad(_left.On->PadY, Time::UnscaledNow());
        // A toggled or locked sprint counts only while the pad points forward.
        Sprint = (SprintToggled || SprintLock.Locked) && MoveZ > 0.0f;
        return;
    }
    // A fixed stick measures from its control's centre, wherever the finger landed. A floating one
    // keeps the origin that DownOnNothing set.
    if (_left.On) StickOrigin = _left.On->Rect.Center();
    StickPos = position;
    const float radius = _left.On ? _left.Radius : StickRadius();
    const Vector2 offset = position - StickOrigin;
    const TouchMap::StickAxes axes = TouchMap::Stick(offset, radius);
    // The lock takes the offset in radii with Y negated: an offset of (0, 40) on a radius of 80
    // arrives as (0, -0.5). A radius of zero is skipped, as it would divide by zero.
    if (radius > 0.0f) SprintLock.Stick(offset.X / radius, -offset.Y / radius, Time::UnscaledDeltaTime());
    MoveX = axes.X;
    MoveZ = axes.Z;
    Sprint = axes.Sprint || (axes.Z > 0.0f && SprintLock.Locked);
}

// Works as MoveLeftThumb does, but writes the right axes and has no part in sprinting.
void Controls::MoveRightThumb(Vector2 position) {
    if (_right.OnPad()) {
        const Vector2 direction = PressPad(*_right.On, position);
        RightX = direction.X;
        RightY = direction.Y;
        return;
    }
    if (_right.On) RightOrigin = _right.On->Rect.Center();
    RightPos = position;
    const auto axes = TouchMap::Stick(position - RightOrigin, _right.On ? _right.Radius : StickRadius());
    RightX = axes.X;
    RightY = axes.Z;
}

// Ends whatever role the pointer had and sets its outputs back to rest, including those that
// Lift's last Moved has just written.
void Controls::Up(int pointer) {
    if (pointer == _editDrag.Pointer) _editDrag = {};
    if (pointer == _look.Pointer) _look = {};
    if (pointer == _left.Pointer) {
        StopMoving();
        SprintLock.FingerUp();
        _left.Lift();
    }
    if (pointer == _right.Pointer) {
        RightX = RightY = 0.0f;
        _right.Lift();
    }
    if (const auto press = std::ranges::find(_presses, pointer, &Press::Pointer); press != _presses.end()) {
        press->On->Held = false;
        press->On->Knob = {};
        // Erased last, because `press` is no longer valid after this.
        _presses.erase(press);
    }
}

}  // namespace OstrelKethra::Client
