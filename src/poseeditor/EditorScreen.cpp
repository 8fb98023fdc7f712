/*
 * Works out where the picture lies and converts between the picture and the camera's axes.
 * LayoutFor fits a 16:9 picture between the side panels in interface units, and the Layout methods
 * turn it into pixels. Projection works in pixels, and its two methods are inverse in scale, so a
 * dragged point keeps up with the pointer.
 */
#include "poseeditor/EditorScreen.h"

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client::EditorScreen {
namespace {

constexpr float ReferenceHeight = 720.0f;
constexpr float MostScale = 2.5f;
constexpr float LeastCentre = 200.0f;
constexpr float BelowPicture = 210.0f;  // Units for the bottom bar.
constexpr float Top = 6.0f;
constexpr float NearestDepth = 0.03f;
constexpr Rect FullScreenButton{8.0f, 8.0f, 220.0f, 40.0f};

}  // namespace

Layout LayoutFor(Vector2 screen, bool full) {
    Layout layout;
    layout.Screen = screen;
    layout.Full = full;
    layout.Scale = Clamp(screen.Y / ReferenceHeight, 1.0f, MostScale);
    // At 1920 by 1080 the scale is 1.5, so 1280 units less both panels leave 704, and the picture
    // is 704 by 396. On a wide screen the height gives out first, and the picture is centred in
    // the spare width.
    const float centre = Max(screen.X / layout.Scale - PanelL - PanelR, LeastCentre);
    const float height = Min(centre * 9.0f / 16.0f, screen.Y / layout.Scale - BelowPicture);
    const float width = Min(centre, height * 16.0f / 9.0f);
    layout.View = {PanelL + (centre - width) / 2.0f, Top, width, height};
    return layout;
}

Rect Layout::PicRect() const {
    if (Full) return {0.0f, 0.0f, Screen.X, Screen.Y};
    return {View.X * Scale, View.Y * Scale, View.Width * Scale, View.Height * Scale};
}

bool Layout::OverPanels(Vector2 point) const {
    if (Full) {
        const Rect button{FullScreenButton.X, FullScreenButton.Y, FullScreenButton.Width * Scale,
                          FullScreenButton.Height * Scale};
        return button.Contains(point);
    }
    return !PicRect().Contains(point);
}

std::optional<Vector2> Projection::ToGui(Vector3 camera) const {
    if (camera.Z < NearestDepth) return std::nullopt;
    const float aspect = Picture.Width / Picture.Height;
    // Screen Y grows downwards and camera Y upwards, hence the opposite signs.
    return Vector2{Picture.X + Picture.Width * (camera.X / (camera.Z * TanHalf * aspect) * 0.5f + 0.5f),
                   Picture.Y + Picture.Height * (0.5f - camera.Y / (camera.Z * TanHalf) * 0.5f)};
}

Vector3 Projection::GuiDeltaToCam(Vector2 delta, float depth) const {
    const float aspect = Picture.Width / Picture.Height;
    return {aspect * TanHalf * delta.X / (Picture.Width / 2.0f) * depth,
            TanHalf * -delta.Y / (Picture.Height / 2.0f) * depth, 0.0f};
}

float TanHalf(float cameraFov, float viewModelFov) {
    // A share near zero counts as 1, which avoids dividing by zero.
    return TanDeg(cameraFov * 0.5f) / (viewModelFov < 0.01f ? 1.0f : viewModelFov);
}

}  // namespace OstrelKethra::Client::EditorScreen
