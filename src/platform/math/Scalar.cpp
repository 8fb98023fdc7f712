/*
 * Compares floats and eases values towards a target, with the angle versions reduced to the linear
 * ones by way of the shortest turn. The spring's only memory is the caller's `velocity`, to be
 * passed back on the next call.
 */
#include "platform/math/Scalar.h"

#include <limits>

namespace OstrelKethra::Platform {

constexpr float RelativeTolerance = 1e-6f;
constexpr float ShortestSmoothTime = 1e-4f;

bool Approximately(float a, float b) {
    const float tolerance = RelativeTolerance * Max(std::abs(a), std::abs(b));
    // The floor lets two zeros compare equal, as their relative tolerance is 0.
    return std::abs(b - a) < Max(tolerance, std::numeric_limits<float>::min());
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    if (dt <= 0.0f) return current;
    smoothTime = Max(ShortestSmoothTime, smoothTime);
    const float frequency = 2.0f / smoothTime;
    const float decay = std::exp(-frequency * dt);
    const float reach = maxSpeed * smoothTime;
    // Limits speed by treating a distant target as nearer: at speed 10 and time 0.5, no more than
    // 5 units away.
    const float offset = Clamp(current - target, -reach, reach);
    const float drift = (velocity + frequency * offset) * dt;
    const float next = current - offset + (offset + drift) * decay;
    // Also true when `current` starts on the target, which sets the velocity to 0.
    const bool overshot = (target - current) * (next - target) >= 0.0f;
    velocity = overshot ? 0.0f : (velocity - frequency * drift) * decay;
    return overshot ? target : next;
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) < maxStep ? target : MoveTowards(current, current + turn, maxStep);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    // The result is not wrapped: from 350 to 10 it heads for 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt, maxSpeed);
}

}  // namespace OstrelKethra::Platform
