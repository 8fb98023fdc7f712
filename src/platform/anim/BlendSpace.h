// How much of each clip a blend plays for given parameter values. The weights sum to 1.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

// Between the two nearest points along x, in any order; the ends hold beyond them.
void BlendAlongLine(std::span<const Vector2> points, float value, std::span<float> weights);

// Points that stand for velocities, in any layout. Direction and speed blend apart, so a diagonal between two
// runs is still a run. A point at the origin is the idle.
class DirectionalBlend {
public:
    DirectionalBlend() = default;
    explicit DirectionalBlend(std::span<const Vector2> points);

    void Weigh(Vector2 value, std::span<float> weights) const;

private:
    struct Polar {
        float Speed = 0.0f;
        float Heading = 0.0f;  // Radians.
    };

    static Polar ToPolar(Vector2 point);
    // 1 at `own`, falling to 0 at `other`.
    static float Influence(Polar own, Polar other, Polar value);

    std::vector<Polar> _points;
};

}  // namespace OstrelKethra::Platform
