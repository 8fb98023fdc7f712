// The wrist and the shoulder: the forearm takes its share of the hand's roll, the wrist stays within its limits, and
// the shoulder lifts towards what the arm can hardly reach.
#include <cmath>

#include "avatar/arms/BodyProbe.h"
#include "avatar/arms/HandFrame.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MostForearmShare = 90.0f;  // Degrees the forearm bone itself may roll.
constexpr float ShrugShare = 0.4f;         // Of the angle from the upper arm to the target.
constexpr float ShrugFrom = 0.6f;          // Of the arm's length; fully from ShrugFrom + ShrugRamp.
constexpr float ShrugRamp = 0.35f;
constexpr float ShrugRate = 12.0f;

// A turn may come back as its long way round; folding 350 degrees to 10 keeps the result within 0
// to 180, fit to compare with MaxBend.
float SwingAngle(Quaternion swing) {
    float degrees = 0.0f;
    Vector3 axis;
    swing.ToAngleAxis(degrees, axis);
    return degrees > 180.0f ? 360.0f - degrees : degrees;
}

}  // namespace

// Roll keeps its sign, bend does not. Hand is used unchecked, so the caller must have tested it,
// as Wrist does.
void HandFrame::WristAngles(float& roll, float& bend) const {
    const WristTurn turn = TurnOfWrist(Hand->Rotation());
    roll = SignedAngle(turn.Twist, turn.Axis);
    bend = SwingAngle(turn.Swing);
}

void HandFrame::Wrist(bool clamp, bool bend) {
    if (!Lower || !Hand) return;
    const Quaternion hand = Hand->Rotation();
    float roll = 0.0f;
    float ignored = 0.0f;
    WristAngles(roll, ignored);
    RollBefore = roll;

    float share = 0.0f;
    // The forearm takes half the roll, or more where the rest would exceed MaxRoll: were that 60,
    // a roll of 150 would give the forearm 90 and leave 60. With Twisted set it takes none.
    if (!Twisted) {
        share = roll / 2.0f;
        if (std::abs(roll - share) > MaxRoll) share = roll >= 0.0f ? roll - MaxRoll : roll + MaxRoll;
    }
    share = Clamp(share, -MostForearmShare, MostForearmShare);
    if (std::abs(share) > 0.01f) {
        // The axis runs through the hand, so the hand stays in place but turns with its parent;
        // restoring its world rotation is what takes the share off the wrist.
        Lower->Rotate(Quaternion::AngleAxis(share, (Hand->Position() - Lower->Position()).Normalized()));
        Hand->SetRotation(hand);
    }

    if (clamp) {
        WristTurn turn = TurnOfWrist(Hand->Rotation());
        bool limited = false;
        const float twistAngle = SignedAngle(turn.Twist, turn.Axis);
        if (std::abs(twistAngle) > MaxRoll) {
            turn.Twist = Quaternion::AngleAxis(twistAngle > 0.0f ? MaxRoll : -MaxRoll, turn.Axis);
            limited = true;
        }
        const float swingAngle = SwingAngle(turn.Swing);
        if (bend && swingAngle > MaxBend) {
            // Shortens the swing about its own axis: were MaxBend 60, a swing of 80 would keep
            // 0.75 of itself.
            turn.Swing = Quaternion::Slerp(Quaternion::Identity, turn.Swing, MaxBend / swingAngle);
            limited = true;
        }
        if (limited) Hand->SetRotation(Lower->Rotation() * turn.Swing * turn.Twist * BindRel);
    }
    WristAngles(RollAfter, BendAfter);
}

void HandFrame::Shrug(const std::optional<Vector3>& target, bool flex) {
    Node* shoulder = Clav;
    Node* parent = shoulder ? shoulder->Parent() : nullptr;
    if (!parent) return;
    const Quaternion parentRot = parent->Rotation();

    Quaternion wanted;
    if (target && flex && ShrugOn) {
        const float stretch = Vector3::Distance(Upper->Position(), *target) / Max(L1 + L2, 0.05f);
        // 0 up to 0.6 of the arm's length, 0.2 at 0.775, and the full 0.4 from 0.95.
        const float share = ShrugShare * Clamp01((stretch - ShrugFrom) / ShrugRamp);
        const Vector3 toArm = Upper->Position() - shoulder->Position();
        const Vector3 toTarget = *target - shoulder->Position();
        if (share > 0.0f && toArm.LengthSq() > 1e-8f && toTarget.LengthSq() > 1e-8f) {
            float angle = 0.0f;
            Vector3 axis;
            Quaternion::FromTo(toArm, toTarget).ToAngleAxis(angle, axis);
            // 350 becomes -10, so that the clamp below limits the short way round.
            if (angle > 180.0f) angle -= 360.0f;
            const Quaternion lift = Quaternion::AngleAxis(Clamp(share * angle, -MaxShrug, MaxShrug), axis);
            // Held in the parent's space, so that a turning body does not disturb the easing from
            // frame to frame.
            wanted = parentRot.Inverse() * lift * parentRot;
        }
    }
    _clavLocal = Quaternion::Slerp(_clavLocal, wanted, 1.0f - std::exp(-ShrugRate * Dt));
    // Tiny lifts are not applied, but _clavLocal keeps them for the next call to build on. The dot
    // test cuts in at about 0.16 degrees.
    if (Quaternion::Angle(_clavLocal, Quaternion::Identity) < 0.01f ||
        std::abs(Quaternion::Dot(_clavLocal, Quaternion::Identity)) > 0.999999f)
        return;
    // Added to the shoulder's current rotation, so a second call on the same pose would lift it
    // again.
    shoulder->SetRotation(parentRot * _clavLocal * parentRot.Inverse() * shoulder->Rotation());
}

float HandFrame::TrunkDepth(const ArmChain& chain, Vector3 fist, float enough) const {
    using Bone = ArmChain::Bone;
    return TrunkDepth(chain.Position(Bone::Upper), chain.Position(Bone::Lower), chain.Position(Bone::Hand), fist,
                      enough);
}

float HandFrame::TrunkDepth(Vector3 shoulder, Vector3 elbow, Vector3 wrist, Vector3 fist, float enough) const {
    // Without a body to probe, the depth counts as 0.
    if (!Body) return 0.0f;
    return BodyProbe::ArmInTrunk(Body, shoulder, elbow, wrist, fist, BodyScale, enough);
}

}  // namespace OstrelKethra::Client
