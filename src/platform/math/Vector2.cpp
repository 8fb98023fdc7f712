/*
 * Most of these lift the vector to a Vector3 with z = 0, so both types follow the same rules.
 */
#include "platform/math/Vector2.h"

#include "platform/math/Vector3.h"

namespace OstrelKethra::Platform {

Vector2 Vector2::Rotated(float degrees) const {
    return *this * CosDeg(degrees) + Perpendicular() * SinDeg(degrees);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return Vector3::MoveTowards({current, 0.0f}, {target, 0.0f}, maxStep).XY();
}

Vector2 Vector2::ClampLength(Vector2 v, float maxLength) {
    return Vector3::ClampLength({v, 0.0f}, maxLength).XY();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle({from, 0.0f}, {to, 0.0f});
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // SignOrOne keeps a half turn at 180; a plain sign would make it 0, as the cross product
    // vanishes there.
    return Angle(from, to) * SignOrOne(Cross(from, to));
}

}  // namespace OstrelKethra::Platform
