/*
 * Computes how much each clip of a blend counts, from where its point lies relative to the
 * parameter values. On a line, the two neighbours of the value share the weight. In a plane,
 * points are compared by speed and heading: each one's weight is the least influence it keeps
 * against any other point, and the results are scaled to add up to 1. What depends on the points
 * alone is worked out beforehand.
 */
#include "platform/anim/BlendSpace.h"

#include <algorithm>
#include <optional>

namespace OstrelKethra::Platform {
namespace {

constexpr float HeadingEmphasis = 2.0f;  // How much a radian counts beside a relative change of speed.

// Headings come from atan2, so one correction is enough. From 3 to -3 the plain difference is -6,
// which becomes about 0.28, the short way round.
float TurnBetween(float from, float to) {
    const float turn = to - from;
    return turn > Pi ? turn - TwoPi : turn < -Pi ? turn + TwoPi : turn;
}

}  // namespace

// The points need no order. With points at 0, 2 and 6, the value 3 gives 0.25 to the one at 6 and
// 0.75 to the one at 2. Of equal points, the first is used.
void BlendAlongLine(std::span<const Vector2> points, float value, std::span<float> weights) {
    std::optional<std::size_t> below;
    std::optional<std::size_t> above;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].X <= value && (!below || points[i].X > points[*below].X)) below = i;
        if (points[i].X > value && (!above || points[i].X < points[*above].X)) above = i;
    }
    std::ranges::fill(weights, 0.0f);
    if (below && above) {
        weights[*above] = InverseLerp(points[*below].X, points[*above].X, value);
        weights[*below] = 1.0f - weights[*above];
    } else if (!weights.empty()) {
        // Beyond either end the nearest point plays alone. A NaN value matches neither side and
        // falls to index 0.
        weights[below.value_or(above.value_or(0))] = 1.0f;
    }
}

DirectionalBlend::DirectionalBlend(std::span<const Vector2> points) {
    for (const Vector2& point : points) _points.push_back(ToPolar(point));
    for (const Polar& own : _points) {
        // Row by row: the pair of i and j sits at i * count + j, which Weigh relies on.
        for (const Polar& other : _points) _pairs.push_back(PairOf(own, other));
    }
}

DirectionalBlend::Polar DirectionalBlend::ToPolar(Vector2 point) {
    // Heading 0 points along Y and grows towards X.
    return {point.Length(), std::atan2(point.X, point.Y)};
}

DirectionalBlend::Pair DirectionalBlend::PairOf(Polar own, Polar other) {
    Pair pair{.MeanSpeed = (own.Speed + other.Speed) * 0.5f};
    // Both points stand still, so there is no speed to divide by.
    if (pair.MeanSpeed == 0.0f) {
        pair.Whole = true;
        return pair;
    }
    // A point at rest has no heading, so turning must not count against it.
    pair.HeadingScale = own.Speed > 0.0f && other.Speed > 0.0f ? HeadingEmphasis : 0.0f;
    pair.Band = Vector2((other.Speed - own.Speed) / pair.MeanSpeed,
                        TurnBetween(own.Heading, other.Heading) * pair.HeadingScale);
    pair.BandLengthSq = pair.Band.LengthSq();
    // Coinciding points have no band to measure along; neither reduces the other.
    pair.Whole = pair.Band == Vector2::Zero;
    return pair;
}

float DirectionalBlend::Influence(const Pair& pair, float speedGap, float turn) {
    if (pair.Whole) return 1.0f;
    const Vector2 offset(speedGap / pair.MeanSpeed, turn * pair.HeadingScale);
    // Falls from 1 at the own point to 0 at the other. For speeds 1 and 3 with one heading the
    // band is (1, 0), and a target speed of 1.5 gives 1 - 0.25 = 0.75.
    return Clamp01(1.0f - Vector2::Dot(offset, pair.Band) / pair.BandLengthSq);
}

void DirectionalBlend::Weigh(Vector2 value, std::span<float> weights) const {
    const Polar target = ToPolar(value);
    const std::size_t count = _points.size();
    float total = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float speedGap = target.Speed - _points[i].Speed;
        const float turn = TurnBetween(_points[i].Heading, target.Heading);
        const std::span<const Pair> pairs = std::span(_pairs).subspan(i * count, count);
        weights[i] = 1.0f;
        // The minimum can only fall, so the search ends at 0.
        for (std::size_t other = 0; other < count && weights[i] > 0.0f; ++other) {
            if (other != i) weights[i] = Min(weights[i], Influence(pairs[other], speedGap, turn));
        }
        total += weights[i];
    }
    // When no point has influence, all share equally.
    for (float& weight : weights) weight = total > 0.0f ? weight / total : 1.0f / static_cast<float>(weights.size());
}

}  // namespace OstrelKethra::Platform
