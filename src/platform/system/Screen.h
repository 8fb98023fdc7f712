// The size, density and safe area of the surface that the game is shown on.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight };

namespace Screen {

// In pixels.
int Width();
int Height();
Vector2 Size();

// Pixels per inch; 0 when the display does not say.
float Dpi();

// The part that no notch or system bar covers, in pixels with the origin at the bottom left.
Rect SafeArea();

ScreenOrientation Orientation();

// Turns a position counted from the bottom left (Input, cameras) into one counted from the top left (Gui), and back.
Vector2 FlipY(Vector2 position);

// For the window and for tests.
void Resize(int width, int height);
void SetDisplayDpi(float dpi);
void SetOrientation(ScreenOrientation orientation);

// Reports the density and safe area of a typical phone whose screen has the current number of pixels, or of a tablet
// when the screen is about as square as one.
void SetPosingAsPhone(bool on);

}  // namespace Screen
}  // namespace OstrelKethra::Platform
