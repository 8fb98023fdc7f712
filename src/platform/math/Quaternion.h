// A rotation. `a * b` applies b first. A positive angle about up turns forward to the right, and one
// about right turns forward down.
#pragma once

#include <type_traits>

#include "platform/math/Vector3.h"

namespace OstrelKethra::Platform {

struct Quaternion {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;

    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    // Degrees; turns about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.X, degrees.Y, degrees.Z); }
    static Quaternion FromYaw(float degrees) { return AngleAxis(degrees, Vector3::Up); }
    // The axis is normalised; the identity when it has no length.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The shortest rotation that takes one direction to the other.
    static Quaternion FromTo(Vector3 from, Vector3 to);
    // Points +z along `forward`, with +y as near `up` as it can be; the identity for a zero `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    // From the images of x, y and z, which must be orthonormal.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);

    // Exact; see `Approximately`.
    constexpr bool operator==(const Quaternion&) const = default;
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        if (std::is_constant_evaluated()) {
            return {a.W * b.X + a.X * b.W + a.Y * b.Z - a.Z * b.Y, a.W * b.Y + a.Y * b.W + a.Z * b.X - a.X * b.Z,
                    a.W * b.Z + a.Z * b.W + a.X * b.Y - a.Y * b.X, a.W * b.W - a.X * b.X - a.Y * b.Y - a.Z * b.Z};
        }
        // The same sums, one column of products at a time for all four components, in the same order: w's
        // subtractions are additions of negated products, which round alike.
        using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
        const Lanes sum = Lanes{b.X, b.Y, b.Z, b.W} * a.W + Lanes{a.X, a.Y, a.Z, -a.X} * Lanes{b.W, b.W, b.W, b.X} +
                          Lanes{a.Y, a.Z, a.X, -a.Y} * Lanes{b.Z, b.X, b.Y, b.Y} -
                          Lanes{a.Z, a.X, a.Y, a.Z} * Lanes{b.Y, b.Z, b.X, b.Z};
        return {sum[0], sum[1], sum[2], sum[3]};
    }
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 v) {
        const Vector3 twiceCross = Vector3::Cross(rotation.XYZ(), v) * 2.0f;
        return v + twiceCross * rotation.W + Vector3::Cross(rotation.XYZ(), twiceCross);
    }
    constexpr Quaternion& operator*=(Quaternion first) { return *this = *this * first; }

    constexpr Vector3 XYZ() const { return {X, Y, Z}; }
    constexpr Vector3 Right() const { return *this * Vector3::Right; }
    constexpr Vector3 Up() const { return *this * Vector3::Up; }
    constexpr Vector3 Forward() const { return *this * Vector3::Forward; }
    constexpr Quaternion Inverse() const { return {-X, -Y, -Z, W}; }
    // The same rotation with every component negated.
    constexpr Quaternion Negated() const { return {-X, -Y, -Z, -W}; }
    // The same motion as seen in a mirror that flips x.
    constexpr Quaternion MirroredX() const { return {X, -Y, -Z, W}; }
    // The identity when there is no length to normalise.
    Quaternion Normalized() const;
    bool IsFinite() const { return XYZ().IsFinite() && std::isfinite(W); }

    // The angles that `Euler` takes, each in 0..360.
    Vector3 EulerAngles() const;
    // The angle comes out in 0..360; the axis is +x for the identity.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // The part that turns about `unitAxis`, such that the whole is swing * twist.
    Quaternion Twist(Vector3 unitAxis) const;
    // The angle of `Twist`, in -180..180.
    float TwistAngle(Vector3 unitAxis) const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }
    // The turn between two rotations, 0..180 degrees.
    static float Angle(Quaternion a, Quaternion b);
    static bool Approximately(Quaternion a, Quaternion b) { return std::abs(Dot(a, b)) > 0.999999f; }

    // Every interpolation takes the short way round.
    static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion Lerp(Quaternion from, Quaternion to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
    static Quaternion Damp(Quaternion current, Quaternion target, float rate, float dt) {
        return SlerpUnclamped(current, target, DampFactor(rate, dt));
    }
    static Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);
};

inline constexpr Quaternion Quaternion::Identity{};

// Inline, so that a rotation just worked out is normalised where it lies, in registers: read back from memory at
// once, it would wait for its parts to land there.
inline Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-15f ? Quaternion(X / length, Y / length, Z / length, W / length) : Identity;
}

}  // namespace OstrelKethra::Platform
