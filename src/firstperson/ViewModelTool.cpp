// The tool path of the per-frame animation: everything held that is not a gun (tools, rocks, bows, throwables, food
// and the bare hands) is moved by the view model itself, from the keyed hold, the swing and the baked clips.
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/poses/HandPoses.h"
#include "meshes/motion/Ease.h"
#include "platform/render/Camera.h"
#include "shared/combat/Explosives.h"
#include "shared/world/view/ViewMotion.h"
#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {

// What the tool's ramps leave for this frame, read by every later step of it.
struct ViewModel::ToolShares {
    bool SwingByClip = false;
    bool UseByClip = false;
    bool DrawByClip = false;
    float Lowered = 0.0f;   // Of the lowering, less what a baked draw takes over.
    float BareDown = 0.0f;  // How far the bare hands have sunk out of view, eased.
    float Aim = 0.0f;       // 0 for an item that cannot aim.
};

namespace {

constexpr float ReloadRampSeconds = 0.7f;
constexpr float KeyedUseSeconds = 0.85f;
constexpr float BareRaiseSeconds = 0.09f;
constexpr float BareLowerSeconds = 0.32f;
constexpr float PhaseWrap = 400.0f * Pi;
// A blow takes the arm out of the sprint's carry at once and lets it sink back slowly after.
constexpr float BlowTakesCarrySeconds = 0.08f;
constexpr float CarryReturnSeconds = 0.3f;

// Euler degrees that the pivot leans on top of the keyed pose: up for a use and a reload, down when lowered, sprinting
// or landing, and away from a wall in front. `still` is 1 at the hip and 0 with the sights raised.
Vector3 PivotLean(const ViewModelMotion& motion, float still, float lowered, float crouch, float useLift,
                  float recoil) {
    return {-12.0f * useLift + 6.0f * recoil + still * (40.0f * lowered + 14.0f * motion.Sprint + 7.0f * motion.Land) -
                32.0f * motion.Wall,
            -18.0f * useLift - still * 20.0f * motion.Sprint - 8.0f * motion.Wall,
            22.0f * useLift + 14.0f * recoil + still * 16.0f * motion.Sprint + 4.0f * crouch + 6.0f * motion.Wall};
}

// What the act of the held item adds to the keyed pose, from the swing's wind-up and strike.
struct ActOffsets {
    Vector3 Off;
    Vector3 PivotE;
    Vector3 WristE;
    Vector3 LeftPos;
};

ActOffsets OffsetsFor(ViewPoses::Act act, bool byClip, bool leftPunching, float wind, float strike) {
    using enum ViewPoses::Act;
    const float s = strike;
    const float w = wind;
    switch (act) {
        case Use: return {{-0.02f * s, 0.02f * s, 0.02f * s}, {}, {}, {}};
        case Throw:
            if (byClip) return {};
            return {{0.05f * w - 0.06f * s, 0.08f * w + 0.02f * s, 0.18f * s - 0.06f * w},
                    {40.0f * s - 55.0f * w, 10.0f * w - 10.0f * s, 0.0f},
                    {},
                    {}};
        case Punch:
            if (leftPunching)
                return {{0.0f, -0.01f * s, -0.03f * s},
                        {},
                        {},
                        {0.11f * s - 0.015f * w, 0.075f * s - 0.01f * w, 0.25f * s - 0.05f * w}};
            return {{0.015f * w - 0.11f * s, 0.075f * s - 0.01f * w, 0.25f * s - 0.05f * w},
                    {-6.0f * s, -8.0f * s, -10.0f * s},
                    {},
                    {0.0f, -0.01f * s, -0.03f * s}};
        default: return {};
    }
}

// The grip point and the item's rotation in the pivot's space, between the hip and the sights by `aim`: the item's own
// hand-pose entry when it has one, else the keyed pose.
Pose HoldOf(const ViewPoses::HoldPose& pose, const HandPoses::Entry* entry, float aim) {
    Vector3 hipGrip = pose.Grip;
    Quaternion hipRot = Quaternion::LookRotation(pose.Fwd, pose.Up);
    Vector3 aimGrip = pose.CanAim ? pose.AimGrip : hipGrip;
    Quaternion aimRot = pose.CanAim ? Quaternion::LookRotation(pose.AimFwd, pose.AimUp) : hipRot;
    if (entry) {
        hipGrip = entry->Hip.ItemPos;
        hipRot = Quaternion::Euler(entry->Hip.ItemEuler);
        if (pose.CanAim) {
            aimGrip = entry->Aim.ItemPos;
            aimRot = Quaternion::Euler(entry->Aim.ItemEuler);
        }
    }
    const float aimShare = Clamp01(aim);
    return {hipGrip + (aimGrip - hipGrip) * aimShare, Quaternion::Slerp(hipRot, aimRot, aim)};
}

}  // namespace

ViewModelMotion ViewModel::BlowOverSprint(float dt, const Motion& given) {
    const bool swinging = given.SwingT >= 0.0f;
    _blowOverSprint = MoveTowards(_blowOverSprint, swinging ? 1.0f : 0.0f,
                                  dt / (swinging ? BlowTakesCarrySeconds : CarryReturnSeconds));
    Motion motion = given;
    motion.Sprint *= 1.0f - _blowOverSprint;
    return motion;
}

void ViewModel::AnimateTool(float dt, const Motion& given) {
    // Running or standing, a blow is the same blow: the low, turned carry of a sprint would take it under the screen.
    const Motion motion = BlowOverSprint(dt, given);
    const ViewPoses::HoldPose& pose = *_pose;
    SetFovGlobal(false);

    const ToolShares shares = StepToolShares(dt, motion, pose);
    _look.Step(motion.Yaw, motion.Pitch, dt, 1.0f);
    PlaceRoot(dt, motion, shares.Aim, shares.Lowered, shares.BareDown);

    const HandPoses::Entry* entry = &pose == &ViewPoses::For(_itemId) ? HandPoses::Get(_itemId) : nullptr;
    const Pose held = HoldOf(pose, entry, shares.Aim);
    const Vector3 leftPos = PlaceTool(motion, pose, shares, held);
    RaiseForBowAndThrow(held.Rotation, shares.Aim);
    IdleItem(pose);
    KeepToolInView(motion, pose);
    _left->SetLocalPose(leftPos, Quaternion::Euler(30.0f * motion.Lower + 8.0f * motion.Sprint, 0.0f, 0.0f));
    PoseToolArms(motion, pose, shares, entry, held.Rotation);
}

ViewModel::ToolShares ViewModel::StepToolShares(float dt, const Motion& motion, const ViewPoses::HoldPose& pose) {
    const bool drinkClip = FpClip::Get("drink") != nullptr;
    if (UseFreeze >= 0.0f)
        _use = Clamp01(UseFreeze);
    else
        _use = std::min(1.0f, _use + dt / (drinkClip ? UseTime : KeyedUseSeconds));

    ToolShares shares;
    shares.SwingByClip = SwingsByClip(motion, pose);
    shares.UseByClip = _use < 1.0f && drinkClip;
    shares.DrawByClip = motion.Raising && ClipMotion::DrawsByClip(pose);
    shares.Lowered = shares.DrawByClip ? motion.Lower * DrawLowerShare : motion.Lower;

    _reload = std::min(1.0f, _reload + dt / ReloadRampSeconds);
    _crouch = MoveTowards(_crouch, motion.Crouch, 4.0f * dt);

    const bool bare = &pose == &ViewPoses::Bare();
    const bool bareWanted =
        !bare || motion.SwingT >= 0.0f || motion.Swim > 0.01f || BareHandsShown || Interact || IdleBareUp();
    const float bareTarget = bareWanted ? 1.0f : 0.0f;
    _bareUp = MoveTowards(_bareUp, bareTarget, dt / (bareWanted ? BareRaiseSeconds : BareLowerSeconds));
    shares.BareDown = bare ? Ease::InOutSine(1.0f - _bareUp) : 0.0f;
    shares.Aim = pose.CanAim ? motion.Aim : 0.0f;
    return shares;
}

Vector3 ViewModel::PlaceTool(const Motion& motion, const ViewPoses::HoldPose& pose, const ToolShares& shares,
                             const Pose& held) {
    const float useLift = _use < 1.0f && !shares.UseByClip ? std::sin(Pi * Ease::InOutSine(_use)) : 0.0f;
    const float recoil = _reload < 1.0f ? std::sin(Pi * Clamp01((_reload - 0.25f) / 0.75f)) : 0.0f;
    const float still = 1.0f - shares.Aim;
    const Vector3 lean = PivotLean(motion, still, shares.Lowered, _crouch, useLift, recoil);

    SwingPoses::Weights weights;
    const SwingPoses::Key key = motion.SwingT >= 0.0f
                                    ? SwingPoses::Evaluate(SwingToContact(motion, pose, held, lean), motion.SwingT,
                                                           motion.Windup, motion.SwingLength, motion.Connected, weights)
                                    : SwingPoses::Key::Rest;
    const float wind = weights.Wind;
    const float strike = weights.Strike;
    if (_real) _real->Tighten = pose.Act == ViewPoses::Act::Punch ? 0.0f : Clamp01(std::max(strike, 0.35f * wind));

    ActOffsets act = OffsetsFor(pose.Act, shares.SwingByClip, _leftPunching, wind, strike);
    const bool keyed = pose.Act != ViewPoses::Act::Use && pose.Act != ViewPoses::Act::Throw &&
                       pose.Act != ViewPoses::Act::Punch && !shares.SwingByClip;
    if (keyed) act = {key.Off, key.Pivot, key.Wrist, {}};

    const Quaternion pivotRot = Quaternion::Euler(act.PivotE + lean);
    _pivot->SetLocalPose(pose.Pivot, pivotRot);

    const Vector3 offset{act.Off.X - 0.13f * useLift + 0.01f * recoil,
                         act.Off.Y + 0.09f * useLift + 0.012f * motion.Kick - 0.055f * recoil,
                         act.Off.Z - 0.09f * useLift - 0.02f * recoil - 0.065f * motion.Kick};
    const Quaternion wristTurn = Quaternion::Euler(act.WristE.X - 14.0f * motion.Kick, act.WristE.Y, act.WristE.Z);
    const Quaternion itemRot = held.Rotation;
    _wrist->SetLocalPose(offset + held.Position - pose.Pivot, wristTurn);
    _item->SetLocalPose(-(itemRot * pose.Right.Point), itemRot);

    if (std::optional<Pose> clipped =
            ClipPose(motion, pose, shares.SwingByClip, shares.UseByClip, shares.DrawByClip, held)) {
        clipped->Position.Z = std::max(clipped->Position.Z, ClipMinDepth);
        const Quaternion unpivot = pivotRot.Inverse();
        _wrist->SetLocalPose(unpivot * (clipped->Position - pose.Pivot) + offset,
                             unpivot * clipped->Rotation * itemRot.Inverse() * wristTurn);
    }
    return act.LeftPos;
}

void ViewModel::RaiseForBowAndThrow(Quaternion itemRot, float aim) {
    if (BowDraw > 0.0f) {
        const float draw = Ease::InOutSine(Clamp01(BowDraw));
        _wrist->SetLocalPosition(_wrist->LocalPosition() + Vector3{-0.025f * draw, 0.035f * draw, -0.27f * draw});
        _item->SetLocalPosition(_item->LocalPosition() + itemRot * Vector3::Forward * (Clamp01(BowDraw) * 0.42f));
    }
    if (_itemId == ItemId::Bow) BowAim(aim);

    if (ThrowRaise > 0.0f) {
        const float t = Ease::InOutSine(Clamp01(ThrowRaise));
        const Vector3 lift = Explosives::Is(_itemId) ? Vector3{0.02f, 0.1f, -0.1f} : Vector3{0.03f, 0.2f, -0.2f};
        _wrist->SetLocalPose(_wrist->LocalPosition() + lift * t,
                             _wrist->LocalRotation() * Quaternion::Euler(-6.0f * t, -4.0f * t, 0.0f));
    }
}

void ViewModel::KeepToolInView(const Motion& motion, const ViewPoses::HoldPose& pose) {
    // Only a blow and a sprint are kept in view: a switch lowers the item out of sight on purpose, eating takes it to
    // the mouth below the screen, and an interaction takes the hands elsewhere.
    const float swingOrSprint = motion.SwingT >= 0.0f ? 1.0f : Clamp01(motion.Sprint);
    const float raised = 1.0f - Clamp01(motion.Lower);
    if (!pose.NoHands && !Interact) {
        KeepItemInView(swingOrSprint * raised);
        KeepHandInView(Clamp01(motion.Sprint) * raised);
    }
}

void ViewModel::PoseToolArms(const Motion& motion, const ViewPoses::HoldPose& pose, const ToolShares& shares,
                             const HandPoses::Entry* entry, Quaternion itemRot) {
    if (pose.NoHands) {
        KeepGripOffScreen();
        if (!ToolHands && !Interact) return;
    }
    if (_real && (_armR.Shown || _armL.Shown)) {
        const bool active = shares.BareDown < 0.999f || Interact;
        if (_real->GetNode()->ActiveSelf() != active) _real->GetNode()->SetActive(active);
    }
    OverrideHands(entry, shares.Aim, false);
    if (_itemId == ItemId::Bow) {
        BowHandOnString();
        QuiverReach();
    }
    FollowForearm(_armR, itemRot);
    if (pose.Left) FollowForearm(_armL, itemRot);

    if (motion.Swim > 0.01f && _real && _real->GetNode()->ActiveInHierarchy()) {
        SwimArms(motion);
        return;
    }
    ClipElbowHints(false, shares.Aim);
    PoseRealArms();
}

void ViewModel::PlaceRoot(float dt, const Motion& motion, float aim, float lowered, float bareDown) {
    const Node* eyeNode = _cam ? _cam->GetNode() : GetNode();
    const Vector3 eye = eyeNode->Position();
    if (dt > 0.0f && _hasEye) {
        const float moved = Vector3{eye.X - _lastEye.X, 0.0f, eye.Z - _lastEye.Z}.Length();
        if (moved < 2.0f) _speed = ViewMotion::Damp(_speed, moved / dt, 10.0f, dt);
    }
    _lastEye = eye;
    _hasEye = true;
    if (motion.BobAmount > 0.01f) {
        _stepPhase += _speed * dt / ViewMotion::Stride(_speed) * Pi;
        if (_stepPhase > PhaseWrap) _stepPhase -= PhaseWrap;
    }

    const float sway = 1.0f - 0.85f * aim;
    const float swayX = _look.Yaw.X;
    const float swayY = _look.Pitch.X;
    const float bob = motion.BobAmount * (1.0f + 0.8f * motion.Sprint) * (1.0f - 0.4f * _crouch);
    const float step = std::sin(_stepPhase);
    const Vector3 position{0.0065f * sway * swayX + (1.0f - aim) * 0.011f * step * bob - 0.04f * motion.Sprint -
                               0.008f * _crouch + 0.01f * motion.Wall,
                           0.0055f * sway * swayY + (1.0f - 0.7f * aim) * -0.012f * step * step * bob -
                               0.035f * motion.Sprint - 0.018f * _crouch - 0.03f * motion.Wall -
                               (0.28f * lowered + 0.03f * motion.Jump + 0.04f * motion.Land) - 0.42f * bareDown,
                           0.004f * _crouch - 0.13f * motion.Wall - 0.06f * bareDown};
    GetNode()->SetLocalPose(
        position, Quaternion::Euler(-sway * swayY, sway * swayX, (1.0f - aim) * 1.4f * step * motion.BobAmount));
}

}  // namespace OstrelKethra::Client
