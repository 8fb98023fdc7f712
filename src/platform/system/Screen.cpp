#include "platform/system/Screen.h"

#include <algorithm>
#include <cmath>

namespace OstrelKethra::Platform::Screen {
namespace {

constexpr float PhoneShortSideInches = 2.7f;
constexpr float PhoneNotchInches = 0.22f;
constexpr float PhoneGestureBarInches = 0.08f;

int width = 1280;
int height = 720;
float displayDpi = 0.0f;
ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
bool posingAsPhone = false;

}  // namespace

int Width() {
    return width;
}
int Height() {
    return height;
}
Vector2 Size() {
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Dpi() {
    return posingAsPhone ? static_cast<float>(std::min(width, height)) / PhoneShortSideInches : displayDpi;
}

Rect SafeArea() {
    const Vector2 size = Size();
    if (!posingAsPhone) return {0.0f, 0.0f, size.X, size.Y};
    const float notch = std::round(PhoneNotchInches * Dpi());
    const float gestureBar = std::round(PhoneGestureBarInches * Dpi());
    const float left = orientation == ScreenOrientation::LandscapeLeft ? notch : 0.0f;
    return {left, gestureBar, size.X - notch, size.Y - gestureBar};
}

ScreenOrientation Orientation() {
    return orientation;
}

Vector2 FlipY(Vector2 position) {
    return {position.X, static_cast<float>(height) - position.Y};
}

void Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
}

void SetDisplayDpi(float dpi) {
    displayDpi = dpi;
}
void SetOrientation(ScreenOrientation newOrientation) {
    orientation = newOrientation;
}
void SetPosingAsPhone(bool on) {
    posingAsPhone = on;
}

}  // namespace OstrelKethra::Platform::Screen
