// A point or direction in left-handed space: x right, y up, z forward.
#pragma once

#include "platform/math/Vector2.h"

namespace OstrelKethra::Platform {

struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr Vector3(Vector2 xy, float z) : X(xy.X), Y(xy.Y), Z(z) {}

    constexpr float& operator[](int axis) { return axis == 0 ? X : axis == 1 ? Y : Z; }
    constexpr float operator[](int axis) const { return axis == 0 ? X : axis == 1 ? Y : Z; }
    // Exact; see `Approximately`.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Vector3 operator*(Vector3 v, float factor) { return {v.X * factor, v.Y * factor, v.Z * factor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }
    friend constexpr Vector3 operator/(Vector3 v, float divisor) {
        return {v.X / divisor, v.Y / divisor, v.Z / divisor};
    }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr float LengthSq() const { return X * X + Y * Y + Z * Z; }
    float Length() const { return std::sqrt(LengthSq()); }
    // The unit vector, or `fallback` when this one is too short to have a direction.
    Vector3 NormalizedOr(Vector3 fallback) const {
        const float length = Length();
        return length > ShortestDirection ? *this / length : fallback;
    }
    Vector3 Normalized() const { return NormalizedOr({}); }
    bool IsFinite() const { return std::isfinite(X) && std::isfinite(Y) && std::isfinite(Z); }

    constexpr Vector3 WithX(float x) const { return {x, Y, Z}; }
    constexpr Vector3 WithY(float y) const { return {X, y, Z}; }
    constexpr Vector3 WithZ(float z) const { return {X, Y, z}; }
    // Without its vertical part.
    constexpr Vector3 Flat() const { return WithY(0.0f); }
    constexpr Vector2 XY() const { return {X, Y}; }
    constexpr Vector2 XZ() const { return {X, Z}; }
    Vector3 Abs() const { return {std::abs(X), std::abs(Y), std::abs(Z)}; }
    constexpr float MinComponent() const { return OstrelKethra::Min(X, OstrelKethra::Min(Y, Z)); }
    constexpr float MaxComponent() const { return OstrelKethra::Max(X, OstrelKethra::Max(Y, Z)); }
    // The heading in degrees: 0 along +z, 90 along +x.
    float Yaw() const { return Atan2Deg(X, Z); }
    // Some unit vector at right angles to this one.
    Vector3 AnyPerpendicular() const;

    static constexpr Vector3 Uniform(float value) { return {value, value, value}; }
    // The level unit vector with this heading.
    static Vector3 FromYaw(float degrees) { return {SinDeg(degrees), 0.0f, CosDeg(degrees)}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    // The product of each pair of components.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Vector2::Min(a.XY(), b.XY()), OstrelKethra::Min(a.Z, b.Z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Vector2::Max(a.XY(), b.XY()), OstrelKethra::Max(a.Z, b.Z)};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr float DistanceSq(Vector3 a, Vector3 b) { return (a - b).LengthSq(); }
    static constexpr bool Approximately(Vector3 a, Vector3 b) { return DistanceSq(a, b) < Square(ShortestDirection); }

    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
    // Turns the direction evenly and blends the length.
    static Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t);
    static Vector3 Slerp(Vector3 from, Vector3 to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
    static Vector3 Damp(Vector3 current, Vector3 target, float rate, float dt) {
        return LerpUnclamped(current, target, DampFactor(rate, dt));
    }
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
    // Turns by at most `maxDegrees` and changes the length by at most `maxLengthStep`.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthStep = 0.0f);
    static Vector3 ClampLength(Vector3 v, float maxLength);

    // The part of `v` along `axis`, which need not be a unit vector.
    static Vector3 Project(Vector3 v, Vector3 axis);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
    static constexpr Vector3 Reflect(Vector3 v, Vector3 unitNormal) {
        return v - unitNormal * (2.0f * Dot(v, unitNormal));
    }
    static Vector3 ClosestPointOnSegment(Vector3 point, Vector3 start, Vector3 end);
    // Makes both unit vectors, and `tangent` perpendicular to `normal`.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);

    // 0..180 degrees; 0 when either has no length.
    static float Angle(Vector3 from, Vector3 to);
    // `Angle`, negated when cross(from, to) points against `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
};

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::Back{0.0f, 0.0f, -1.0f};

}  // namespace OstrelKethra::Platform
