#include "avatar/pose/LyingItem.h"

#include "platform/math/Scalar.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {

namespace {

constexpr float ProbeAbove = 0.6f;   // Metres over the fist that the ground is looked for from.
constexpr float FistRadius = 0.05f;  // Metres: the circle round the fist within which a rock holds the item up.
constexpr float RockStep = 0.5f;     // Metres that a rock's top may stand over the probe and still be lain on.
constexpr float NoLength = 1e-6f;    // Square metres: a line along the ground too short to turn the item toward.
constexpr float EndOnShare = 0.2f;   // Of its length along the ground, below which an item points into it.

}  // namespace

void LyingItem::Keep(Node* held) {
    _held = held;
    if (!held) return;
    _position = held->LocalPosition();
    _rotation = held->LocalRotation();
}

Vector3 LyingItem::Length(const HoldSpec& spec) {
    const bool gun = spec.Class == HoldClass::LongGun || spec.Class == HoldClass::Handgun;
    return gun ? Vector3::Forward : spec.Axis;
}

void LyingItem::Lay(Node* held, const HoldSpec& spec, Vector3 hips, float share, const Shared::CollisionWorld* world) {
    if (!held || !held->Parent()) return;
    // An item taken while down has no place kept: it lies as it was first hung.
    if (_held.Get() != held) Keep(held);
    held->SetLocalPose(_position, _rotation);
    const Vector3 fist = held->Parent()->Position();
    Vector3 ground = Vector3::Up;
    if (world) {
        const Shared::SurfacePoint under = world->Ground(fist.X, fist.Z, fist.Y + ProbeAbove, FistRadius, RockStep);
        ground = Vector3{-under.Slope.X, 1.0f, -under.Slope.Z}.Normalized();
    }
    const Vector3 along = held->Rotation() * Length(spec);
    Vector3 flat = along - ground * Vector3::Dot(along, ground);
    // Pointing into the ground or up from it, the item falls outward from the body.
    if (flat.Length() < EndOnShare) flat = (fist - hips) - ground * Vector3::Dot(fist - hips, ground);
    if (flat.LengthSq() < NoLength) return;
    const Quaternion turn =
        Quaternion::Slerp(Quaternion::Identity, Quaternion::FromTo(along, flat.Normalized()), share);
    held->SetPose(fist + turn * (held->Position() - fist), turn * held->Rotation());
}

}  // namespace OstrelKethra::Client
