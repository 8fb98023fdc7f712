// A value over time, keyed with slopes and interpolated by cubic Hermite segments.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

// With the slopes left at zero, the curve eases from key to key.
struct CurveKey {
    float Time = 0.0f;
    float Value = 0.0f;
    float InSlope = 0.0f;
    float OutSlope = 0.0f;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    // Straight lines through (time, value) points in rising time.
    static Curve Linear(std::span<const Vector2> points);

    const std::vector<CurveKey>& Keys() const { return _keys; }
    // The end values hold outside the keys; 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> _keys;
};

}  // namespace OstrelKethra::Platform
