/*
 * Turns each call into an event queued through Input::Post, so its effect waits for
 * Input::BeginFrame; the gyroscope rate alone is stored directly. InputDevices sends most real
 * events through these same functions.
 */
#include "platform/input/Inject.h"

#include "base/Utf8.h"
#include "platform/input/Input.h"
#include "platform/system/Screen.h"

namespace OstrelKethra::Platform::Inject {

using Kind = InputEvent::Kind;

void KeyDown(KeyCode key) {
    Input::Post({.Type = Kind::KeyDown, .Key = key});
}
void KeyUp(KeyCode key) {
    Input::Post({.Type = Kind::KeyUp, .Key = key});
}

void KeyStroke(KeyCode key) {
    // Both halves are queued together. An ordinary key goes down and up within one frame, while
    // the release of a mouse button or modifier is held back by Input.
    KeyDown(key);
    KeyUp(key);
}

void Text(std::string_view text) {
    for (size_t at = 0; at < text.size();) Input::Post({.Type = Kind::Character, .Character = Utf8::Next(text, at)});
}

void MouseTo(Vector2 position) {
    Input::Post({.Type = Kind::MouseMove, .Position = position});
}

void MouseBy(Vector2 counts) {
    // A move event always carries a position, so the present one is sent again, flipped back to
    // count from the top.
    Input::Post({.Type = Kind::MouseMove, .Position = Screen::FlipY(Input::MousePosition()), .Delta = counts});
}

void Click(Vector2 position, KeyCode button) {
    // The move goes first, so that the press is published at the new position.
    MouseTo(position);
    KeyStroke(button);
}

void Wheel(float notches) {
    Input::Post({.Type = Kind::Wheel, .Delta = {0.0f, notches}});
}

void TouchDown(int fingerId, Vector2 position) {
    Input::Post({.Type = Kind::TouchDown, .FingerId = fingerId, .Position = position});
}

void TouchMove(int fingerId, Vector2 position) {
    Input::Post({.Type = Kind::TouchMove, .FingerId = fingerId, .Position = position});
}

void TouchUp(int fingerId) {
    Input::Post({.Type = Kind::TouchUp, .FingerId = fingerId});
}
void Gyroscope(Vector3 rate) {
    Input::ReportGyroscope(rate);
}
void Focus(bool focused) {
    Input::Post({.Type = focused ? Kind::FocusGained : Kind::FocusLost});
}

}  // namespace OstrelKethra::Platform::Inject
