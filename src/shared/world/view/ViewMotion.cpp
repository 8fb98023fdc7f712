/*
 * Stateless helpers for view motion: smoothing, rotations built and blended from degrees, and the
 * geometry that lines up sights and keeps a held point within reach. Smoothing functions take the
 * step time and leave the state to the caller.
 */
#include "shared/world/view/ViewMotion.h"

#include <cmath>

#include "base/Math.h"
#include "shared/combat/Degrees.h"
#include "shared/combat/GunSights.h"
#include "shared/world/collision/Aim.h"

namespace OstrelKethra::Shared::ViewMotion {
namespace {

constexpr float ShortestStride = 0.8f;
constexpr float LongestStride = 1.9f;
constexpr float NearlyAligned = 1.0f - 1e-6f;  // Closer rotations are blended in a straight line.

float Dot(Quat a, Quat b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
}

float AngleOffViewAxis(Vec3 point) {
    return Degrees::FromRadians(std::atan2(std::sqrt(point.X * point.X + point.Y * point.Y), point.Z));
}

}  // namespace

float Damp(float current, float target, float rate, float dt) {
    return (current - target) * std::exp(-(rate * dt)) + target;
}

float DampWeight(float rate, float dt) {
    return 1.0f - std::exp(-(rate * dt));
}

float Stride(float speed) {
    // The limits take over at 1.25 and 8.125 metres a second; between them, 4 gives 0.6 + 0.64 =
    // 1.24 metres.
    return Clamp(0.6f + 0.16f * speed, ShortestStride, LongestStride);
}

float SoftClamp(float value, float limit) {
    // The early return also keeps a limit of zero out of the division.
    return limit <= 0.0f ? 0.0f : std::tanh(value / limit) * limit;
}

Quat Euler(float x, float y, float z) {
    return (Quat::AxisAngle(Vec3::Up, y * Aim::Deg2Rad) * Quat::AxisAngle(Vec3::Right, x * Aim::Deg2Rad)) *
           Quat::AxisAngle(Vec3::Forward, z * Aim::Deg2Rad);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.X, angles.Y, angles.Z);
}

Quat Slerp(Quat from, Quat to, float share) {
    const float alignment = Dot(from, to);
    float fromWeight = 1.0f - share;
    float toWeight = share;
    // As the arc nears zero so does sin(arc), which would make the divisions below useless; the
    // plain weights are close enough there.
    if (std::abs(alignment) < NearlyAligned) {
        const float arc = std::acos(std::abs(alignment));
        fromWeight = std::sin(fromWeight * arc) / std::sin(arc);
        toWeight = std::sin(toWeight * arc) / std::sin(arc);
    }
    // A quaternion and its negative are the same rotation, so flipping one side takes the shorter
    // way round.
    if (alignment < 0.0f) toWeight = -toWeight;
    return {from.X * fromWeight + to.X * toWeight, from.Y * fromWeight + to.Y * toWeight,
            from.Z * fromWeight + to.Z * toWeight, from.W * fromWeight + to.W * toWeight};
}

float Angle(Quat a, Quat b) {
    // Rounding can lift the dot product just above 1, where acos gives NaN.
    return Degrees::FromRadians(2.0f * std::acos(Min(1.0f, std::abs(Dot(a.Normalized(), b.Normalized())))));
}

float SightError(const SightLine& sights, Vec3 origin, Quat rotation) {
    return Max(AngleOffViewAxis(rotation.Rotate({sights.X, sights.RearY, sights.RearZ}) + origin),
               AngleOffViewAxis(rotation.Rotate({sights.X, sights.FrontY, sights.FrontZ}) + origin));
}

float ReachPull(Vec3 fromShoulder, float reach) {
    const float distanceSq = fromShoulder.LengthSq();
    if (Square(reach) >= distanceSq) return 0.0f;
    // This is reach squared less the sideways and vertical distance squared. For the point (0.3,
    // 0, 0.6) and a reach of 0.5 it is 0.25 - 0.09 = 0.16, so the point may lie 0.4 ahead and is
    // pulled back 0.2. When it is negative, the point comes back level with the shoulder.
    const float forwardReachSq = Square(reach) + (Square(fromShoulder.Z) - distanceSq);
    return Max(0.0f, fromShoulder.Z - std::sqrt(Max(0.0f, forwardReachSq)));
}

// Holds for an unrotated gun only, since the sight's position is subtracted as it stands.
Vec3 AdsOrigin(const SightLine& sights, float eyeRelief) {
    return {-sights.X, -sights.RearY, eyeRelief - sights.RearZ};
}

}  // namespace OstrelKethra::Shared::ViewMotion
