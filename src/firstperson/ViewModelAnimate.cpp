// The per-frame animation of the arms and the held item: the gun path lays the hands on a gun that the gun view moves,
// the tool path moves everything else itself.
#include <cmath>

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/InView.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/poses/HandPoses.h"
#include "hands/surface/GripSurface.h"
#include "meshes/motion/Ease.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "shared/combat/Explosives.h"
#include "shared/combat/Weapons.h"
#include "shared/world/view/ViewMotion.h"
#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {
namespace {

constexpr float TanHalfToolFov = 0.6008606f;  // tan 31 degrees.
constexpr float ReloadRampSeconds = 0.7f;
constexpr float KeyedUseSeconds = 0.85f;
constexpr float BareRaiseSeconds = 0.09f;
constexpr float BareLowerSeconds = 0.32f;
constexpr float PhaseWrap = 400.0f * Pi;
constexpr float ForearmShare = 0.35f;
constexpr float TriggerRate = 12.0f;
// How much of the held item a blow or a sprint leaves on the screen, in half-heights of it: 15 % of the screen's
// height, which is all of a stone.
constexpr float ItemKeptInView = 0.3f;
// Half the side of the box that stands for the right hand round its grip, in metres: a fist round a handle. A sprint
// leaves as much of it on the screen as the hold at rest does, about three quarters.
constexpr float HandHalfSide = 0.045f;
constexpr float HandKeptInView = 0.25f;
// A blow takes the arm out of the sprint's carry at once and lets it sink back slowly after.
constexpr float BlowTakesCarrySeconds = 0.08f;
constexpr float CarryReturnSeconds = 0.3f;

float TanHalf(float degrees) {
    return std::tan(degrees * 0.5f * DegToRad);
}

float StepToward(float value, float target, float maxStep) {
    return MoveTowards(value, target, maxStep);
}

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

}  // namespace

void ViewModel::SetFovGlobal(bool gun) const {
    const float camera = CamFov();
    const float view = gun ? TanHalf((camera + GunFieldOfView) * 0.5f) : TanHalfToolFov;
    ShaderGlobals::SetFloat(FovId, TanHalf(camera) / view);
}

void ViewModel::AnimateFrame(float dt, const Motion& motion) {
    const int frame = Time::FrameCount();
    if (AnimatedFrame == frame) {
        ++AnimatedCount;
    } else {
        AnimatedFrame = frame;
        AnimatedCount = 1;
    }
    if (_gun)
        AnimateGun(dt, motion);
    else
        AnimateTool(dt, motion);
}

void ViewModel::AnimateGun(float dt, const Motion& motion) {
    if (_holdWaits && _gunRig && ForeEndReady(_gunRig->Id)) PlaceGunArms();
    if (_real) _real->Tighten = 0.0f;
    GetNode()->SetLocalPose(Vector3::Zero, Quaternion::Identity);
    SetFovGlobal(true);

    const Node* camera = _cam ? _cam->GetNode() : GetNode()->Parent();
    const Quaternion cameraRot = camera ? camera->Rotation() : Quaternion::Identity;
    FollowForearmFrom(_armR, cameraRot * _gunRest * _armR.Hand->LocalRotation());
    FollowForearmFrom(_armL, cameraRot * _gunRest * _armL.Hand->LocalRotation());

    const HandPoses::Entry* entry = Weapons::IsFirearm(_itemId) ? HandPoses::Get(_itemId) : nullptr;
    OverrideHands(entry, Ease::InOutCubic(Clamp01(motion.Aim)), true);
    StepTrigger(dt, motion.Aim);
    if (_real) _real->Aim = Clamp01(motion.Aim);

    _armL.Apply(_gunLeft);
    _armR.Apply(_gunRight);
    IdleClearApply();
    MeasureOverReach();
    ClipElbowHints(true, motion.Aim);
    PoseRealArms();
    IdleClearMeasure();
}

void ViewModel::StepTrigger(float dt, float aim) {
    _pull = StepToward(_pull, TriggerPull, TriggerRate * dt);
    _aimNow = Clamp01((aim - 0.35f) / 0.3f);
    _trig = StepToward(_trig, std::max(_pull, _aimNow), dt / TriggerTime);
}

void ViewModel::MeasureOverReach() {
    GunOverReach = -1.0f;
    if (!_real) return;
    for (bool left : {true, false}) {
        const Arm& arm = left ? _armL : _armR;
        if (!arm.Shown || !arm.Grip) continue;
        const Vector3 rest = arm.Grip->Parent()->TransformPoint(arm.Rest.Pos);
        GunOverReach = std::max(GunOverReach, _real->OverReach(left, rest));
    }
}

ViewModelMotion ViewModel::BlowOverSprint(float dt, const Motion& given) {
    const bool swinging = given.SwingT >= 0.0f;
    _blowOverSprint = StepToward(_blowOverSprint, swinging ? 1.0f : 0.0f,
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

    const bool drinkClip = FpClip::Get("drink") != nullptr;
    if (UseFreeze >= 0.0f)
        _use = Clamp01(UseFreeze);
    else
        _use = std::min(1.0f, _use + dt / (drinkClip ? UseTime : KeyedUseSeconds));

    const bool swingByClip = SwingsByClip(motion, pose);
    const bool useByClip = _use < 1.0f && drinkClip;
    const bool drawByClip = motion.Raising && ClipMotion::DrawsByClip(pose);
    const float lowered = drawByClip ? motion.Lower * DrawLowerShare : motion.Lower;

    _reload = std::min(1.0f, _reload + dt / ReloadRampSeconds);
    _crouch = StepToward(_crouch, motion.Crouch, 4.0f * dt);

    const bool bare = &pose == &ViewPoses::Bare();
    const bool bareWanted =
        !bare || motion.SwingT >= 0.0f || motion.Swim > 0.01f || BareHandsShown || Interact || IdleBareUp();
    const float bareTarget = bareWanted ? 1.0f : 0.0f;
    _bareUp = StepToward(_bareUp, bareTarget, dt / (bareWanted ? BareRaiseSeconds : BareLowerSeconds));
    const float bareDown = bare ? Ease::InOutSine(1.0f - _bareUp) : 0.0f;
    const float aim = pose.CanAim ? motion.Aim : 0.0f;

    _look.Step(motion.Yaw, motion.Pitch, dt, 1.0f);
    PlaceRoot(dt, motion, aim, lowered, bareDown);

    // The hold, from the item's own hand-pose entry when it has one.
    const HandPoses::Entry* entry = &pose == &ViewPoses::For(_itemId) ? HandPoses::Get(_itemId) : nullptr;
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
    const Vector3 grip = hipGrip + (aimGrip - hipGrip) * aimShare;
    const Quaternion itemRot = Quaternion::Slerp(hipRot, aimRot, aim);

    const float useLift = _use < 1.0f && !useByClip ? std::sin(Pi * Ease::InOutSine(_use)) : 0.0f;
    const float recoil = _reload < 1.0f ? std::sin(Pi * Clamp01((_reload - 0.25f) / 0.75f)) : 0.0f;
    const float still = 1.0f - aim;
    const Vector3 lean = PivotLean(motion, still, lowered, _crouch, useLift, recoil);

    SwingPoses::Weights weights;
    const SwingPoses::Key key =
        motion.SwingT >= 0.0f ? SwingPoses::Evaluate(SwingToContact(motion, pose, {grip, itemRot}, lean), motion.SwingT,
                                                     motion.Windup, motion.SwingLength, motion.Connected, weights)
                              : SwingPoses::Key::Rest;
    const Vector3 keyOff = key.Off, keyPivot = key.Pivot, keyWrist = key.Wrist;
    const float wind = weights.Wind;
    const float strike = weights.Strike;
    if (_real) _real->Tighten = pose.Act == ViewPoses::Act::Punch ? 0.0f : Clamp01(std::max(strike, 0.35f * wind));

    ActOffsets act = OffsetsFor(pose.Act, swingByClip, _leftPunching, wind, strike);
    const bool keyed = pose.Act != ViewPoses::Act::Use && pose.Act != ViewPoses::Act::Throw &&
                       pose.Act != ViewPoses::Act::Punch && !swingByClip;
    if (keyed) act = {keyOff, keyPivot, keyWrist, {}};

    const Quaternion pivotRot = Quaternion::Euler(act.PivotE + lean);
    _pivot->SetLocalPose(pose.Pivot, pivotRot);

    const Vector3 offset{act.Off.X - 0.13f * useLift + 0.01f * recoil,
                         act.Off.Y + 0.09f * useLift + 0.012f * motion.Kick - 0.055f * recoil,
                         act.Off.Z - 0.09f * useLift - 0.02f * recoil - 0.065f * motion.Kick};
    const Quaternion wristTurn = Quaternion::Euler(act.WristE.X - 14.0f * motion.Kick, act.WristE.Y, act.WristE.Z);
    _wrist->SetLocalPose(offset + grip - pose.Pivot, wristTurn);
    _item->SetLocalPose(-(itemRot * pose.Right.Point), itemRot);

    if (std::optional<Pose> clipped = ClipPose(motion, pose, swingByClip, useByClip, drawByClip, {grip, itemRot})) {
        clipped->Position.Z = std::max(clipped->Position.Z, ClipMinDepth);
        const Quaternion unpivot = pivotRot.Inverse();
        _wrist->SetLocalPose(unpivot * (clipped->Position - pose.Pivot) + offset,
                             unpivot * clipped->Rotation * itemRot.Inverse() * wristTurn);
    }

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
    IdleItem(pose);
    // Only a blow and a sprint are kept in view: a switch lowers the item out of sight on purpose, eating takes it to
    // the mouth below the screen, and an interaction takes the hands elsewhere.
    const float swingOrSprint = motion.SwingT >= 0.0f ? 1.0f : Clamp01(motion.Sprint);
    const float raised = 1.0f - Clamp01(motion.Lower);
    if (!pose.NoHands && !Interact) {
        KeepItemInView(swingOrSprint * raised);
        KeepHandInView(Clamp01(motion.Sprint) * raised);
    }

    _left->SetLocalPose(act.LeftPos, Quaternion::Euler(30.0f * motion.Lower + 8.0f * motion.Sprint, 0.0f, 0.0f));

    if (pose.NoHands) {
        KeepGripOffScreen();
        if (!ToolHands && !Interact) return;
    }
    if (_real && (_armR.Shown || _armL.Shown)) {
        const bool active = bareDown < 0.999f || Interact;
        if (_real->GetNode()->ActiveSelf() != active) _real->GetNode()->SetActive(active);
    }
    OverrideHands(entry, aim, false);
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
    ClipElbowHints(false, aim);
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

void ViewModel::FollowForearmFrom(Arm& arm, Quaternion still) const {
    const Quaternion hand = arm.Hand->Rotation();
    const Quaternion forearm = Quaternion::Slerp(still, hand, ForearmShare);
    arm.Forearm->SetPose(arm.Hand->Position() + hand * arm.WristLocal - forearm * arm.WristLocal, forearm);
}

void ViewModel::FollowForearm(Arm& arm, Quaternion itemRot) const {
    if (!arm.OnItem) {
        FollowForearmFrom(arm, arm.Hand->Rotation());
        return;
    }
    FollowForearmFrom(arm, _pivot->Rotation() * itemRot * arm.Hand->LocalRotation());
}

void ViewModel::KeepGripOffScreen() {
    const float aspect = _cam ? _cam->Aspect() : 16.0f / 9.0f;
    const Node* parent = GetNode()->Parent();
    const Vector3 wrist = parent ? parent->InverseTransformPoint(_wrist->Position()) : _wrist->Position();
    if (wrist.Z < 0.05f) return;
    const float half = wrist.Z * TanHalfToolFov;
    if (std::abs(wrist.X / (aspect * half)) > 1.15f || wrist.Y / half <= -1.18f) return;
    Vector3 root = GetNode()->LocalPosition();
    root.Y -= wrist.Z * (wrist.Y / half + 1.18f) * TanHalfToolFov;
    GetNode()->SetLocalPosition(root);
}

void ViewModel::KeepItemInView(float weight) {
    const Node* eye = GetNode()->Parent();
    Node* holder = Holder();
    if (weight <= 0.0f || !eye || !holder) return;
    const Matrix4 toEye = eye->WorldToLocal();
    _inView.clear();
    holder->ForEachComponent<MeshRenderer>(
        [&](const MeshRenderer& renderer) {
            if (!renderer.GetMesh()) return;
            const Matrix4 toHere = toEye * renderer.GetNode()->LocalToWorld();
            const Bounds& box = renderer.GetMesh()->LocalBounds();
            for (int corner = 0; corner < 8; ++corner) _inView.push_back(toHere.MultiplyPoint(box.Corner(corner)));
        },
        Inactive::Skip);
    const InView::Screen screen{
        .TanHalfHeight = TanHalfToolFov, .Aspect = _cam ? _cam->Aspect() : 16.0f / 9.0f, .Keep = ItemKeptInView};
    // The hand takes the item back, not the whole view model: the arm then reaches up to it from below the screen as
    // it always does, instead of rising into view with it.
    const Vector3 shift = InView::Shift(_inView, screen);
    if (shift != Vector3::Zero) _wrist->SetPosition(_wrist->Position() + eye->TransformVector(shift * weight));
}

void ViewModel::KeepHandInView(float weight) {
    const Node* eye = GetNode()->Parent();
    if (weight <= 0.0f || !eye || !_armR.Shown || !_armR.OnItem || !_armR.Hand) return;
    const Vector3 hand = eye->InverseTransformPoint(_armR.Hand->Position());
    _inView.clear();
    const Bounds box(hand, Vector3::One * (2.0f * HandHalfSide));
    for (int corner = 0; corner < 8; ++corner) _inView.push_back(box.Corner(corner));
    const InView::Screen screen{
        .TanHalfHeight = TanHalfToolFov, .Aspect = _cam ? _cam->Aspect() : 16.0f / 9.0f, .Keep = HandKeptInView};
    const Vector3 shift = InView::Shift(_inView, screen);
    if (shift != Vector3::Zero) _wrist->SetPosition(_wrist->Position() + eye->TransformVector(shift * weight));
}

}  // namespace OstrelKethra::Client
