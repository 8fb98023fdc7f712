/*
 * Sorts keys by time once, on construction, so that evaluation can find its segment by binary
 * search.
 */
#include "platform/math/Curve.h"

#include <algorithm>

namespace OstrelKethra::Platform {

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and form a step.
    std::ranges::stable_sort(_keys, {}, &CurveKey::Time);
}

Curve Curve::Linear(std::span<const Vector2> points) {
    std::vector<CurveKey> keys;
    for (const Vector2& point : points) {
        CurveKey key{point.X, point.Y};
        // Points at equal times get no slope, which would divide by zero.
        if (!keys.empty() && key.Time > keys.back().Time) {
            key.InSlope = keys.back().OutSlope = (key.Value - keys.back().Value) / (key.Time - keys.back().Time);
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // The first key strictly later than `time`, so at a step the last key wins and `span` is above
    // zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::Time);
    if (next == _keys.begin()) return next->Value;
    const CurveKey& previous = next[-1];
    if (next == _keys.end()) return previous.Value;

    const float span = next->Time - previous.Time;
    const float t = (time - previous.Time) / span;
    const float bend = t * (1.0f - t) * (previous.OutSlope * (1.0f - t) - next->InSlope * t);
    return SmoothLerp(previous.Value, next->Value, t) + bend * span;
}

}  // namespace OstrelKethra::Platform
