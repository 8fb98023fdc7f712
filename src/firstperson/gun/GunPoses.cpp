/*
 * Computes gun poses in camera space, with the eye at the origin and rotations about the grip.
 * HipOf and AdsOf give the two end poses, which RestPose blends by the aim share. TiltFor and
 * ClearOfEye then adjust a finished pose, and RootOf turns the result into the place of the gun's
 * root node, so it belongs last.
 */
#include "firstperson/gun/GunPoses.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "hands/hold/GripDefs.h"
#include "shared/combat/Attachments.h"
#include "shared/combat/GunSights.h"

namespace OstrelKethra::Client::GunPoses {
namespace {

constexpr float MinRelief = 0.15f;
constexpr float MaxRelief = 0.7f;
constexpr float MaxHalfWidthKept = 0.07f;

struct Tilt {
    Vector3 Offset;
    Vector3 Angles;  // Pitch, yaw and roll.
};

Tilt TiltRow(const WeaponRig& rig, bool handgun, bool baked) {
    switch (rig.Style) {
        case ReloadStyle::Magazine:
            if (handgun) return {{-0.08f, 0.07f, -0.04f}, {-10.0f, -20.0f, -15.0f}};
            // A baked clip uses a steeper roll than a hand-keyed one, but only for long guns with
            // magazines.
            if (baked) return {{-0.1f, 0.16f, 0.04f}, {-20.0f, -25.0f, -60.0f}};
            return {{-0.16f, 0.12f, -0.04f}, {-15.0f, -30.0f, -20.0f}};
        case ReloadStyle::Belt: return {{-0.2f, 0.12f, -0.06f}, {-15.0f, -30.0f, -20.0f}};
        case ReloadStyle::Breech: return {{-0.12f, 0.08f, 0.0f}, {-20.0f, -20.0f, -30.0f}};
        case ReloadStyle::Tube: return {{-0.08f, 0.06f, 0.06f}, {-5.0f, -20.0f, 30.0f}};
        case ReloadStyle::Rocket:
            if (rig.TwistTurns <= 0.0f) return {{-0.18f, 0.02f, 0.12f}, {-12.0f, -50.0f, -5.0f}};
            return {{-0.12f, -0.04f, -0.2f}, {-8.0f, -40.0f, -5.0f}};
        case ReloadStyle::Crossbow: return {{-0.17f, -0.02f, 0.1f}, {8.0f, -10.0f, 0.0f}};
    }
    // A style without a row gets no tilt at all.
    return {};
}

float Wrap360(float degrees) {
    // The remainder keeps the sign of its input, so -10 stays -10 here and becomes 350 below.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

Vector3 RootOf(const WeaponRig& rig, const Pose& pose) {
    // Chosen so that the grip, once turned with the gun, lands at the grip plus the pose's offset.
    // Without a turn the root sits at the pose's position.
    return rig.Grip + pose.Position - pose.Rotation * rig.Grip;
}

EulerPose HipOf(const WeaponRig& rig) {
    const Quaternion turn = Quaternion::Euler(GripDefs::HipTurn(rig.Id)) * Quaternion::Euler(rig.HipEuler);
    const Vector3 euler = turn.EulerAngles();
    return {rig.Hip + GripDefs::HipShift(rig.Id), {Wrap360(euler.X), Wrap360(euler.Y), Wrap360(euler.Z)}};
}

EulerPose HipOf(const WeaponRig& rig, const HandPoses::Entry* entry) {
    if (!entry) return HipOf(rig);
    return {entry->Hip.ItemPos, entry->Hip.ItemEuler};
}

float EyeReliefOf(const WeaponRig& rig, const HandPoses::Entry* entry) {
    if (!entry) return rig.EyeRelief;
    const Quaternion aimed = Quaternion::Euler(entry->Aim.ItemEuler);
    // This is the depth of the rear sight in front of the eye after the entry's aimed turn about
    // the grip.
    const float relief = entry->Aim.ItemPos.Z + rig.Grip.Z - (aimed * rig.Grip).Z + (aimed * rig.SightRear).Z;
    return std::clamp(relief, MinRelief, MaxRelief);
}

AimedPose AdsOf(const WeaponRig& rig, const HandPoses::Entry* entry, ItemId sight) {
    float relief = EyeReliefOf(rig, entry);
    // The offset cancels the rear sight's own position, which leaves the sight on the camera's
    // axis at the relief distance.
    if (sight == ItemId::None) return {{-rig.SightRear.X, -rig.SightRear.Y, relief - rig.SightRear.Z}, relief};
    const SightLine line = Attachments::Line(rig.Id, sight);
    // Only the difference between the two reliefs is added, so an entry's own distance survives.
    // With 0.35 from the entry, 0.25 for the sight and 0.3 for the rig, the result is 0.3.
    relief += line.EyeRelief - rig.EyeRelief;
    return {{-line.X, -line.RearY, relief - line.RearZ}, relief};
}

EulerPose AdsOf(const WeaponRig& rig) {
    return {{-rig.SightRear.X, -rig.SightRear.Y, rig.EyeRelief - rig.SightRear.Z}, Vector3::Zero};
}

Pose RestPose(const WeaponRig& rig, const HandPoses::Entry* entry, float aim) {
    const EulerPose hip = HipOf(rig, entry);
    const Vector3 aimed = AdsOf(rig, entry, ItemId::None).Position;
    const float share = Clamp01(aim);
    return {hip.Position + (aimed - hip.Position) * share,
            Quaternion::Slerp(Quaternion::Euler(hip.Euler), Quaternion::Identity, aim)};
}

void TiltFor(const WeaponRig& rig, bool handgun, float tilt, Pose& pose, bool baked) {
    Tilt row = TiltRow(rig, handgun, baked);
    // Each override replaces its half of the row independently of the other.
    if (TiltPosOverride) row.Offset = *TiltPosOverride;
    if (TiltRotOverride) row.Angles = *TiltRotOverride;
    pose.Position += row.Offset * tilt;
    // The tilt is applied on the right, so it turns about the gun's own axes, while the offset
    // above is along the camera's. A handgun with a magazine at tilt 0.5 pitches by -5, yaws by
    // -10 and rolls by -7.5 degrees.
    pose.Rotation = pose.Rotation * Quaternion::Euler(row.Angles * tilt);
}

Vector3 ClearOfEye(const Bounds& body, const WeaponRig& rig, const Pose& pose) {
    const Vector3 centre = body.Center;
    const Vector3 half = body.Extents;
    // A muzzle at exactly zero counts as not set, and the line then runs through the middle of the
    // body.
    const bool bore = rig.Muzzle != Vector3::Zero;
    const float x = bore ? rig.Muzzle.X : centre.X;
    const float y = bore ? rig.Muzzle.Y : centre.Y;
    const auto onBore = [&](float z) {
        return pose.Position + rig.Grip + pose.Rotation * (Vector3{x, y, z} - rig.Grip);
    };
    const Vector3 rear = onBore(centre.Z - half.Z);
    const Vector3 front = onBore(centre.Z + half.Z);
    // Wide bodies count as at most 0.07 to each side, so the clearance never exceeds 0.15.
    const float clearance = std::min(half.X, MaxHalfWidthKept) + EyeClearance;

    const Vector3 along = front - rear;
    const float lengthSq = along.LengthSq();
    // The point of the bore nearest the eye, kept between its ends. With the rear at Z -0.1 and
    // the front at 0.4 on the axis, the share is 0.05 / 0.25 = 0.2.
    const float share = lengthSq <= 1e-8f ? 0.0f : Clamp01(-Vector3::Dot(rear, along) / lengthSq);
    const Vector3 nearest = rear + along * share;
    const float distance = nearest.Length();
    if (distance >= clearance) return Vector3::Zero;

    const Vector3 direction = along.Length() <= 1e-5f ? Vector3::Zero : along.Normalized();
    // Dropping the part along the bore makes the push sideways only, so the gun does not slide
    // forwards or back.
    Vector3 across = nearest - direction * Vector3::Dot(nearest, direction);
    // A bore that passes through the eye has no sideways direction to normalize, so a fixed one is
    // used.
    if (across.LengthSq() < 1e-6f) across = {1.0f, -1.0f, 0.0f};
    return across.Normalized() * (clearance - distance);
}

}  // namespace OstrelKethra::Client::GunPoses
