/*
 * Builds unit rotations from a heading or an axis, reads a heading back and steps a rotation
 * through time.
 */
#include "shared/core/Quat.h"

#include "base/Math.h"

namespace OstrelKethra::Shared {

Quat Quat::FromYaw(float degrees) {
    const float half = (degrees * Pi) / 360.0f;
    return {0.0f, std::sin(half), 0.0f, std::cos(half)};
}

Quat Quat::AxisAngle(Vec3 unitAxis, float radians) {
    const float half = radians * 0.5f;
    const Vec3 scaled = unitAxis * std::sin(half);
    return {scaled.X, scaled.Y, scaled.Z, std::cos(half)};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(((X * X + Y * Y) + Z * Z) + W * W);
    // A length near zero, or one that is not a number, fails this test and gives `Identity`, which
    // avoids a division by zero.
    return length > 1e-8f ? Quat(X / length, Y / length, Z / length, W / length) : Identity;
}

float Quat::Yaw() const {
    Vec3 heading = Forward();
    const bool noseIsVertical = heading.X * heading.X + heading.Z * heading.Z < 1e-4f;
    // A vertical nose has no usable heading. With the nose up, the underside faces the way the
    // body pitched up from.
    if (noseIsVertical) heading = -Up();
    return (std::atan2(heading.X, heading.Z) * 180.0f) / Pi;
}

Quat Quat::Integrate(Vec3 angularVelocity, float dt) const {
    // The spin multiplies from the left because the velocity is in the world frame. The linear
    // step below changes the length, hence the final normalising.
    const Quat spin = Quat(angularVelocity.X, angularVelocity.Y, angularVelocity.Z, 0.0f) * *this;
    const float half = dt * 0.5f;
    return Quat(X + spin.X * half, Y + spin.Y * half, Z + spin.Z * half, W + spin.W * half).Normalized();
}

}  // namespace OstrelKethra::Shared
