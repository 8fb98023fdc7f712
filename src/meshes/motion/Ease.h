// The easing curves that all animation in code shares. `t` normally runs from 0 to 1 and is not clamped.
#pragma once

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Client::Ease {

using OstrelKethra::Clamp01;

constexpr float InQuad(float t) {
    return t * t;
}
constexpr float OutQuad(float t) {
    return 1 - InQuad(1 - t);
}
constexpr float InCubic(float t) {
    return t * t * t;
}
constexpr float OutCubic(float t) {
    return 1 - InCubic(1 - t);
}
constexpr float InOutCubic(float t) {
    return t < 0.5f ? 4 * InCubic(t) : 1 - InCubic(2 - 2 * t) / 2;
}
inline float InOutSine(float t) {
    return (1 - std::cos(Pi * t)) / 2;
}

// Shoots past 1 and settles back.
constexpr float OutBack(float t, float overshoot = 1.70158f) {
    return 1 + (overshoot + 1) * InCubic(t - 1) + overshoot * InQuad(t - 1);
}

// Falls onto 1 and bounces three times.
constexpr float OutBounce(float t) {
    constexpr float Gravity = 7.5625f;
    constexpr float Span = 2.75f;
    if (t < 1 / Span) return Gravity * InQuad(t);
    if (t < 2 / Span) return Gravity * InQuad(t - 1.5f / Span) + 0.75f;
    if (t < 2.5f / Span) return Gravity * InQuad(t - 2.25f / Span) + 0.9375f;
    return Gravity * InQuad(t - 2.625f / Span) + 0.984375f;
}

// Starts at 1 and rings out to 0.
inline float Wobble(float t, float cycles = 3) {
    return InQuad(1 - t) * std::cos(2 * Pi * cycles * t);
}

// Snaps from 0 up to 1 and eases back to 0.
inline float Kick(float t) {
    constexpr float Rise = 0.15f;
    constexpr float Fall = 0.85f;
    return t < Rise ? OutQuad(t / Rise) : (1 + std::cos(Pi * (t - Rise) / Fall)) / 2;
}

}  // namespace OstrelKethra::Client::Ease
