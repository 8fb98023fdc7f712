// Keeps the held item from leaving the screen altogether. A blow, a wind-up or a sprint may carry the item far past an
// edge; the wrist then brings it back, by the least amount, until a strip of the item shows again. While the
// item stays on the screen nothing moves.
#pragma once

#include <span>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::InView {

struct Screen {
    float TanHalfHeight = 0.0f;  // Of the field of view the item is drawn with.
    float Aspect = 1.0f;         // Width over height.
    // How much of the item stays on the screen, in half-heights (or half-widths) of it; an item smaller than that on
    // the screen is brought in whole.
    float Keep = 0.0f;
};

// Corners nearer the eye than this, in metres, are left out: they say nothing of where the item shows.
inline constexpr float NearestCorner = 0.02f;

// The move of the view model, in the eye's space (x right, y up, z forward, metres), that brings the box with these
// corners back onto the screen; zero when it shows there already or when its middle does not lie in front of the eye.
Vector3 Shift(std::span<const Vector3> corners, const Screen& screen);

}  // namespace OstrelKethra::Client::InView
