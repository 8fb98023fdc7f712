#include "hands/surface/GripTarget.h"

#include "hands/rig/HandRig.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SmallestScale = 1e-5f;
// Of a capsule's ball, squared: far more than the rounding of a capsule's distance.
constexpr float BallMargin = 1.0001f;

}  // namespace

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
    return NearerCapsule(point, ItemDistance(point, range));
}

float GripTarget::ItemDistance(Vector3 point, float range) const {
    return Placed() ? Min(range, Surface->Fast(_toLocal.MultiplyPoint(point)) * _scale) : range;
}

float GripTarget::ItemReach(float range) const {
    return Placed() ? Min(range, DistanceLattice::FieldRange * _scale) : range;
}

GripCapsule GripTarget::InItem(const GripCapsule& world) const {
    return {_toLocal.MultiplyPoint(world.A), _toLocal.MultiplyPoint(world.B), world.Radius / _scale};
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

NearbyTarget::NearbyTarget(const GripTarget& target, Vector3 a, Vector3 b, float reach, float range)
    : _target(target), _range(range) {
    const Vector3 centre = Vector3::Lerp(a, b, 0.5f);
    const float radius = Vector3::Distance(a, b) * 0.5f + reach;
    // A capsule no nearer than the item can be at its farthest changes no distance.
    const float capsuleRange = target.ItemReach(range);
    for (const GripCapsule& capsule : target.Capsules) {
        // No point within the radius can be nearer to this capsule than its distance from the centre less the radius.
        if (capsule.Distance(centre) - radius >= capsuleRange) continue;
        if (_count == MostNear) {
            _all = true;
            return;
        }
        _near[_count++] = {&capsule, Vector3::Lerp(capsule.A, capsule.B, 0.5f),
                           Vector3::Distance(capsule.A, capsule.B) * 0.5f + capsule.Radius};
    }
}

float NearbyTarget::Distance(Vector3 point) const {
    if (_all) return _target.Distance(point, _range);
    float distance = _target.ItemDistance(point, _range);
    for (std::size_t i = 0; i < _count; ++i) {
        const Near& near = _near[i];
        // No part of a capsule is nearer than its ball's surface. Where even that lies clearly beyond the nearest so
        // far, the capsule cannot change the distance, and its own is not worked out.
        const float ballReach = distance + near.Reach;
        if (ballReach > 0.0f && Vector3::DistanceSq(point, near.Middle) > Square(ballReach) * BallMargin) continue;
        distance = Min(distance, near.Capsule->Distance(point));
    }
    return distance;
}

}  // namespace OstrelKethra::Client
