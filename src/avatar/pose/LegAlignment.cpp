#include "avatar/pose/LegAlignment.h"

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/FeetOnGround.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float CrossMargin = 0.06f;  // Metres each foot keeps to its own side of the hips, for a 1.8 m body.

}  // namespace

void LegAlignment::AlignLegs(bool pitch) {
    const AvatarRig& rig = _avatar.Rig();
    if (!(rig.ThighL && rig.ThighR && rig.ShinL && rig.ShinR && rig.FootL && rig.FootR)) return;
    Vector3 fwd = _avatar.Model()->Forward().Flat();
    if (fwd.LengthSq() < 0.000001f) return;
    fwd = fwd.Normalized();

    const AvatarMotion& motion = _avatar.Motion();
    const Vector3 travel = motion.Vel.Flat();
    const float speed = travel.Length();
    // The legs keep to the way the lower body faces: it has already turned towards the travel as far as it should, the
    // rifle's walker too, so turning them further would point the knees off the hips.
    const float side =
        speed > 0.5f ? std::abs(Vector3::Dot(travel.Normalized(), Vector3::Cross(Vector3::Up, fwd))) : 0.0f;
    if (pitch && CrossFix && side < 0.5f && rig.Hips && !motion.Crouched) CrossFixLegs(fwd);

    const float rootHeight = _avatar.Model()->Position().Y;
    float groundL = rootHeight, groundR = rootHeight;
    const float slopeL = SlopeUnder(rig.FootL, rig.ToeL, groundL);
    const float slopeR = SlopeUnder(rig.FootR, rig.ToeR, groundR);
    const FeetOnGround& feet = _avatar.Feet();
    const bool pitched = pitch && FootPitchFix;
    const float kneeTol = KneeTolerance + side * KneeSideExtra;
    const float footTol = FootTolerance + side * FootSideExtra;
    AlignLeg({rig.ThighL, rig.ShinL, rig.FootL, rig.ToeL},
             {fwd, fwd, kneeTol, footTol, pitched ? slopeL + feet.ToePitchL : NaN,
              ToeGround(rig.FootL, rig.ToeL, groundL, slopeL) + feet.ToeHeightL, Front(rig.FootL, fwd)});
    AlignLeg({rig.ThighR, rig.ShinR, rig.FootR, rig.ToeR},
             {fwd, fwd, kneeTol, footTol, pitched ? slopeR + feet.ToePitchR : NaN,
              ToeGround(rig.FootR, rig.ToeR, groundR, slopeR) + feet.ToeHeightR, Front(rig.FootR, fwd)});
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
    ground = FeetOnGround::Ground(*world, foot->Position(), rootHeight, normal) + rootHeight;
    const Vector3 along = (toe->Position() - foot->Position()).Flat();
    if (along.LengthSq() < 0.000001f || normal.Y < 0.3f) return 0.0f;
    return std::atan(-Vector3::Dot(normal, along.Normalized()) / normal.Y) * RadToDeg;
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
