// Where the hand-pose editor's picture lies on the screen, and how points of the first-person view map onto it.
#pragma once

#include <optional>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::EditorScreen {

inline constexpr float PanelL = 236.0f;  // Interface units.
inline constexpr float PanelR = 340.0f;

struct Layout {
    float Scale = 1.0f;  // Pixels per interface unit.
    Rect View;           // The picture, in interface units.
    bool Full = false;   // The picture fills the screen, without panels.
    Vector2 Screen;      // Pixels.

    // Pixels.
    Rect PicRect() const;
    // Whether a point in pixels lies on a panel rather than on the picture.
    bool OverPanels(Vector2 point) const;
};

Layout LayoutFor(Vector2 screen, bool full);

struct Projection {
    float TanHalf = 1.0f;  // Of the vertical field of view, under the view model's own projection.
    Rect Picture;          // Pixels.

    // A point in the camera's axes to the picture, with its depth; none when it is too close or behind.
    std::optional<Vector2> ToGui(Vector3 camera) const;
    // A move on the picture, in pixels, to the camera's axes at that depth.
    Vector3 GuiDeltaToCam(Vector2 delta, float depth) const;
};

// The first-person model is drawn with its own field of view, whose share of the camera's is `viewModelFov`.
float TanHalf(float cameraFov, float viewModelFov);

}  // namespace OstrelKethra::Client::EditorScreen
