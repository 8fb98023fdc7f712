// The state of the keyboard, mouse, touch screen and gyroscope during the current frame.
#pragma once

#include <span>

#include "platform/input/InputEvent.h"
#include "platform/math/Vector3.h"

namespace OstrelKethra::Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;  // 0 or more; the same from Began to the end.
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};  // Pixels from the BOTTOM left; see Screen::FlipY.

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

namespace Input {

// Mouse buttons are the keys Mouse0 to Mouse4, and the first finger on the screen also acts as Mouse0.
// None, and a number that names no key, is never held, pressed or released.
bool Held(KeyCode key);
// Any key or mouse button at all.
bool AnyHeld();
bool Pressed(KeyCode key);
bool Released(KeyCode key);

// Pixels from the BOTTOM left; see Screen::FlipY.
Vector2 MousePosition();

// This frame's raw motion: 0.1 per count, y up.
Vector2 MouseAxes();

// This frame's wheel notches, positive away from the player ("up").
float Wheel();

// Every finger on the screen, and those that left it in this frame.
std::span<const Touch> Touches();

bool HasFocus();

// A locked cursor is hidden and stays put while the mouse keeps reporting motion.
void SetCursorLocked(bool locked);
bool CursorLocked();

bool HasGyroscope();
void SetGyroscopeEnabled(bool enabled);
bool GyroscopeEnabled();

// Radians per second about the device's axes; zero while the gyroscope is off.
Vector3 GyroscopeRate();

// For the frame loop and the devices.

// Queues an event for the next frame.
void Post(const InputEvent& event);
void ReportGyroscope(Vector3 rate);

// Applies the queued events. A release that would end a click or a tap in the frame that began it waits for the next
// frame, with all that follows it, so that code which polls sees both halves; so does the release of Shift, Control,
// Alt or Meta in a frame in which any key went down, so that the key is seen with the modifiers it was pressed with.
void BeginFrame();

// This frame's key, character, mouse and wheel events in order, with the first finger as the mouse.
std::span<const InputEvent> FrameEvents();

// Back to the state at start-up.
void Reset();

}  // namespace Input
}  // namespace OstrelKethra::Platform
