// Where the grave screen's two panels stand, and the slot size they share. Side by side, the slots are sized to the
// narrower of a half of the width and the height; a window taller than wide would leave them at their smallest with
// most of the height empty, so there the own panel stands over the grave's and each is sized to half the height.
#pragma once

#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Ui;

namespace GraveLayout {

inline constexpr float Head = 44.0f, Pad = 14.0f, Gap = 6.0f;  // Units.

struct Panels {
    Rect Own, Grave;
    float Side = 0.0f, Gap = 0.0f;  // Of a slot, in pixels.
    bool Stacked = false;
};

Panels PanelsFor(const Ui& ui);

}  // namespace GraveLayout
}  // namespace OstrelKethra::Client
