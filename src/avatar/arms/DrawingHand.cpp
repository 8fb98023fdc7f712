// The drawing hand through one arrow's cycle, and the string bent to its fingers afterwards.
#include <cmath>

#include "avatar/arms/BowHold.h"
#include "meshes/motion/Ease.h"
#include "shared/combat/Ranged.h"
#include "weapons/bows/Bow.h"

namespace OstrelKethra::Client {

struct BowHold::CycleFrame {
    float S = 1.0f;
    float Draw = 0.0f;
    Vector3 Up;   // The bow's.
    Vector3 Fwd;  // Along the arrow.
    TorsoAxesResult Torso;
    Vector3 ShR;
    Vector3 RestPole;   // Of the drawing elbow.
    Vector3 LoosePole;  // Thrown back after a loose.
};

namespace {

constexpr float ClearDepth = 0.004f;  // Metres of arm in the torso that count as clear.
constexpr float ClearStep = 0.01f;    // Metres past the depth, for a 1.8 m body.
constexpr int BowArmClears = 4;
constexpr int ArmClears = 6;
constexpr float PoleBend = 1.5f;
constexpr float HandClearance = 0.07f;
constexpr int HandPushes = 3;
constexpr float LooseShare = 2.5f;  // The hand flies off within the first 1 / LooseShare of the loose.
constexpr float ArrowInHandFrom = 0.15f;
constexpr float StowStarted = 0.001f;
constexpr float LetGoShare = 6.0f;  // The hand is off at a sixth of the way.

}  // namespace

void BowHold::ClearArm(HandFrame& arm, Vector3 target, Quaternion rot, Vector3 pole, float weight) const {
    for (int i = 0; i < ArmClears; ++i) {
        const ArmDepthResult depth = _torso.ArmDepth(&arm);
        if (depth.Depth <= ClearDepth) return;
        pole = (pole.Normalized() + depth.Way * PoleBend).Normalized();
        arm.Reach(target, rot, pole, weight, 0.0f);
    }
}

// The bow arm moves across the bow's forward only, so the bow stays on its line.
void BowHold::ClearBowArm(const Node& holder) {
    HandFrame* left = _arms.LeftHand.get();
    if (!left) return;
    ClearArm(*left, left->Frame->Position(), left->Frame->Rotation(), _bowPoleL, 1.0f);
    const float s = left->BodyScale;
    for (int i = 0; i < BowArmClears; ++i) {
        const ArmDepthResult depth = _torso.ArmDepth(left);
        if (depth.Depth <= ClearDepth) return;
        const Vector3 way = Vector3::ProjectOnPlane(depth.Way, holder.Forward());
        if (way.LengthSq() < 1e-6f) return;
        const Vector3 step = way.Normalized() * (depth.Depth + ClearStep * s);
        left->Reach(left->Frame->Position() + step, left->Frame->Rotation(), _bowPoleL, 1.0f, 0.0f);
        _results.MainTarget += step;
    }
}

void BowHold::BowHand(const HoldState& st, const HoldSpec& spec, Node& holder, Vector3 shR, Quaternion qr, float s) {
    if (st.Action < 0.5f) ClearBowArm(holder);
    BowRootOf(&holder);
    LastBowSeq = st.BowSeq;
    LastBowAim = st.Aim;

    CycleFrame frame;
    frame.S = s;
    frame.Draw = DrawNow(st);
    frame.Up = holder.Up();
    const Node* root = _bowRoot;
    frame.Fwd = root ? root->TransformDirection(WeaponModels::BowArrowDir(WeaponModels::BowNock(frame.Draw)))
                     : holder.Forward();
    frame.Torso = _torso.TorsoAxes(st.Yaw);
    frame.ShR = shR;
    frame.LoosePole = (st.Yaw * Quaternion::AngleAxis(0.35f * st.Pitch, Vector3::Right)) * Vector3(1.0f, 0.05f, -0.6f);
    frame.RestPole = Vector3::Slerp(qr * Vector3(0.9f, -0.5f, -0.4f), frame.LoosePole, Clamp01(st.Aim));

    HandGoal goal = Phase(st, spec, holder, frame);
    LetGoWhileStowing(st, goal);
    _results.SupportTarget = goal.Target;
    PoseDrawingHand(spec, holder, frame, goal);
    // The pass moves the body after the arms (the hips down to the ground), and the bow and the hand with it.
    _results.SupportHolder = &holder;
    _results.SupportLocal = holder.InverseTransformPoint(_results.SupportTarget);
    _bowOnString = BowNocked = goal.OnString;
    _bowArrowInHand = ArrowShown = goal.ArrowInHand;
    BowDraw = frame.Draw;
}

// While the bow goes onto the back or comes off it, the drawing hand lets go over the first sixth of the way, before
// the bow has moved much: held on the string, or still on its way off it, the drawing arm is dragged across the bow and
// the body, and clearing the one of the other pushes the bow into the neck.
void BowHold::LetGoWhileStowing(const HoldState& st, HandGoal& goal) {
    if (st.Stow <= StowStarted) return;
    goal.Weight *= Clamp01(1.0f - LetGoShare * st.Stow);
    goal.OnString = false;
}

BowHold::HandGoal BowHold::Phase(const HoldState& st, const HoldSpec& spec, const Node& holder,
                                 const CycleFrame& frame) {
    const float s = frame.S;
    const Vector3 r = frame.Torso.Right;
    if (st.BowSeq < 0.0f && st.BowLoose <= 0.0f) {
        const Node* grip = _arms.RightHand->Frame;
        return {grip->Position(), grip->Rotation(), frame.RestPole, 0.0f};
    }
    if (st.BowLoose > 0.0f) {
        const float k = Ease::OutQuad(Clamp01((1.0f - st.BowLoose) * LooseShare));
        return {Loosed(StringAt(1.0f, spec, holder), r, s, k), HandFrame::Basis(frame.Up, _bowLook), frame.LoosePole,
                1.0f};
    }
    if (st.BowSeq >= BowNockAt) {
        const Vector3 string = StringAt(frame.Draw, spec, holder);
        const Vector3 in = Vector3::ProjectOnPlane(-r, frame.Up).Normalized();
        const Vector3 knuckles = Vector3::Slerp(in, frame.Fwd, Ease::InOutSine(Clamp01(st.Aim)));
        const Quaternion rot = HandFrame::Basis(frame.Up, knuckles);
        return {HookedOn(string, rot), rot, frame.RestPole, 1.0f, true};
    }
    return ToQuiverAndBack(st, frame, spec, holder);
}

// The fingers hook round the string in front of the fist, so the grip frame goes where they last lay from the string.
Vector3 BowHold::HookedOn(Vector3 string, Quaternion rot) const {
    return _stringInFistSet ? string - rot * _stringInFist : string;
}

BowHold::HandGoal BowHold::ToQuiverAndBack(const HoldState& st, const CycleFrame& frame, const HoldSpec& spec,
                                           const Node& holder) {
    const float s = frame.S;
    const Vector3 f = frame.Torso.Forward, u = frame.Torso.Up, r = frame.Torso.Right;
    const Vector3 quiver = frame.ShR + (r * 0.07f + u * 0.13f - f * 0.13f) * s;
    const Vector3 pulled = quiver + (r * 0.05f + u * 0.3f + f * 0.06f) * s;
    const Vector3 reachPole = r * 0.8f - u * 0.2f - f * 0.5f;
    const float seq = st.BowSeq;

    HandGoal goal;
    goal.Weight = 1.0f;
    Vector3 tip = frame.Fwd;
    if (seq < BowReach) {
        const float t = seq / BowReach;
        goal.Target =
            TorsoProbes::Path(Loosed(StringAt(1.0f, spec, holder), r, s, 1.0f), frame.ShR + (r * 0.22f + f * 0.1f) * s,
                              frame.ShR + (r * 0.14f + u * 0.2f - f * 0.02f) * s, quiver, t);
        goal.Rot = HandFrame::Basis(Vector3::Slerp(frame.Up, u, t), Vector3::Slerp(frame.Fwd, -f, t));
        goal.Pole = Vector3::Slerp(frame.RestPole, reachPole, t);
    } else if (seq < BowPull) {
        const float e = Ease::InOutSine((seq - BowReach) / (BowPull - BowReach));
        goal.Target = Vector3::Lerp(quiver, pulled, e);
        goal.Rot = HandFrame::Basis(u, -f);
        goal.Pole = reachPole;
        goal.ArrowInHand = e > ArrowInHandFrom;
    } else {
        const float t = (seq - BowPull) / (BowNockAt - BowPull);
        const Vector3 atRest = StringAt(0.0f, spec, holder);
        const Vector3 b = frame.ShR + (r * 0.16f + u * 0.18f + f * 0.2f) * s;
        const Vector3 c = Vector3::Lerp(b, atRest, 0.6f) + r * (0.05f * s);
        goal.Target = TorsoProbes::Path(pulled, b, c, atRest, t);
        goal.Rot = HandFrame::Basis(Vector3::Slerp(u, frame.Up, t), Vector3::Slerp(-f, frame.Fwd, t));
        goal.Pole = Vector3::Slerp(reachPole, frame.RestPole, t);
        goal.ArrowInHand = true;
    }
    if (goal.ArrowInHand) {
        tip = Vector3::Slerp((u * 0.6f + f * 0.8f).Normalized(), frame.Fwd,
                             Clamp01((seq - BowPull) / (BowNockAt - BowPull)));
    }
    _bowTipward = tip;
    for (int push = 0; push < HandPushes; ++push) {
        Vector3 normal;
        const float depth = _torso.TorsoDepth(goal.Target, HandClearance * s, normal);
        if (depth <= 0.0f) break;
        goal.Target += normal * depth;
    }
    return goal;
}

void BowHold::PoseDrawingHand(const HoldSpec& spec, const Node& holder, const CycleFrame& frame, HandGoal goal) {
    HandFrame& right = *_arms.RightHand;
    _results.SupportUsed = goal.OnString;
    _results.SupportError = right.Reach(goal.Target, goal.Rot, goal.Pole, goal.Weight, 0.0f);
    if (goal.Weight > 0.5f) ClearArm(right, goal.Target, goal.Rot, goal.Pole, goal.Weight);
    if (goal.OnString) ClearDrawingArmByTheBow(spec, holder, frame, goal);
}

// While drawing, the bow arm gives way across the arrow's line, and the string hand follows the string.
void BowHold::ClearDrawingArmByTheBow(const HoldSpec& spec, const Node& holder, const CycleFrame& frame,
                                      HandGoal& goal) {
    HandFrame& right = *_arms.RightHand;
    HandFrame* left = _arms.LeftHand.get();
    for (int i = 0; i < BowArmClears; ++i) {
        const ArmDepthResult depth = _torso.ArmDepth(&right);
        if (depth.Depth <= ClearDepth) return;
        Vector3 way = depth.Way;
        if (frame.Fwd.LengthSq() >= std::numeric_limits<float>::min()) way = Vector3::ProjectOnPlane(way, frame.Fwd);
        if (way.LengthSq() < 1e-6f) return;
        const Vector3 step = way.Normalized() * (depth.Depth + ClearStep * frame.S);
        left->Reach(left->Frame->Position() + step, left->Frame->Rotation(), _bowPoleL, 1.0f, 0.0f);
        _results.MainTarget += step;
        goal.Target = HookedOn(StringAt(frame.Draw, spec, holder), goal.Rot);
        _results.SupportTarget = goal.Target;
        _results.SupportError = right.Reach(goal.Target, goal.Rot, goal.Pole, goal.Weight, 0.0f);
        ClearArm(right, goal.Target, goal.Rot, goal.Pole, goal.Weight);
    }
}

void BowHold::BowAfterPose() {
    BowStringOff = BowArrowOff = -1.0f;
    Node* root = _bowRoot;
    HandFrame* right = _arms.RightHand.get();
    if (!root || !right) return;

    if (_bowOnString && _bowFingers.Valid()) {
        const Vector3 fingers = _bowFingers.Point();
        WeaponModels::PoseBowTo(root, root->InverseTransformPoint(fingers), BowNocked);
        const Vector3 inFist = right->Frame->InverseTransformPoint(fingers);
        _stringInFist = _stringInFistSet ? (_stringInFist + inFist) * 0.5f : inFist;
        _stringInFistSet = true;
        if (const std::optional<Vector3> middle = WeaponModels::BowStringMiddle(root))
            BowStringOff = Vector3::Distance(*middle, fingers);
        const Shared::LaunchStats* bow = Ranged::Get(ItemId::Bow);
        const Node* arrow = _arrow;
        if (BowNocked && LastBowAim >= 0.99f && bow && BowDraw >= bow->MinDraw && arrow && arrow->ActiveInHierarchy())
            BowArrowOff = Vector3::Angle(arrow->Forward(), _bowLook);
    } else {
        WeaponModels::PoseBow(root, 0.0f, false);
        if (_bowArrowInHand && _bowFingers.Valid()) ShowHandArrow(_bowFingers.Point());
    }

    const ArmDepthResult rightDepth = _torso.ArmDepth(right);
    const ArmDepthResult leftDepth = _torso.ArmDepth(_arms.LeftHand.get());
    RightInTorso = rightDepth.Depth;
    RightInTorsoAt = rightDepth.Where;
    LeftInTorso = leftDepth.Depth;
    LeftInTorsoAt = leftDepth.Where;
    ArmInTorso = Max(RightInTorso, LeftInTorso);
}

void BowHold::ShowHandArrow(Vector3 fingers) const {
    Node* arrow = _arrow;
    if (!arrow) return;
    const Vector3 tip = _bowTipward.LengthSq() <= 1e-6f ? Vector3::Up : _bowTipward.Normalized();
    arrow->SetActive(true);
    arrow->SetPose(fingers + tip * Ranged::Length(ItemId::Bow), Quaternion::LookRotation(tip, Vector3::Up));
}

}  // namespace OstrelKethra::Client
