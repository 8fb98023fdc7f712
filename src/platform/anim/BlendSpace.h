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

    // What one point's influence beside another takes of the two, worked out once. The influence falls from 1 at
    // the point to 0 at the other, along `Band`.
    struct Pair {
        float MeanSpeed = 0.0f;
        float HeadingScale = 0.0f;  // How much a radian counts; 0 beside the idle, which has no heading.
        Vector2 Band;
        float BandLengthSq = 0.0f;
        bool Whole = false;  // The influence is 1 wherever the value lies.
    };

    static Polar ToPolar(Vector2 point);
    static Pair PairOf(Polar own, Polar other);
    // 1 at the pair's own point, falling to 0 at the other. `speedGap` and `turn` lead from the own point to the value.
    static float Influence(const Pair& pair, float speedGap, float turn);

    std::vector<Polar> _points;
    std::vector<Pair> _pairs;  // For each point, one for every point, itself included.
};

}  // namespace OstrelKethra::Platform
