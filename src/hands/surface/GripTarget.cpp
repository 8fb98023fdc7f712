#include "hands/surface/GripTarget.h"

#include "hands/rig/HandRig.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SmallestScale = 1e-5f;

}  // namespace

float GripCapsule::Distance(Vector3 point) const {
    const Vector3 axis = B - A;
    const float along = Clamp01(Vector3::Dot(point - A, axis) / Max(axis.LengthSq(), 1e-10f));
    return Vector3::Distance(point, A + axis * along) - Radius;
}

void GripTarget::BlockWith(const HandRig& otherHand) {
    for (int joint = 0; joint < HandRig::Count; ++joint) Capsules.push_back(GripCapsule::Of(otherHand, joint));
}

void GripTarget::Refresh() {
    if (!Space) return;
    _toLocal = Space->WorldToLocal();
    _toWorld = Space->LocalToWorld();
    _scale = Max(Space->LossyScale().X, SmallestScale);
    _placed = true;
}

GripTarget GripTarget::Snapshot() {
    GripTarget copy;
    SnapshotInto(copy);
    return copy;
}

void GripTarget::SnapshotInto(GripTarget& copy) {
    Refresh();
    copy.Surface = Surface;
    copy.Space = {};
    copy.Capsules.assign(Capsules.begin(), Capsules.end());
    copy._toLocal = _toLocal;
    copy._toWorld = _toWorld;
    copy._scale = _scale;
    copy._placed = Placed();
}

float GripTarget::Distance(Vector3 point, float range) const {
    return NearerCapsule(point, Placed() ? Min(range, Surface->Fast(_toLocal.MultiplyPoint(point)) * _scale) : range);
}

float GripTarget::DistanceExact(Vector3 point, float range) const {
    return NearerCapsule(point, Min(range, SurfaceDistance(point, range).Distance));
}

GripSurfaceHit GripTarget::SurfaceDistance(Vector3 point, float range) const {
    if (!Placed()) return {range, point};
    const GripSurfaceHit local = Surface->Nearest(_toLocal.MultiplyPoint(point), range / _scale);
    return {local.Distance * _scale, _toWorld.MultiplyPoint(local.Closest),
            _toWorld.MultiplyVector(local.Normal).Normalized()};
}

float GripTarget::NearerCapsule(Vector3 point, float distance) const {
    for (const GripCapsule& capsule : Capsules) distance = Min(distance, capsule.Distance(point));
    return distance;
}

}  // namespace OstrelKethra::Client
