#include "firstperson/arms/InView.h"

#include <algorithm>
#include <limits>

namespace OstrelKethra::Client::InView {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

// Along one screen axis: `across` reads a corner's offset along it, `tanHalf` is the tangent of half the view along
// it. The answer moves every corner by the same amount in the eye's space, which for a corner at depth z moves its
// place on the screen by that amount over z tanHalf.
template <typename Across>
float AxisShift(std::span<const Vector3> corners, float tanHalf, float keep, Across across) {
    float low = Unbounded, high = -Unbounded;
    for (const Vector3 corner : corners) {
        if (corner.Z <= NearestCorner) continue;
        const float onScreen = across(corner) / (corner.Z * tanHalf);
        low = std::min(low, onScreen);
        high = std::max(high, onScreen);
    }
    if (low > high) return 0.0f;
    keep = std::min(keep, high - low);

    // The corner that needs the least move to stand `keep` inside the edge decides.
    const auto leastMove = [&](float edge, bool upward) {
        float best = upward ? Unbounded : -Unbounded;
        for (const Vector3 corner : corners) {
            if (corner.Z <= NearestCorner) continue;
            const float move = edge * corner.Z * tanHalf - across(corner);
            best = upward ? std::min(best, move) : std::max(best, move);
        }
        return best;
    };
    if (high < keep - 1.0f) return leastMove(keep - 1.0f, true);
    if (low > 1.0f - keep) return leastMove(1.0f - keep, false);
    return 0.0f;
}

}  // namespace

Vector3 Shift(std::span<const Vector3> corners, const Screen& screen) {
    // Drawn back past the eye, as in a throw's wind-up, the item is rightly out of sight: the few corners still in
    // front would only bring a sliver of it up from the lower edge.
    Vector3 centre;
    for (const Vector3 corner : corners) centre += corner;
    if (corners.empty() || centre.Z <= NearestCorner * static_cast<float>(corners.size())) return Vector3::Zero;
    const float tanHalfWidth = screen.TanHalfHeight * screen.Aspect;
    return {AxisShift(corners, tanHalfWidth, screen.Keep, [](Vector3 corner) { return corner.X; }),
            AxisShift(corners, screen.TanHalfHeight, screen.Keep, [](Vector3 corner) { return corner.Y; }), 0.0f};
}

}  // namespace OstrelKethra::Client::InView
