#include "avatar/arms/BowHold.h"

#include <cmath>

#include "meshes/motion/Ease.h"
#include "platform/anim/Animator.h"
#include "weapons/bows/Bow.h"

namespace OstrelKethra::Client {
namespace {

constexpr int BowArmSteps = 40;  // Of a centimetre each.
constexpr float BowArmStep = 0.01f;
constexpr float BowArmShare = 0.97f;
constexpr Vector3 CheekFromHead{0.035f, 0.03f, 0.075f};
constexpr Vector3 HeadFromShoulders{0.0f, 0.2f, 0.05f};
constexpr float CheekClearance = 0.012f;
constexpr float LowClearance = 0.07f;
constexpr int LowPushes = 4;
constexpr float RiseOnTheWayUp = 0.06f;
constexpr Vector3 BowElbow{-0.75f, -0.6f, -0.15f};

Node* FingerTip(const Animator& skeleton, bool left, int finger) {
    Node* distal = skeleton.Bone(FingerBone(left, finger, 2));
    return distal ? distal : skeleton.Bone(FingerBone(left, finger, 1));
}

// The chest's heading, level, for the low-ready nock. A crouching chest leans some 50 degrees forward, and a nock set
// below and in front of it along its own axes would sit in the lap, among the thighs: there the body clearance pushes
// the bow out one way and the bow arm's reach pulls it back another, and it jumps between them every frame.
TorsoAxesResult LevelAxes(const TorsoAxesResult& chest, Quaternion facing) {
    Vector3 forward = chest.Forward.Flat();
    if (forward.LengthSq() <= 1e-10f) forward = (facing * Vector3::Forward).Flat();
    forward = forward.Normalized();
    return {forward, Vector3::Up, Vector3::Cross(Vector3::Up, forward).Normalized()};
}

}  // namespace

StringFingers StringFingers::Of(const Animator& skeleton, bool left) {
    constexpr int Index = 1;
    constexpr int Middle = 2;
    return {FingerTip(skeleton, left, Index), FingerTip(skeleton, left, Middle)};
}

BowHold::BowHold(HeldArms& arms, const HoldBones& bones, const TorsoProbes& torso, HoldResults& results,
                 const Animator& skeleton)
    : _arms(arms), _bones(bones), _torso(torso), _results(results), _bowFingers(StringFingers::Of(skeleton, false)) {}

float BowHold::DrawOfSeq(float seq) {
    return seq <= BowSet ? 0.0f : Clamp01((seq - BowSet) / (1.0f - BowSet));
}

float BowHold::DrawNow(const HoldState& st) {
    if (st.BowLoose > 0.0f || st.BowSeq < BowReady) return 0.0f;
    const float raised = RaisedDraw * Ease::InOutSine(Clamp01(st.Aim));
    return raised + (1.0f - raised) * DrawOfSeq(st.BowSeq);
}

Vector3 BowHold::BowArmReach(const HandFrame* arm, Vector3 shoulder, Vector3 restAt, Quaternion rot, Vector3 restLocal,
                             Vector3 back) const {
    if (!arm) return restAt;
    const Vector3 handOffset = (rot * arm->Rot.Inverse()) * arm->Offset;
    const float reach = BowArmShare * (arm->L1 + arm->L2);
    for (int step = 0; step < BowArmSteps; ++step) {
        const Vector3 wrist = restAt - rot * restLocal - handOffset;
        if (Vector3::Distance(shoulder, wrist) <= reach) break;
        restAt += back * BowArmStep;
    }
    return restAt;
}

BowPlacement BowHold::BowPose(const HoldState& st, Vector3 shL, Vector3 shR, Quaternion qa) {
    const float s = st.Scale;
    const Vector3 look = qa * Vector3::Forward;
    const Vector3 rest = WeaponModels::BowArrowRest();
    const Vector3 arrow = WeaponModels::BowArrowDir(WeaponModels::BowNock(DrawNow(st)));
    const auto turn = [&](Quaternion r0, Vector3 line) { return Quaternion::FromTo(r0 * arrow, line) * r0; };
    const auto span = [&](float draw) { return Vector3::Distance(rest, WeaponModels::BowNock(draw)); };
    const Vector3 shoulders = (shL + shR) * 0.5f;

    // Drawn: the nock by the cheek, the bow arm out along the line of sight.
    const Vector3 head = _bones.Head ? _bones.Head->Position() : shoulders + qa * (HeadFromShoulders * s);
    const Vector3 cheek = _torso.OutOfHead(head + qa * (CheekFromHead * s), look, CheekClearance * s);
    const Quaternion drawnRot0 = qa * Quaternion::AngleAxis(CantDrawn, Vector3::Forward);
    const Quaternion drawnRot = turn(drawnRot0, look);
    const Vector3 drawnRest = BowArmReach(_arms.LeftHand.get(), shL, cheek + look * span(1.0f), drawnRot, rest, -look);

    // Low ready: canted, pointing down and in, in front of the belly.
    const float running = Clamp01((st.Speed - 2.5f) / 3.0f);
    const float down = LowDown - 15.0f * running;
    const float lowPitch = Clamp(0.3f * st.Pitch, -8.0f, 12.0f);
    const Quaternion pitched = st.Yaw * Quaternion::AngleAxis(lowPitch, Vector3::Right);
    const Vector3 lowDir = (pitched * Quaternion::Euler(down, LowIn, 0.0f)) * Vector3::Forward;
    const TorsoAxesResult axes = LevelAxes(_torso.TorsoAxes(st.Yaw), st.Yaw);
    Vector3 nock = shoulders + (axes.Right * -0.01f - axes.Up * (0.36f - 0.06f * running) + axes.Forward * 0.28f) * s;
    // Out of the belly only: crouched, the thighs come up under the nock, and pushed level off one of them it would
    // swing from one side to the other; the body clearance keeps the bow out of them.
    for (int push = 0; push < LowPushes; ++push) {
        Vector3 normal;
        const float depth = _torso.TrunkDepth(nock, LowClearance * s, normal);
        if (depth <= 0.0f) break;
        nock += normal.Flat().Normalized() * depth;
    }
    const Quaternion lowRot0 = pitched * Quaternion::Euler(down, LowIn, CantLow);
    const Quaternion lowRot = turn(lowRot0, lowDir);
    const Vector3 lowAt = nock + lowDir * span(0.0f);
    const Vector3 lowRest = BowArmReach(_arms.LeftHand.get(), shL, lowAt, lowRot, rest, (shL - lowAt).Normalized());

    const float raise = Ease::InOutSine(Clamp01(st.Aim));
    const Vector3 dir = Vector3::Slerp(lowDir, look, raise).Normalized();
    const Vector3 restAt =
        Vector3::Lerp(lowRest, drawnRest, raise) + (st.Yaw * Vector3::Up) * (RiseOnTheWayUp * s * std::sin(Pi * raise));
    BowPlacement placed;
    placed.ItemRot = turn(Quaternion::Slerp(lowRot0, drawnRot0, raise), dir);
    placed.Grip = restAt - placed.ItemRot * rest;
    placed.PoleL = Quaternion::Slerp(pitched, qa, raise) * BowElbow;
    _bowLook = look;
    _bowPoleL = placed.PoleL;
    return placed;
}

Node* BowHold::BowRootOf(Node* holder) {
    if (holder != _bowOf.Get() || !_bowRoot) {
        _bowOf = holder;
        Node* nock = holder ? holder->FindDeep(WeaponAnchors::StringNock) : nullptr;
        Node* root = nock ? nock->Parent() : nullptr;
        if (root != _bowRoot.Get()) _stringInFistSet = false;
        _bowRoot = root;
        _arrow = root ? root->FindDeep("Part_Arrow") : nullptr;
    }
    return _bowRoot;
}

Vector3 BowHold::Loosed(Vector3 fullDraw, Vector3 outward, float s, float k) const {
    return fullDraw + outward * (0.08f * s * k) - _bowLook * (0.05f * s * k);
}

Vector3 BowHold::StringAt(float draw, const HoldSpec& spec, const Node& holder) const {
    if (const Node* root = _bowRoot) return root->TransformPoint(WeaponModels::BowNock(draw));
    return holder.TransformPoint(spec.SupportPoint) - holder.Forward() * (WeaponModels::BowDrawLength * draw);
}

}  // namespace OstrelKethra::Client
