/*
 * Builds and measures boxes rounded by a radius; a capsule is one whose inner box has only a
 * length.
 */
#include "hands/hold/GripShape.h"

#include "platform/scene/Node.h"

namespace OstrelKethra::Client {

GripShape GripShape::Box(Vector3 center, Vector3 axis, Vector3 forward, Vector3 outerHalf, float round) {
    axis = axis.Normalized();
    forward = Vector3::ProjectOnPlane(forward, axis);
    if (forward.LengthSq() < 1e-6f) forward = Vector3::Cross(Vector3::Right, axis);
    // A rounding larger than the thinnest half size would turn the inner box negative.
    round = Min(round, outerHalf.MinComponent());
    return {true, center, Quaternion::LookRotation(forward.Normalized(), axis), outerHalf - Vector3::Uniform(round),
            round};
}

GripShape GripShape::Capsule(Vector3 center, Vector3 axis, float radius, float halfLength) {
    axis = axis.Normalized();
    return {true, center, Quaternion::LookRotation(-axis.AnyPerpendicular(), axis), {0.0f, halfLength, 0.0f}, radius};
}

float GripShape::Distance(Vector3 point) const {
    // With a half width of 0.01 and a rounding of 0.006, a point 0.02 out along x is 0.01 beyond
    // the inner box, and so 0.004 off the surface.
    const Vector3 beyond = (Rot.Inverse() * (point - Center)).Abs() - Half;
    return Vector3::Max(beyond, Vector3::Zero).Length() + Min(beyond.MaxComponent(), 0.0f) - Round;
}

GripShape GripShape::ToWorld(const Node* space) const {
    if (!Valid || !space) return *this;
    // Half and Round take the x scale alone, which presumes a node scaled evenly.
    const float scale = space->LossyScale().X;
    return {true, space->TransformPoint(Center), space->Rotation() * Rot, Half * scale, Round * scale};
}

GripShape GripShape::Grown(float by) const {
    return {Valid, Center, Rot, Half, Round + by};
}

}  // namespace OstrelKethra::Client
