/*
 * Builds, measures and blends rotations held as the sine and cosine of half the turn. Builders
 * fall back to the identity when a direction is too short to use. A quaternion and its negation
 * are the same rotation, so the comparisons and blends look at the sign of the dot product or of w
 * to take the short way. Many results are formed at a convenient scale first and brought to unit
 * length by Normalized at the end.
 */
#include "platform/math/Quaternion.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float ShortestAxis = 1e-6f;
constexpr float NearlySameCosine = 0.9995f;  // Closer than this, a straight blend is as good as an arc.
// Compared with the level part of a unit forward, so it takes effect within about 0.06 degrees of
// vertical.
constexpr float GimbalLockCosine = 1e-3f;
constexpr float EulerSnapDegrees = 1e-3f;  // Rounding just below zero reads as 0, not as 360.

Quaternion FromParts(Vector3 xyz, float w) {
    return {xyz.X, xyz.Y, xyz.Z, w};
}

Quaternion WeightedSum(Quaternion a, float weightA, Quaternion b, float weightB) {
    return FromParts(a.XYZ() * weightA + b.XYZ() * weightB, a.W * weightA + b.W * weightB);
}

// Expects -180..180, as Atan2Deg gives, so one added turn is enough: -90 becomes 270, while
// -0.0005 becomes 0.
float PositiveAngle(float degrees) {
    if (degrees < -EulerSnapDegrees) return degrees + 360.0f;
    return degrees > 0.0f ? degrees : 0.0f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const Quaternion pitch(SinDeg(x * 0.5f), 0.0f, 0.0f, CosDeg(x * 0.5f));
    const Quaternion yaw(0.0f, SinDeg(y * 0.5f), 0.0f, CosDeg(y * 0.5f));
    const Quaternion roll(0.0f, 0.0f, SinDeg(z * 0.5f), CosDeg(z * 0.5f));
    return yaw * pitch * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.Length();
    // Written as a negated test so that a NaN length also gives the identity.
    if (!(length > ShortestAxis)) return Identity;
    return FromParts(axis * (SinDeg(degrees * 0.5f) / length), CosDeg(degrees * 0.5f));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    const float fromLength = from.Length();
    const float toLength = to.Length();
    if (!(fromLength > ShortestAxis && toLength > ShortestAxis)) return Identity;
    from /= fromLength;
    const Vector3 halfway = from + to / toLength;
    // Opposite directions cancel out and leave no cross product to turn about, so a half turn (w =
    // 0) about a perpendicular axis is used.
    if (halfway.Length() < 1e-3f) return FromParts(from.AnyPerpendicular(), 0.0f);
    // For a turn of A the cross product has length sin A and the other term is 1 + cos A, in the
    // same ratio as the sine and cosine of A/2. At 90 degrees both are 1, and normalise to 0.7071.
    return FromParts(Vector3::Cross(from, halfway), 0.5f * halfway.LengthSq()).Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const float length = forward.Length();
    if (!(length > ShortestAxis)) return Identity;
    forward /= length;
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    // With `up` parallel to `forward` there is no sideways direction, so `up` is ignored.
    if (right == Vector3::Zero) return FromTo(Vector3::Forward, forward);
    return FromAxes(right, Vector3::Cross(forward, right), forward);
}

Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Each branch is the rotation scaled by one of its components; the largest keeps the most precision.
    const float trace = right.X + up.Y + forward.Z;
    Quaternion scaled;
    if (trace > 0.0f) {
        // This is the rotation times 4w: the identity has trace 3 and gives (0, 0, 0, 4). Near a
        // half turn w nears zero, so the other branches scale by x, y or z instead.
        scaled = {up.Z - forward.Y, forward.X - right.Z, right.Y - up.X, 1.0f + trace};
    } else if (right.X >= up.Y && right.X >= forward.Z) {
        scaled = {1.0f + right.X - up.Y - forward.Z, right.Y + up.X, forward.X + right.Z, up.Z - forward.Y};
    } else if (up.Y >= forward.Z) {
        scaled = {right.Y + up.X, 1.0f + up.Y - right.X - forward.Z, up.Z + forward.Y, forward.X - right.Z};
    } else {
        scaled = {forward.X + right.Z, up.Z + forward.Y, 1.0f + forward.Z - right.X - up.Y, right.Y - up.X};
    }
    return scaled.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // Rotating a vector assumes unit length, so the axes read below would be skewed without this.
    const Quaternion unit = Normalized();
    const Vector3 right = unit.Right();
    const Vector3 forward = unit.Forward();
    const float levelLength = forward.XZ().Length();
    const float pitch = PositiveAngle(Atan2Deg(-forward.Y, levelLength));
    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes it all.
    if (levelLength < GimbalLockCosine) return {pitch, PositiveAngle(Atan2Deg(-right.Z, right.X)), 0.0f};
    // Both arguments for roll carry the cosine of the pitch as a factor, which cancels while it is
    // clearly above zero; the branch above takes the rest.
    return {pitch, PositiveAngle(forward.Yaw()), PositiveAngle(Atan2Deg(right.Y, unit.Up().Y))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const float halfSine = XYZ().Length();
    // The sine is not negative, so the half angle is 0..180. A negative w gives a turn above 180.
    degrees = 2.0f * Atan2Deg(halfSine, W);
    axis = halfSine > ShortestAxis ? XYZ() / halfSine : Vector3::Right;
}

Quaternion Quaternion::Twist(Vector3 unitAxis) const {
    // Keeps the part of the axis that lies along `unitAxis`. If that part and w are both zero,
    // Normalized yields the identity.
    return FromParts(unitAxis * Vector3::Dot(XYZ(), unitAxis), W).Normalized();
}

float Quaternion::TwistAngle(Vector3 unitAxis) const {
    // Doubling can reach ±360, and DeltaAngle folds it back: 270 becomes -90.
    return DeltaAngle(0.0f, 2.0f * Atan2Deg(Vector3::Dot(XYZ(), unitAxis), W));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    if (a == b) return 0.0f;
    const Quaternion difference = a.Inverse() * b;
    // The absolute w picks the shorter of the two turns, and the arctangent stays precise for
    // small angles, where an arccosine does not.
    return 2.0f * Atan2Deg(difference.XYZ().Length(), std::abs(difference.W));
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
    // Flipping the sign of `to` keeps its rotation but blends the short way. SignOrOne gives 1 for
    // a dot product of zero, so `to` keeps its weight.
    return WeightedSum(from, 1.0f - t, to, t * SignOrOne(Dot(from, to))).Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = Dot(from, to);
    // Also needed for equal inputs: their arc is 0, both sine weights would vanish, and the result
    // would be the identity.
    if (std::abs(cosine) > NearlySameCosine) return LerpUnclamped(from, to, t);
    const float arc = std::acos(std::abs(cosine));
    // The usual division by sin(arc) is left to Normalized, as it scales both weights alike.
    return WeightedSum(from, std::sin((1.0f - t) * arc), to, std::sin(t * arc) * SignOrOne(cosine)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Angle and SlerpUnclamped both go the short way, so the quotient is the right share: 30 of 90
    // degrees is t = 1/3. The zero test prevents a division by zero when `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0.0f ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

}  // namespace OstrelKethra::Platform
