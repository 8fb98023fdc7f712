// The rotation of the shared simulations, from a body's frame to the world's. As with Vec3, the order of operations is
// part of the contract with the server.
#pragma once

#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

struct Quat {
    float X = 0.0f, Y = 0.0f, Z = 0.0f, W = 1.0f;

    static const Quat Identity;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    // Yaw 0 faces +z and yaw 90 faces +x.
    static Quat FromYaw(float degrees);
    static Quat AxisAngle(Vec3 unitAxis, float radians);

    // Rotates by b first, then by a.
    friend constexpr Quat operator*(Quat a, Quat b) {
        return {(a.Y * b.Z + (a.W * b.X + a.X * b.W)) - a.Z * b.Y, (a.Z * b.X + (a.W * b.Y + a.Y * b.W)) - a.X * b.Z,
                (a.X * b.Y + (a.W * b.Z + a.Z * b.W)) - a.Y * b.X, ((a.W * b.W - a.X * b.X) - a.Y * b.Y) - a.Z * b.Z};
    }
    friend constexpr bool operator==(Quat, Quat) = default;

    constexpr Quat Conjugate() const { return {-X, -Y, -Z, W}; }
    Quat Normalized() const;
    bool IsFinite() const { return Vec3(X, Y, Z).IsFinite() && std::isfinite(W); }

    constexpr Vec3 Rotate(Vec3 v) const {
        const Vec3 axis(X, Y, Z);
        const Vec3 cross = Vec3::Cross(axis, v);
        const Vec3 doubled = cross + cross;
        return (v + W * doubled) + Vec3::Cross(axis, doubled);
    }
    constexpr Vec3 Unrotate(Vec3 v) const { return Conjugate().Rotate(v); }
    constexpr Vec3 Forward() const { return Rotate(Vec3::Forward); }
    constexpr Vec3 Right() const { return Rotate(Vec3::Right); }
    constexpr Vec3 Up() const { return Rotate(Vec3::Up); }

    // The heading in degrees, -180 to 180.
    float Yaw() const;

    // Advances by a world-frame angular velocity in radians per second.
    Quat Integrate(Vec3 angularVelocity, float dt) const;
};

inline constexpr Quat Quat::Identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace OstrelKethra::Shared
