/*
 * The pixel size lives in RenderPipeline, while density, orientation and the phone pose are kept
 * here. Without the pose, the last density set is returned and the safe area is the whole screen.
 * With it, density follows from the pixel count and an assumed physical size, and the safe area
 * follows from that density.
 */
#include "platform/system/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderPipeline.h"

namespace OstrelKethra::Platform::Screen {
namespace {

constexpr float PhoneShortSideInches = 2.7f;
constexpr float PhoneNotchInches = 0.22f;
constexpr float PhoneGestureBarInches = 0.08f;
// A screen squarer than this (4:3, 16:10) is a tablet's, whose camera sits in the frame rather than in a notch.
constexpr float TabletAspectBelow = 1.7f;
constexpr float TabletShortSideInches = 5.8f;

float displayDpi = 0.0f;
ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
bool posingAsPhone = false;

bool IsTabletShaped() {
    const auto [shortSide, longSide] = std::minmax({Width(), Height()});  // The list form returns values.
    // 1280x720 is a phone's, as 1280 is not below 1.7 * 720 = 1224; 1024x768 is a tablet's, as
    // 1024 is below 1305.6.
    return static_cast<float>(longSide) < TabletAspectBelow * static_cast<float>(shortSide);
}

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
    if (!posingAsPhone) return displayDpi;
    const float shortSideInches = IsTabletShaped() ? TabletShortSideInches : PhoneShortSideInches;
    // A phone of 1280x720 gets 720 / 2.7, about 267 pixels per inch.
    return static_cast<float>(std::min(Width(), Height())) / shortSideInches;
}

Rect SafeArea() {
    const Vector2 size = Size();
    if (!posingAsPhone) return {0.0f, 0.0f, size.X, size.Y};
    const float notch = IsTabletShaped() ? 0.0f : std::round(PhoneNotchInches * Dpi());
    const float gestureBar = std::round(PhoneGestureBarInches * Dpi());
    const float left = orientation == ScreenOrientation::LandscapeLeft ? notch : 0.0f;
    // The notch narrows the area in both orientations, but moves its left edge only in
    // LandscapeLeft: 1280x720 gives 59, 21, 1221, 699.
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
