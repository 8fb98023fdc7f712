#include "platform/anim/BlendSpace.h"

#include <algorithm>
#include <optional>

namespace OstrelKethra::Platform {
namespace {

constexpr float HeadingEmphasis = 2.0f;  // How much a radian counts beside a relative change of speed.

float TurnBetween(float from, float to) {
    const float turn = to - from;
    return turn > Pi ? turn - TwoPi : turn < -Pi ? turn + TwoPi : turn;
}

}  // namespace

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
        weights[below.value_or(above.value_or(0))] = 1.0f;
    }
}

DirectionalBlend::DirectionalBlend(std::span<const Vector2> points) {
    for (const Vector2& point : points) _points.push_back(ToPolar(point));
}

DirectionalBlend::Polar DirectionalBlend::ToPolar(Vector2 point) {
    return {point.Length(), std::atan2(point.X, point.Y)};
}

float DirectionalBlend::Influence(Polar own, Polar other, Polar value) {
    const float meanSpeed = (own.Speed + other.Speed) * 0.5f;
    if (meanSpeed == 0.0f) return 1.0f;
    const float emphasis = own.Speed > 0.0f && other.Speed > 0.0f ? HeadingEmphasis : 0.0f;  // The idle has no heading.
    const auto offsetTo = [&](Polar point) {
        return Vector2((point.Speed - own.Speed) / meanSpeed, TurnBetween(own.Heading, point.Heading) * emphasis);
    };
    const Vector2 band = offsetTo(other);
    return band == Vector2::Zero ? 1.0f : Clamp01(1.0f - Vector2::Dot(offsetTo(value), band) / band.LengthSq());
}

void DirectionalBlend::Weigh(Vector2 value, std::span<float> weights) const {
    const Polar target = ToPolar(value);
    float total = 0.0f;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        weights[i] = 1.0f;
        for (std::size_t other = 0; other < _points.size() && weights[i] > 0.0f; ++other) {
            if (other != i) weights[i] = Min(weights[i], Influence(_points[i], _points[other], target));
        }
        total += weights[i];
    }
    for (float& weight : weights) weight = total > 0.0f ? weight / total : 1.0f / static_cast<float>(weights.size());
}

}  // namespace OstrelKethra::Platform
