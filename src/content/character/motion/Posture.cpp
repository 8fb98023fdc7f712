/*
 * Turns a Posture, which says where hips, wrists and feet are, into the rotation of each bone
 * relative to its parent. Solve sets the trunk, then an arm and a leg for either side. Limbs are
 * worked out as right limbs, and SideWriter mirrors them for the left. Reach bends both arms and
 * legs, but wrists are given from the shoulder in the chest's frame, and feet from the root, so
 * that they stay planted while the hips move. The limbs read the Posture and never the pose, so
 * they do not depend on the trunk being written first.
 */
#include "content/character/motion/Posture.h"

#include "content/character/body/Skeleton.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

using enum HumanBone;

constexpr float NeckShare = 0.45f;         // Of the head's turn.
constexpr float ForearmRollShare = 0.35f;  // Of the hand's roll.
// Keeps a trace of bend in a fully stretched limb; dead straight, it would leave SolveArm no crook
// to take a direction from.
constexpr float Straightest = 0.9995f;     // Of a limb's length.
constexpr float MostToeBend = 55.0f;
constexpr Vector3 BallOfFoot{0.0f, 0.0f, 0.135f};  // From under the ankle.
constexpr Vector3 Heel{0.0f, 0.0f, -0.05f};
constexpr float FingerBends[HumanFingerJoints]{82.0f, 98.0f, 62.0f};
constexpr float ThumbBends[HumanFingerJoints]{24.0f, 36.0f, 40.0f};
constexpr Vector3 ThumbHinge{0.4f, 0.75f, -0.5f};

Vector3 BoneBetween(HumanBone from, HumanBone to) {
    return JointOf(to) - JointOf(from);
}

// The directions of a limb's two bones.
struct LimbBend {
    Vector3 Upper;
    Vector3 Lower;
};

// `target` and `pole` start at the limb's root, and the joint bends towards `pole`. A target out
// of reach is approached along the same line, so the limb's end falls short of it.
LimbBend Reach(Vector3 target, Vector3 pole, float upperLength, float lowerLength) {
    const Vector3 along = target.NormalizedOr(Vector3::Down);
    const float distance = Clamp(target.Length(), 0.1f, (upperLength + lowerLength) * Straightest);
    // The law of cosines gives how far along the line to the target the joint lies. Two bones of
    // 0.3 and a distance of 0.5 give 0.25 along and 0.17 aside. With unequal bones and a near
    // target it can exceed the upper bone, hence the Max under the root.
    const float toJoint = (Square(upperLength) - Square(lowerLength) + Square(distance)) / (2.0f * distance);
    const Vector3 aside = Vector3::ProjectOnPlane(pole, along).NormalizedOr(along.AnyPerpendicular());
    const Vector3 joint = along * toJoint + aside * std::sqrt(Max(Square(upperLength) - Square(toJoint), 0.0f));
    return {joint.Normalized(), (along * distance - joint).Normalized()};
}

// Takes the rotations of a right limb, and gives them to either side.
class SideWriter {
public:
    SideWriter(HumanPose& pose, bool left) : _pose(pose), _left(left) {}

    // Takes right bones only, whichever side is being written.
    void Set(HumanBone rightBone, Quaternion rotation) {
        _pose.Rotations[_left ? MirrorOf(rightBone) : rightBone] = Seen(rotation);
    }
    // Mirroring undoes itself, so Seen serves both to bring the pelvis and hips into a right
    // limb's view and to send rotations back out.
    Quaternion Seen(Quaternion rotation) const { return _left ? rotation.MirroredX() : rotation; }
    Vector3 Seen(Vector3 point) const { return OnSide(point, _left); }

private:
    HumanPose& _pose;
    bool _left;
};

void CurlFingers(SideWriter side, float curl) {
    for (int joint = 0; joint < HumanFingerJoints; ++joint) {
        side.Set(FingerBone(false, ThumbFinger, joint),
                 Quaternion::AngleAxis(ThumbBends[joint] * Lerp(0.2f, 1.0f, curl), ThumbHinge));
        for (int finger = 1; finger < HumanFingerCount; ++finger) {
            // A hand at rest closes further towards the little finger.
            const float own = curl + 0.22f * static_cast<float>(finger - 2) * curl * (1.0f - curl);
            side.Set(FingerBone(false, finger, joint), Quaternion::AngleAxis(FingerBends[joint] * own, Vector3::Back));
        }
    }
}

void SolveArm(SideWriter side, const ArmPosture& arm) {
    // The collarbone follows the wrist, forward with its Z and up with its Y, so a raised or
    // reaching arm does not turn at the shoulder joint alone.
    const Quaternion shrug =
        Quaternion::Euler(0.0f, -26.0f * arm.Wrist.Z, Lerp(-7.0f, 22.0f, SmoothRamp(-0.5f, 0.55f, arm.Wrist.Y)));
    const Vector3 collarbone = BoneBetween(RightShoulder, RightUpperArm);
    // The shrug moves the shoulder joint; taking that shift off the target leaves the wrist where
    // the posture put it.
    const LimbBend bend =
        Reach(arm.Wrist + collarbone - shrug * collarbone, arm.Elbow,
              BoneBetween(RightUpperArm, RightLowerArm).Length(), BoneBetween(RightLowerArm, RightHand).Length());
    const Vector3 crook = Vector3::ProjectOnPlane(bend.Lower, bend.Upper).Normalized();
    const auto roll = [&](float share) { return Quaternion::AngleAxis(arm.Hand.X * share, Vector3::Right); };
    side.Set(RightShoulder, shrug);
    side.Set(RightUpperArm,
             shrug.Inverse() * Quaternion::FromAxes(bend.Upper, Vector3::Cross(crook, bend.Upper), crook));
    // The upper arm's Z axis faces the crook, so the elbow needs a single turn about Y. The hand's
    // roll is shared along the forearm to spread the twist: 20 degrees become 7 here and 13 at the
    // wrist.
    side.Set(RightLowerArm, Quaternion::FromYaw(-Vector3::Angle(bend.Upper, bend.Lower)) * roll(ForearmRollShare));
    side.Set(RightHand, roll(1.0f - ForearmRollShare) * Quaternion::Euler(arm.Hand.WithX(0.0f)));
    CurlFingers(side, arm.Curl);
}

// Turns a leg bone from where it hangs at rest to `direction`, with its hinge along `hinge`.
Quaternion Swing(Vector3 rest, Vector3 direction, Vector3 hinge) {
    return Quaternion::LookRotation(direction, hinge) * Quaternion::LookRotation(rest, Vector3::Right).Inverse();
}

void SolveLeg(SideWriter side, const LegPosture& leg, const Posture& posture) {
    const Quaternion pelvis = side.Seen(Quaternion::Euler(posture.Pelvis));
    const Quaternion heading = Quaternion::FromYaw(leg.ToeOut);
    const Quaternion foot =
        Quaternion::AngleAxis(leg.Roll, Vector3::Forward) * heading * Quaternion::AngleAxis(leg.Pitch, Vector3::Right);
    const Vector3 pivot = leg.Pitch > 0.0f ? BallOfFoot : Heel;
    // Foot is the point under the ankle of a flat foot. At no pitch or roll the pivot cancels out
    // and the ankle stands straight above it; otherwise the ankle swings about the ball or heel,
    // which keeps its place.
    const Vector3 ankle = leg.Foot + heading * pivot + foot * (Vector3::Up * JointOf(RightFoot).Y - pivot);
    const Vector3 toAnkle = ankle - side.Seen(posture.Hips) - pelvis * BoneBetween(Hips, RightUpperLeg);

    const Vector3 thighAtRest = BoneBetween(RightUpperLeg, RightLowerLeg);
    const Vector3 shinAtRest = BoneBetween(RightLowerLeg, RightFoot);
    // The knee follows the foot more than the pelvis: a foot turned out 10 degrees from a square
    // pelvis takes the knee about 6. Thigh and shin share this hinge, so the knee bends about one
    // axis.
    const Vector3 hinge =
        Vector3::ProjectOnPlane(Quaternion::FromYaw(leg.KneeOut) * (pelvis.Right() + 1.5f * foot.Right()), toAnkle)
            .Normalized();
    const LimbBend bend = Reach(toAnkle, Vector3::Cross(toAnkle, hinge), thighAtRest.Length(), shinAtRest.Length());
    const Quaternion thigh = Swing(thighAtRest, bend.Upper, hinge);
    const Quaternion shin = Swing(shinAtRest, bend.Lower, hinge);
    // Bends the toes back flat on the ground under a raised heel. It fades out by a height of
    // 0.16, so feet in the air keep their toes straight.
    const float toeBend = Clamp(leg.Pitch, 0.0f, MostToeBend) * SmoothRamp(0.16f, 0.0f, leg.Foot.Y);
    side.Set(RightUpperLeg, pelvis.Inverse() * thigh);
    side.Set(RightLowerLeg, thigh.Inverse() * shin);
    side.Set(RightFoot, shin.Inverse() * foot);
    side.Set(RightToes, Quaternion::AngleAxis(-toeBend, Vector3::Right));
}

void SolveTrunk(HumanPose& pose, const Posture& posture) {
    const Quaternion pelvis = Quaternion::Euler(posture.Pelvis);
    const Quaternion spine = Quaternion::Euler(posture.Spine);
    // The gaze is set from the root, so the lean of pelvis and spine is taken out before neck and
    // head share the rest.
    const Quaternion head = (pelvis * spine).Inverse() * Quaternion::Euler(posture.Gaze);
    pose.HipsOffset = posture.Hips - JointOf(Hips);
    pose.Rotations[Hips] = pelvis;
    // Three equal parts about one axis add up to the whole spine turn.
    for (const HumanBone bone : {Spine, Chest, UpperChest})
        pose.Rotations[bone] = Quaternion::Slerp({}, spine, 1.0f / 3.0f);
    pose.Rotations[Neck] = Quaternion::Slerp({}, head, NeckShare);
    pose.Rotations[Head] = Quaternion::Slerp({}, head, 1.0f - NeckShare);
}

}  // namespace

HumanPose Solve(const Posture& posture) {
    HumanPose pose;
    SolveTrunk(pose, posture);
    for (const bool left : {true, false}) {
        SolveArm({pose, left}, left ? posture.LeftArm : posture.RightArm);
        SolveLeg({pose, left}, left ? posture.LeftLeg : posture.RightLeg, posture);
    }
    return pose;
}

}  // namespace OstrelKethra::Client::CharacterArt
