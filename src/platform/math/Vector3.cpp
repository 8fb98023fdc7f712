/*
 * Implements the vector operations that turn, step, project and measure angles. SlerpUnclamped and
 * RotateTowards split a vector into a unit direction and a length, change the two separately and
 * multiply them together again. Both measure the turn with PreciseAngle and make it with
 * TurnedTowards, and both fall back to straight-line movement when either vector is too short to
 * have a direction. No state is kept here, so SmoothDamp's caller holds the velocity between
 * calls.
 */
#include "platform/math/Vector3.h"

#include <limits>

#include "platform/math/Quaternion.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float SmallestLengthProduct = 1e-15f;

// The unit vector `from`, turned towards the unit vector `to`.
Vector3 TurnedTowards(Vector3 from, Vector3 to, float degrees) {
    // Parallel and opposite vectors have no usable cross product, so a perpendicular of `from`
    // serves as the axis; a half turn then goes round by an arbitrary side.
    const Vector3 axis = Vector3::Cross(from, to).NormalizedOr(from.AnyPerpendicular());
    return Quaternion::AngleAxis(degrees, axis) * from;
}

// Unlike the arc cosine, this stays accurate for nearly parallel vectors.
float PreciseAngle(Vector3 a, Vector3 b) {
    return Atan2Deg(Vector3::Cross(a, b).Length(), Vector3::Dot(a, b));
}

}  // namespace

Vector3 Vector3::AnyPerpendicular() const {
    const Vector3 unit = NormalizedOr(Forward);
    // Up is used only while |Y| is below 0.9, so the cross product is at least sqrt(1 - 0.81),
    // about 0.44, long and can be normalized.
    return Cross(std::abs(unit.Y) < 0.9f ? Up : Right, unit).Normalized();
}

Vector3 Vector3::SlerpUnclamped(Vector3 from, Vector3 to, float t) {
    const float fromLength = from.Length();
    const float toLength = to.Length();
    if (fromLength <= ShortestDirection || toLength <= ShortestDirection) return LerpUnclamped(from, to, t);
    const Vector3 direction = TurnedTowards(from / fromLength, to / toLength, PreciseAngle(from, to) * t);
    return direction * Platform::LerpUnclamped(fromLength, toLength, t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = Platform::SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, dt);
    }
    return current;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const Vector3 gap = target - current;
    const float distance = gap.Length();
    // Returning the target itself avoids overshoot; the zero test also keeps a negative maxStep
    // from dividing by a zero gap.
    return distance <= maxStep || distance == 0.0f ? target : current + gap / distance * maxStep;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthStep) {
    const float length = current.Length();
    const float targetLength = target.Length();
    if (length <= ShortestDirection || targetLength <= ShortestDirection)
        return MoveTowards(current, target, maxLengthStep);
    const float degrees = OstrelKethra::Min(maxDegrees, PreciseAngle(current, target));
    return TurnedTowards(current / length, target / targetLength, degrees) *
           Platform::MoveTowards(length, targetLength, maxLengthStep);
}

Vector3 Vector3::ClampLength(Vector3 v, float maxLength) {
    return v.LengthSq() > maxLength * maxLength ? v / v.Length() * maxLength : v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 axis) {
    const float lengthSquared = axis.LengthSq();
    return lengthSquared < std::numeric_limits<float>::min() ? Zero : axis * Dot(v, axis) / lengthSquared;
}

Vector3 Vector3::ClosestPointOnSegment(Vector3 point, Vector3 start, Vector3 end) {
    const float lengthSquared = DistanceSq(start, end);
    // The fraction is clamped by Lerp, so a point beyond either end gives that end; a segment of
    // no length gives its start.
    return lengthSquared > 0.0f ? Lerp(start, end, Dot(point - start, end - start) / lengthSquared) : start;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    // The normal comes first because the tangent is flattened against its unit form.
    normal = normal.NormalizedOr(Right);
    tangent = ProjectOnPlane(tangent, normal).NormalizedOr(normal.AnyPerpendicular());
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float lengthProduct = std::sqrt(from.LengthSq() * to.LengthSq());
    return lengthProduct < SmallestLengthProduct ? 0.0f : AcosDeg(Dot(from, to) / lengthProduct);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // From Forward to Right about Up, the cross product is Up, so the angle is +90.
    return Angle(from, to) * SignOrOne(Dot(axis, Cross(from, to)));
}

}  // namespace OstrelKethra::Platform
