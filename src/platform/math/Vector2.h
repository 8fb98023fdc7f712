// A point or direction in a plane: screen positions, texture coordinates, ground-plane offsets.
#pragma once

#include "platform/math/Scalar.h"

namespace OstrelKethra::Platform {

// Vectors this short or shorter have no direction, and normalise to zero.
inline constexpr float ShortestDirection = 1e-5f;

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    // The type is still incomplete here, so the constants are declared now and defined after the
    // struct.
    static const Vector2 Zero, One, Right, Left, Up, Down;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    // Index 0 is X, and any other index gives Y.
    constexpr float& operator[](int axis) { return axis == 0 ? X : Y; }
    constexpr float operator[](int axis) const { return axis == 0 ? X : Y; }
    // Exact, component by component; a vector holding NaN is not equal to itself.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr Vector2 operator-() const { return {-X, -Y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vector2 operator*(Vector2 v, float factor) { return {v.X * factor, v.Y * factor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
    friend constexpr Vector2 operator/(Vector2 v, float divisor) { return {v.X / divisor, v.Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr float LengthSq() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(LengthSq()); }
    Vector2 Normalized() const {
        const float length = Length();
        // Tested before dividing, so a zero vector gives zero rather than NaN; (3, 4) has length 5
        // and gives (0.6, 0.8).
        return length > ShortestDirection ? *this / length : Vector2();
    }
    // A quarter turn from +x towards +y.
    constexpr Vector2 Perpendicular() const { return {-Y, X}; }
    // Turned from +x towards +y.
    Vector2 Rotated(float degrees) const;

    // The unit vector at this angle from +x towards +y.
    static Vector2 FromAngle(float degrees) { return {CosDeg(degrees), SinDeg(degrees)}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    // The z of the 3D cross product: positive when `b` lies from `a` towards +y, as for Right and
    // Up, which give 1, and zero when the two are parallel.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.X * b.Y - a.Y * b.X; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        // Qualified because a plain Min would find this class's own member. Components are taken
        // separately, so (1, 5) and (3, 2) give (1, 2), which is neither input.
        return {OstrelKethra::Min(a.X, b.X), OstrelKethra::Min(a.Y, b.Y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {OstrelKethra::Max(a.X, b.X), OstrelKethra::Max(a.Y, b.Y)};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // Spares the square root; compare it with a squared distance.
    static constexpr float DistanceSq(Vector2 a, Vector2 b) { return (a - b).LengthSq(); }
    // A `t` outside 0..1 carries on past the ends, which Lerp prevents by clamping.
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
    static Vector2 Damp(Vector2 current, Vector2 target, float rate, float dt) {
        // The share left over is e^(-rate·dt), and such shares multiply, so two half steps end
        // where one whole step does. A rate of 10 over 0.1 covers about 63% of the way.
        return LerpUnclamped(current, target, DampFactor(rate, dt));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
    static Vector2 ClampLength(Vector2 v, float maxLength);
    static float Angle(Vector2 from, Vector2 to);
    // Positive from +x towards +y.
    static float SignedAngle(Vector2 from, Vector2 to);
};

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};
inline constexpr Vector2 Vector2::Right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::Left{-1.0f, 0.0f};
// Up is +y, so where y grows downwards, as for Rect, it points down the screen.
inline constexpr Vector2 Vector2::Up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::Down{0.0f, -1.0f};

}  // namespace OstrelKethra::Platform
