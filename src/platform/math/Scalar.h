// Interpolation, smoothing and angle arithmetic on single floats. Angles are in degrees.
#pragma once

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Platform {

inline constexpr float TwoPi = 2.0f * Pi;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

// -1 below zero, otherwise 1: never zero, so it is safe to multiply by.
constexpr float SignOrOne(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}

// Maps one range onto another, clamped.
constexpr float Remap(float value, float inFrom, float inTo, float outFrom, float outTo) {
    return LerpUnclamped(outFrom, outTo, InverseLerp(inFrom, inTo, value));
}

// 3t² - 2t³ of the clamped `t`.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

// Rises smoothly from 0 to 1 as `value` goes from one edge to the other.
constexpr float SmoothRamp(float fromEdge, float toEdge, float value) {
    return SmoothStep(InverseLerp(fromEdge, toEdge, value));
}

// Eases from one value to the other as `t` goes from 0 to 1.
constexpr float SmoothLerp(float from, float to, float t) {
    return LerpUnclamped(from, to, SmoothStep(t));
}

// A step of at most `maxStep` that lands exactly on the target.
constexpr float MoveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return gap <= maxStep && -gap <= maxStep ? target : current + SignOrOne(gap) * maxStep;
}

// The share of the way that exponential smoothing covers in `dt`: 1 - e^(-rate·dt).
inline float DampFactor(float rate, float dt) {
    return Clamp01(1.0f - std::exp(-rate * dt));
}

// Exponential smoothing that behaves the same at any frame rate.
inline float Damp(float current, float target, float rate, float dt) {
    return LerpUnclamped(current, target, DampFactor(rate, dt));
}

// A critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed = Infinity);

// Wraps into 0..length, for negative values too.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float Frac(float value) {
    return value - std::floor(value);
}

// Runs from 0 to `length` and back again.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

// The shortest turn from one heading to another, above -180 and up to 180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}
float MoveTowardsAngle(float current, float target, float maxStep);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = Infinity);

inline float SinDeg(float degrees) {
    return std::sin(degrees * DegToRad);
}
inline float CosDeg(float degrees) {
    return std::cos(degrees * DegToRad);
}
inline float TanDeg(float degrees) {
    return std::tan(degrees * DegToRad);
}
inline float Atan2Deg(float y, float x) {
    return std::atan2(y, x) * RadToDeg;
}

// The argument is clamped to ±1, so rounding never yields NaN.
inline float AsinDeg(float sine) {
    return std::asin(Clamp(sine, -1.0f, 1.0f)) * RadToDeg;
}
inline float AcosDeg(float cosine) {
    return std::acos(Clamp(cosine, -1.0f, 1.0f)) * RadToDeg;
}

}  // namespace OstrelKethra::Platform
