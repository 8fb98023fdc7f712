/*
 * Steers the hand that works the reload, blending the arm's target point and rotation towards the
 * clip's sampled goal, or the point alone towards the magazine when there is no clip or weapon
 * model. Clip anchors are worked out in the rig's space and reach the world through the holder.
 * The rocket's round is turned from the same progress, and its node and rest rotation are kept
 * between calls.
 */
#include "avatar/arms/ReloadHands.h"

#include <cmath>

#include "avatar/arms/HandFrame.h"
#include "weapons/WeaponModels.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vector3 PouchFromHips{-0.13f, -0.04f, 0.1f};  // At the belt, left of and in front of the hips.
constexpr float PouchBelowItem = 0.3f;
constexpr float MagDip = 0.08f;    // Metres the fallback hand goes below the magazine.
constexpr float MagReach = 1.6f;   // How soon the fallback hand is all the way there.
constexpr float TwistFrom = 0.6f;  // The rocket's twist window, as shares of the reload.
constexpr float TwistTo = 0.8f;

// In the rig's space, where the holder's origin lies at the rig's grip: `Mag` is relative to the
// grip, while `Pouch` comes with the grip already added.
struct RigAnchors {
    const WeaponRig& Rig;
    Vector3 Mag;
    Vector3 Pouch;
    float Slide;

    Vector3 At(ReloadClip::At anchor) const {
        switch (anchor) {
            case ReloadClip::At::Mag: return Rig.Grip + Mag;
            case ReloadClip::At::Pouch: return Pouch;
            case ReloadClip::At::Slide: {
                // A rear sight at the origin counts as unset, and the slide then starts from the
                // ejection point.
                const Vector3 start = Rig.SightRear.LengthSq() < 1e-10f ? Rig.Eject : Rig.SightRear;
                return start + Rig.SlideTravel * Slide;
            }
            case ReloadClip::At::Cover: return Rig.Hinge;
            case ReloadClip::At::Port: return Rig.Eject;
            case ReloadClip::At::Muzzle: return Rig.Muzzle;
            default: return Rig.Support;
        }
    }
};

}  // namespace

float ReloadHands::ReloadTilt(const HoldState& st) {
    const float r = Clamp01(st.Reload);
    if (!st.Clip || st.Clip->Tilt.Empty()) return std::sin(Pi * r);
    return st.Clip->Tilt.At(r);
}

Vector3 ReloadHands::PouchInRig(const HoldState& st, const Node& holder, Vector3 rigGrip) const {
    const Vector3 pouch = _bones.Hips ? _bones.Hips->Position() + st.Yaw * (PouchFromHips * st.Scale)
                                      : holder.Position() + Vector3::Down * PouchBelowItem;
    return holder.InverseTransformPoint(pouch) + rigGrip;
}

std::optional<ClipGoal> ReloadHands::ClipHand(const HoldState& st, const HoldSpec& spec, Node& holder,
                                              const std::vector<ReloadClip::Key>& keys) const {
    if (!st.Clip || !WeaponModels::Has(spec.Item)) return std::nullopt;
    const WeaponRig& rig = WeaponModels::Get(spec.Item).Rig;
    const float r = Clamp01(st.Reload);
    const RigAnchors anchors{rig, spec.Mag, PouchInRig(st, holder, rig.Grip),
                             st.Clip->Slide.Empty() ? 0.0f : st.Clip->Slide.At(r)};
    const HandTarget goal = ReloadClip::Sample(keys, r, [&anchors](ReloadClip::At at) { return anchors.At(at); });
    // With next to no weight there is no goal, so ReloadHand leaves its point and rotation
    // untouched.
    if (goal.Weight <= 0.001f) return std::nullopt;

    const Quaternion turn = holder.Rotation();
    const Vector3 forward = turn * (goal.Rot * Vector3::Forward);
    const Vector3 up = turn * (goal.Rot * Vector3::Up);
    return ClipGoal{holder.TransformPoint(goal.Pos - rig.Grip), HandFrame::Basis(forward, -up), goal.Weight, goal.Curl};
}

float ReloadHands::ReloadHand(const HoldState& st, const HoldSpec& spec, Node& holder, Vector3& point,
                              Quaternion& rotation) {
    const float r = Clamp01(st.Reload);
    if (!WeaponModels::Has(spec.Item) || !st.Clip) {
        const float bump = std::sin(Pi * r);
        const Vector3 mag = holder.TransformPoint(spec.Mag) + holder.Up() * (-MagDip * bump);
        // The weight reaches 1 at a bump of 0.625, when `r` is about 0.21, and drops below 1 again
        // near 0.79.
        point = Vector3::Lerp(point, mag, MagReach * bump);
        return -1.0f;
    }
    const auto& keys = spec.LeftMain ? st.Clip->Right : st.Clip->Left;
    std::optional<ClipGoal> goal = ClipHand(st, spec, holder, keys);
    if (!goal) return -1.0f;

    const WeaponRig& rig = WeaponModels::Get(spec.Item).Rig;
    if (rig.Style == ReloadStyle::Rocket && r > TwistFrom && r < TwistTo && rig.TwistTurns > 0.0f) {
        const float u = (r - TwistFrom) / (TwistTo - TwistFrom);
        // Three full waves over the window, zero at both ends, so the hand enters and leaves the
        // twist without a jump.
        goal->Rot = Quaternion::AngleAxis(RocketWiggle * std::sin(6.0f * Pi * u), holder.Forward()) * goal->Rot;
        TwistRound(holder, u);
    }
    point = Vector3::Lerp(point, goal->Pos, goal->Weight);
    rotation = Quaternion::Slerp(rotation, goal->Rot, goal->Weight);
    return goal->Curl;
}

void ReloadHands::TwistRound(Node& holder, float u) {
    // A failed search is remembered too, so the tree is searched again only for another holder.
    // The rest rotation is read before the first twist; read later, the turns would add up.
    if (!_roundLooked || _roundOf.Get() != &holder) {
        _roundOf = &holder;
        _roundLooked = true;
        _round = holder.FindDeep("Part_Round");
        if (_round) _roundBase = _round->LocalRotation();
    }
    Node* round = _round;
    if (!round) return;
    // Three turns with a rest after each: `u` = 0.25 gives 1, 0.4 gives 1.4 and 0.5 gives 2. Each
    // turn fills one half-wave of the hand's wiggle, and the rest fills the next.
    const float steps = Clamp01(6.0f * u) + Clamp01(6.0f * u - 2.0f) + Clamp01(6.0f * u - 4.0f);
    round->SetLocalRotation(_roundBase * Quaternion::Euler(0.0f, 0.0f, RoundTurnDegrees * steps));
}

}  // namespace OstrelKethra::Client
