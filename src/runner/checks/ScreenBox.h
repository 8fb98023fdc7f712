// Whether some part of a box shows on the screen: its faces clipped by the sides of the view and by a near limit, so
// that a long blade whose corners all lie past the edges still counts while it crosses the screen.
#pragma once

#include <array>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::ScreenBox {

struct View {
    float TanHalfHeight = 0.0f;  // Of the field of view the box is drawn with.
    float Aspect = 1.0f;         // Width over height.
    float Nearest = 0.0f;        // Metres in front of the eye below which nothing is drawn.
};

// Numbered as `Bounds::Corner` numbers them (bit 0 the +x side, bit 1 +y, bit 2 +z), in the eye's space (x right,
// y up, z forward, metres).
using Corners = std::array<Vector3, 8>;

bool Shows(const Corners& corners, const View& view);

}  // namespace OstrelKethra::Client::ScreenBox
