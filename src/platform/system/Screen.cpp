#include "platform/system/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderPipeline.h"

namespace OstrelKethra::Platform::Screen {
namespace {

constexpr float PhoneShortSideInches = 2.7f;
constexpr float PhoneNotchInches = 0.22f;
constexpr float PhoneGestureBarInches = 0.08f;

float displayDpi = 0.0f;
ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
bool posingAsPhone = false;

}  // namespace

int Width() {
    return RenderPipeline::ScreenWidth();
}
int Height() {
    return RenderPipeline::ScreenHeight();
}
Vector2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

float Dpi() {
    return posingAsPhone ? static_cast<float>(std::min(Width(), Height())) / PhoneShortSideInches : displayDpi;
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
    return {position.X, static_cast<float>(Height()) - position.Y};
}

void Resize(int width, int height) {
    RenderPipeline::SetScreenSize(width, height);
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
