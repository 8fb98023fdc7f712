#include "avatar/pose/LegAlignment.h"

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/FeetOnGround.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float CrossMargin = 0.06f;  // Metres each foot keeps to its own side of the hips, for a 1.8 m body.

}  // namespace

std::optional<LegAlignment::Facing> LegAlignment::FacingNow() const {
    const Vector3 fwd = _avatar.Model()->Forward().Flat();
    if (fwd.LengthSq() < 0.000001f) return std::nullopt;
    // The legs keep to the way the lower body faces: it has already turned towards the travel as far as it should, the
    // rifle's walker too, so turning them further would point the knees off the hips.
    const Vector3 travel = _avatar.Motion().Vel.Flat();
    const float speed = travel.Length();
    const Vector3 right = Vector3::Cross(Vector3::Up, fwd.Normalized());
    const float side = speed > 0.5f ? std::abs(Vector3::Dot(travel.Normalized(), right)) : 0.0f;
    const FeetYaw& feet = _avatar.Facing();
    if (feet.Flicking()) return Facing{fwd.Normalized(), side, feet.SidestepBeforeFlick()};
    // Walking from back-right to back-left, the way of travel read as aside of the hips for a moment as they swung
    // past the aim, and a foot crossed its line by up to 10 cm.
    return Facing{fwd.Normalized(), side, side >= SidestepShare && feet.SidestepByKeys()};
}

LegAlignment::Way LegAlignment::WayOf(bool left, const Facing& facing, bool pitch) const {
    const AvatarRig& rig = _avatar.Rig();
    const FeetOnGround& feet = _avatar.Feet();
    const Node* foot = left ? rig.FootL.Get() : rig.FootR.Get();
    const Node* toe = left ? rig.ToeL.Get() : rig.ToeR.Get();
    float ground = _avatar.Model()->Position().Y;
    const float slope = SlopeUnder(foot, toe, ground);
    const float restPitch = left ? feet.ToePitchL : feet.ToePitchR;
    const float restToe = left ? feet.ToeHeightL : feet.ToeHeightR;
    return {facing.Fwd,
            facing.Fwd,
            KneeTolerance + facing.Side * KneeSideExtra,
            FootTolerance + facing.Side * FootSideExtra,
            pitch && FootPitchFix ? slope + restPitch : NaN,
            ToeGround(foot, toe, ground, slope) + restToe,
            Front(foot, facing.Fwd),
            slope};
}

void LegAlignment::AlignLegs(bool pitch) {
    const AvatarRig& rig = _avatar.Rig();
    if (!(rig.ThighL && rig.ThighR && rig.ShinL && rig.ShinR && rig.FootL && rig.FootR)) return;
    const std::optional<Facing> facing = FacingNow();
    if (!facing) return;
    if (pitch && CrossFix && !facing->Sidestep && rig.Hips && !_avatar.Motion().Crouched) CrossFixLegs(facing->Fwd);
    AlignLeg({rig.ThighL, rig.ShinL, rig.FootL, rig.ToeL}, WayOf(true, *facing, pitch));
    AlignLeg({rig.ThighR, rig.ShinR, rig.FootR, rig.ToeR}, WayOf(false, *facing, pitch));
}

void LegAlignment::KneesTowardWalk() const {
    const AvatarRig& rig = _avatar.Rig();
    if (!KneeFix || !(rig.ThighL && rig.ThighR && rig.ShinL && rig.ShinR && rig.FootL && rig.FootR)) return;
    const std::optional<Facing> facing = FacingNow();
    if (!facing) return;
    KneeTowardWalk({rig.ThighL, rig.ShinL, rig.FootL, rig.ToeL}, WayOf(true, *facing, true));
    KneeTowardWalk({rig.ThighR, rig.ShinR, rig.FootR, rig.ToeR}, WayOf(false, *facing, true));
}

void LegAlignment::CrossFixLegs(Vector3 fwd) const {
    const AvatarRig& rig = _avatar.Rig();
    const Vector3 right = Vector3::Cross(Vector3::Up, fwd);
    const float margin = CrossMargin * _avatar.Scale();
    const auto keepSide = [&](Node* thigh, Node* foot, float sign) {
        const float out = sign * Vector3::Dot(foot->Position() - rig.Hips->Position(), right);
        const Vector3 leg = foot->Position() - thigh->Position();
        if (out >= margin || leg.LengthSq() < 0.0001f) return;
        thigh->Rotate(Quaternion::FromTo(leg, leg + right * (sign * (margin - out))));
    };
    keepSide(rig.ThighL, rig.FootL, -1.0f);
    keepSide(rig.ThighR, rig.FootR, 1.0f);
}

float LegAlignment::SlopeUnder(const Node* foot, const Node* toe, float& ground) const {
    const float rootHeight = _avatar.Model()->Position().Y;
    ground = rootHeight;
    const Shared::CollisionWorld* world = _avatar.World();
    if (!foot || !toe || !world) return 0.0f;
    Vector3 normal;
    ground = _avatar.Feet().GroundUnder(foot->Position(), normal) + rootHeight;
    return FeetOnGround::RiseAlong(normal, toe->Position() - foot->Position());
}

// A toe lies some way ahead of its foot, and on a hillside the ground under it lies higher or lower than under the
// foot: read from the ground under the foot alone, a foot lying on a steep slope counts as lifted uphill and as sunk
// downhill.
float LegAlignment::ToeGround(const Node* foot, const Node* toe, float ground, float slope) {
    if (!foot || !toe) return ground;
    return ground + std::tan(slope * DegToRad) * (toe->Position() - foot->Position()).Flat().Length();
}

float LegAlignment::Front(const Node* foot, Vector3 fwd) const {
    const Node* hips = _avatar.Rig().Hips;
    if (!hips || !foot) return 0.0f;
    return Clamp01((Vector3::Dot(foot->Position() - hips->Position(), fwd) - 0.08f) / 0.15f);
}

}  // namespace OstrelKethra::Client
