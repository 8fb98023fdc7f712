// Input without a device, for tests. Each call takes effect in the next frame, exactly as the window's events do.
// Positions are pixels from the top left, as on a screenshot.
#pragma once

#include <string_view>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OstrelKethra::Platform::Inject {

// Also for mouse buttons.
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
void KeyStroke(KeyCode key);

// Typed characters, without the keys that would make them.
void Text(std::string_view text);

void MouseTo(Vector2 position);

// Raw motion in counts, y down, that leaves the pointer where it is.
void MouseBy(Vector2 counts);

// The press arrives in the next frame and the release in the one after.
void Click(Vector2 position, KeyCode button = KeyCode::Mouse0);

// Positive is up.
void Wheel(float notches);

void TouchDown(int fingerId, Vector2 position);
void TouchMove(int fingerId, Vector2 position);
void TouchUp(int fingerId);

// Gives the device a gyroscope that turns at this rate, in radians per second.
void Gyroscope(Vector3 rate);

void Focus(bool focused);

}  // namespace OstrelKethra::Platform::Inject
