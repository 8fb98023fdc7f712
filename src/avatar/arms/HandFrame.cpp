#include "avatar/arms/HandFrame.h"

#include <cmath>

#include "avatar/arms/BodyProbe.h"
#include "avatar/arms/TwoBoneReach.h"
#include "platform/anim/Animator.h"

namespace OstrelKethra::Client {
namespace {

constexpr float KnuckleLength = 0.09f;  // Metres from the wrist when the fingers are missing, for a scale of 1.
constexpr float FistDepth = 0.42f;      // Knuckle lengths into the fist, where a handle sits.

struct KnuckleLine {
    Vector3 Along;  // From the wrist to the knuckles.
    float Length = 0.0f;
    Vector3 Across;  // From the little finger to the index.
    Vector3 Normal;  // Into the fist.
};

KnuckleLine KnucklesOf(const Animator& skeleton, bool left, const Node& hand, const Node& lower) {
    const auto bone = [&](HumanBone leftBone) { return skeleton.Bone(SideBone(leftBone, left)); };
    const Node* index = bone(HumanBone::LeftIndexProximal);
    const Node* middle = bone(HumanBone::LeftMiddleProximal);
    const Node* little = bone(HumanBone::LeftLittleProximal);
    if (!little) little = bone(HumanBone::LeftRingProximal);
    const Node& root = *skeleton.GetNode();
    if (!index || !middle || !little) {
        return {(hand.Position() - lower.Position()).Normalized(), KnuckleLength * root.LossyScale().Y, root.Forward(),
                -root.Up()};
    }
    KnuckleLine line;
    line.Along = middle->Position() - hand.Position();
    line.Length = line.Along.Length();
    line.Along /= Max(line.Length, 1e-5f);
    line.Across = (index->Position() - little->Position()).Normalized();
    line.Normal = Vector3::Cross(line.Along, line.Across).Normalized();
    if (const Node* thumb = bone(HumanBone::LeftThumbProximal);
        thumb && Vector3::Dot(line.Normal, thumb->Position() - hand.Position()) < 0.0f)
        line.Normal = -line.Normal;
    return line;
}

}  // namespace

std::unique_ptr<HandFrame> HandFrame::Make(const Animator& skeleton, bool left) {
    Node* hand = skeleton.Bone(SideBone(HumanBone::LeftHand, left));
    Node* upper = skeleton.Bone(SideBone(HumanBone::LeftUpperArm, left));
    Node* lower = skeleton.Bone(SideBone(HumanBone::LeftLowerArm, left));
    if (!hand || !upper || !lower) return nullptr;
    if (ArmChain chain; !chain.Read(*upper, *lower, *hand)) return nullptr;

    auto arm = std::make_unique<HandFrame>();
    arm->Upper = upper;
    arm->Lower = lower;
    arm->Hand = hand;
    arm->Clav = skeleton.Bone(SideBone(HumanBone::LeftShoulder, left));
    arm->Left = left;

    const KnuckleLine knuckles = KnucklesOf(skeleton, left, *hand, *lower);
    arm->L1 = Vector3::Distance(upper->Position(), lower->Position());
    arm->L2 = Vector3::Distance(lower->Position(), hand->Position());
    const Vector3 hinge =
        Vector3::Cross((lower->Position() - upper->Position()).Normalized(), skeleton.GetNode()->Forward())
            .Normalized();
    arm->HingeUpper = upper->Rotation().Inverse() * hinge;
    arm->HingeLower = lower->Rotation().Inverse() * hinge;
    arm->BindRel = lower->Rotation().Inverse() * hand->Rotation();

    const Vector3 grip =
        hand->Position() + knuckles.Along * knuckles.Length + knuckles.Normal * (FistDepth * knuckles.Length);
    const Quaternion basis = Basis(knuckles.Across, knuckles.Along);
    arm->Palm = Vector3::Distance(grip, hand->Position());
    arm->Offset = hand->Rotation().Inverse() * (grip - hand->Position());
    arm->Rot = hand->Rotation().Inverse() * basis;

    Node* frame = Node::Create(left ? "GripL" : "Grip", hand);
    frame->SetPose(grip, basis);
    frame->SetLocalScale(1.0f / Max(hand->LossyScale().X, 1e-6f));
    arm->Frame = frame;
    return arm;
}

Quaternion HandFrame::Basis(Vector3 axis, Vector3 knuckle) {
    const Vector3 along = axis.LengthSq() <= 1e-8f ? Vector3::Up : axis.Normalized();
    Vector3 k = knuckle - along * Vector3::Dot(knuckle, along);
    if (k.LengthSq() < 1e-6f) {
        k = std::abs(along.X) < 0.9f ? Vector3::Cross(along, Vector3::Right) : Vector3::Cross(along, Vector3::Forward);
    }
    return Quaternion::LookRotation(k.Normalized(), along);
}

void HandFrame::Arm(Vector3 wrist, Vector3 pole) const {
    ArmChain chain;
    if (!chain.Read(*Upper, *Lower, *Hand)) return;
    Arm(chain, wrist, pole);
    chain.Write(*Upper, *Lower);
}

void HandFrame::Arm(ArmChain& chain, Vector3 wrist, Vector3 pole) const {
    using Bone = ArmChain::Bone;
    const Vector3 shoulder = chain.Position(Bone::Upper);
    const Vector3 elbowWas = chain.Position(Bone::Lower);
    const float l1 = Vector3::Distance(elbowWas, shoulder);
    const float l2 = Vector3::Distance(chain.Position(Bone::Hand), elbowWas);
    const std::optional<TwoBoneReach> reach = TwoBoneReach::Of(shoulder, l1, l2, wrist, pole);
    if (!reach) return;
    chain.Aim(Bone::Upper, elbowWas, reach->Elbow);
    chain.Roll(Bone::Upper, reach->UpperAxis, HingeUpper, reach->Hinge);
    chain.Aim(Bone::Lower, chain.Position(Bone::Hand), reach->Wrist);
    chain.Roll(Bone::Lower, reach->Forearm.Normalized(), HingeLower, reach->Hinge);
}

void HandFrame::SwingTwist(Quaternion q, Vector3 axis, Quaternion& swing, Quaternion& twist) {
    const Vector3 along = axis * Vector3::Dot(q.XYZ(), axis);
    const float length = std::sqrt(along.LengthSq() + q.W * q.W);
    twist = length < 1e-6f ? Quaternion::Identity
                           : Quaternion(along.X / length, along.Y / length, along.Z / length, q.W / length);
    swing = q * twist.Inverse();
}

float HandFrame::SignedAngle(Quaternion twist, Vector3 axis) {
    float degrees = 0.0f;
    Vector3 own;
    twist.ToAngleAxis(degrees, own);
    if (degrees > 180.0f) degrees -= 360.0f;
    return Vector3::Dot(own, axis) < 0.0f ? -degrees : degrees;
}

float HandFrame::TwistAngle(Quaternion q, Vector3 axis) {
    const float along = Vector3::Dot(q.XYZ(), axis);
    if (along * along + q.W * q.W < 1e-12f) return 0.0f;
    const float degrees = 2.0f * Atan2Deg(along, q.W);
    if (degrees > 180.0f) return degrees - 360.0f;
    return degrees <= -180.0f ? degrees + 360.0f : degrees;
}

Vector3 HandFrame::Turn(Vector3 pole, Vector3 axis, float degrees) {
    return Quaternion::AngleAxis(degrees, axis) * pole;
}

float HandFrame::Reach(Vector3 pos, Quaternion rot, Vector3 pole, float weight, float gripFree) {
    if (weight <= 0.001f) return 0.0f;
    Quaternion hand = rot * Rot.Inverse();
    Vector3 wrist = pos - hand * Offset;
    const bool full = weight >= FullWeight;
    const bool searched = gripFree >= 0.0f && MinRoll;
    Vector3 elbowPole = pole;
    if (!full) {
        if (FullTurns) {
            const Blend blend = TakingBack ? BlendedBack(pos, rot, pole, weight) : LetGo(pos, rot, pole, weight);
            wrist = blend.Wrist;
            hand = blend.Hand;
            elbowPole = blend.Pole;
        } else {
            wrist = Vector3::Lerp(Hand->Position(), wrist, weight);
            hand = Quaternion::Slerp(Hand->Rotation(), hand, weight);
        }
        if (ArmsClear) wrist = BodyProbe::OffTrunk(Body, wrist, WristClearance * BodyScale);
        // A hand letting go of its item, or taking hold of it, is searched for too where the plain reach would take
        // its arm through the trunk, and takes the search's swivel at once: eased in from a swivel relaxed while the
        // hand was away, the elbow would lag into the trunk.
        if (searched && BlendedIntoTrunk(wrist, elbowPole, wrist + hand * Offset)) {
            const float turn = GripTurn;
            SearchedBlend(wrist + hand * Offset, hand * Rot, pole);
            if (FullTurns) GripTurn = turn;  // The hand holds the item as turned as it blended it.
            return 0.0f;
        }
        if (!FullTurns) {
            Swivel *= weight;
            GripTurn *= weight;
        }
    }
    if (searched && full) {
        const Placement placed = LeastRoll(pos, rot, pole, gripFree);
        hand = placed.Hand;
    } else {
        Arm(wrist, elbowPole);
    }
    Hand->SetRotation(hand);
    return full ? Vector3::Distance(Frame->Position(), pos) : 0.0f;
}

// The arm turned by `weight` of its full turns, the grip frame on the way from the clip's towards `pos`, and the hand
// against its forearm on the way from the clip's towards the hold's. The wrist lies where the hand's rotation puts the
// grip frame, and that rotation follows the forearm that the wrist poses: a second pass settles the two.
HandFrame::Blend HandFrame::BlendedBack(Vector3 pos, Quaternion rot, Vector3 pole, float weight) {
    GripTurn = FullTurns->Turn * weight;
    Swivel = FullTurns->Swivel * weight;
    const Quaternion goal = rot * Quaternion::AngleAxis(GripTurn, Vector3::Up) * Rot.Inverse();
    const Quaternion held = HeldAgainstTheForearm(pos - goal * Offset, pole, goal);
    const Quaternion clip = Lower->Rotation().Inverse() * Hand->Rotation();
    const Vector3 fist = Vector3::Lerp(Frame->Position(), pos, weight);
    Blend blend{{}, Quaternion::Slerp(Hand->Rotation(), goal, weight), pole};
    ArmChain chain;
    for (int pass = 0; pass < BlendPasses && chain.Read(*Upper, *Lower, *Hand); ++pass) {
        blend.Wrist = fist - blend.Hand * Offset;
        blend.Pole = Turn(pole, (blend.Wrist - Upper->Position()).Normalized(), Swivel);
        Arm(chain, blend.Wrist, blend.Pole);
        blend.Hand = chain.Rotation(ArmChain::Bone::Lower) * Quaternion::Slerp(clip, held, weight);
    }
    blend.Wrist = fist - blend.Hand * Offset;
    blend.Pole = Turn(pole, (blend.Wrist - Upper->Position()).Normalized(), Swivel);
    return blend;
}

// The arm keeps `weight` of the turns it held the item with, as each partly weighted reach relaxes them, and goes
// towards the hand so turned, the elbow swung so, where towards the unturned hand it would turn at once by all of its
// turn about the handle. A hand held turned far, as the spear's is a quarter turn about the shaft, lies nearly
// opposite the clip's hand in the world, and a blend between the two there goes round one way in one frame and the
// other way in the next: towards the unturned hand the spear's hand turned 114-124 degrees in a throw's first frame,
// and towards the turned hand 116-124 in its second. About the forearm the two lie little more than a quarter turn
// apart, so the hand is blended against the forearm by the share of a quarter turn that it was held turned.
HandFrame::Blend HandFrame::LetGo(Vector3 pos, Quaternion rot, Vector3 pole, float weight) {
    GripTurn *= weight;
    Swivel *= weight;
    const Quaternion goal = rot * Quaternion::AngleAxis(GripTurn, Vector3::Up) * Rot.Inverse();
    const Quaternion world = Quaternion::Slerp(Hand->Rotation(), goal, weight);
    const float againstTheForearm = Min(std::abs(FullTurns->Turn) / TurnBlendedAgainstTheForearm, 1.0f);
    if (againstTheForearm <= 0.0f) {
        const Vector3 wrist = Vector3::Lerp(Hand->Position(), pos - goal * Offset, weight);
        return {wrist, world, Turn(pole, (wrist - Upper->Position()).Normalized(), Swivel)};
    }
    const Quaternion held = HeldAgainstTheForearm(pos - goal * Offset, pole, goal);
    const Quaternion clip = Lower->Rotation().Inverse() * Hand->Rotation();
    const Vector3 fist = Vector3::Lerp(Frame->Position(), pos, weight);
    Blend blend{{}, world, pole};
    ArmChain chain;
    for (int pass = 0; pass < BlendPasses && chain.Read(*Upper, *Lower, *Hand); ++pass) {
        blend.Wrist = fist - blend.Hand * Offset;
        blend.Pole = Turn(pole, (blend.Wrist - Upper->Position()).Normalized(), Swivel);
        Arm(chain, blend.Wrist, blend.Pole);
        const Quaternion blended = chain.Rotation(ArmChain::Bone::Lower) * Quaternion::Slerp(clip, held, weight);
        blend.Hand = Quaternion::Slerp(world, blended, againstTheForearm);
    }
    blend.Wrist = fist - blend.Hand * Offset;
    blend.Pole = Turn(pole, (blend.Wrist - Upper->Position()).Normalized(), Swivel);
    return blend;
}

// The hand's rotation against the forearm that the arm posed to `wrist`, its elbow swung by the swivel towards `pole`,
// gives it at the world rotation `hand`.
Quaternion HandFrame::HeldAgainstTheForearm(Vector3 wrist, Vector3 pole, Quaternion hand) const {
    ArmChain chain;
    if (!chain.Read(*Upper, *Lower, *Hand)) return Lower->Rotation().Inverse() * hand;
    Arm(chain, wrist, Turn(pole, (wrist - chain.Position(ArmChain::Bone::Upper)).Normalized(), Swivel));
    return chain.Rotation(ArmChain::Bone::Lower).Inverse() * hand;
}

// Where no swivel takes the arm clear of the trunk, as where the straight way from a backhand's end to the haft runs
// across the chest, the arm keeps the clip's pose for the frame rather than go deeper into the body than the clip has
// it: a walking backhand's second upper arm went 56 mm into the chest for a frame on its way back to the haft. A hand
// given back from a clip to the turns it held its item with, or let go from them, goes only the least share of the way
// back to the clip's pose that keeps it as clear: late in its way back the clip's pose lies far from the hand's, and
// taken whole for a frame for a search that left the arm 1.0 mm in the trunk where the clip had none, a stone
// hatchet's hand turned 101.5 degrees to the clip's and 107.3 back onto its haft in the next frame. A second hand
// letting go of an item drawn keeps the clip's pose whole, where its clip is about to carry it: taken only part of the
// way, the pickaxe's second hand leapt 28.4 cm in the frame after, where the drawing hand was handed to its clip.
void HandFrame::SearchedBlend(Vector3 fist, Quaternion frame, Vector3 pole) {
    const ArmPose clip = PoseNow();
    const float clipDepth = PosedTrunkDepth();
    Unplaced = true;
    Hand->SetRotation(LeastRoll(fist, frame, pole, 0.0f).Hand);
    if (InTrunk <= clipDepth + BlendedTrunkAllowance) return;
    const ArmPose searched = PoseNow();
    Pose(searched, clip, FullTurns ? LeastShareAsClear(searched, clip, clipDepth) : 1.0f);
    InTrunk = PosedTrunkDepth();
}

float HandFrame::LeastShareAsClear(const ArmPose& searched, const ArmPose& clip, float clipDepth) {
    float deep = 0.0f;   // Shares of the way to the clip's pose: one that leaves the arm too deep...
    float clear = 1.0f;  // ...and one that does not.
    for (int halving = 0; halving < ClipShareHalvings; ++halving) {
        const float share = 0.5f * (deep + clear);
        Pose(searched, clip, share);
        (PosedTrunkDepth() <= clipDepth + BlendedTrunkAllowance ? clear : deep) = share;
    }
    return clear;
}

HandFrame::ArmPose HandFrame::PoseNow() const {
    return {Upper->LocalRotation(), Lower->LocalRotation(), Hand->Rotation()};
}

void HandFrame::Pose(const ArmPose& from, const ArmPose& to, float share) {
    Upper->SetLocalRotation(Quaternion::Slerp(from.Upper, to.Upper, share));
    Lower->SetLocalRotation(Quaternion::Slerp(from.Lower, to.Lower, share));
    Hand->SetRotation(Quaternion::Slerp(from.Hand, to.Hand, share));
}

float HandFrame::PosedTrunkDepth() const {
    return TrunkDepth(Upper->Position(), Lower->Position(), Hand->Position(), Frame->Position(), MaxFloat);
}

bool HandFrame::BlendedIntoTrunk(Vector3 wrist, Vector3 pole, Vector3 fist) const {
    if (!ArmsClear || !Body) return false;
    ArmChain chain;
    if (!chain.Read(*Upper, *Lower, *Hand)) return false;
    Arm(chain, wrist, pole);
    return TrunkDepth(chain, fist) > BlendedTrunkAllowance;
}

HandFrame::WristTurn HandFrame::TurnOfWrist(Quaternion forearm, Vector3 forearmLine, Quaternion hand) const {
    const Quaternion toForearm = forearm.Inverse();
    const Quaternion relative = toForearm * hand * BindRel.Inverse();
    WristTurn turn;
    turn.Axis = (toForearm * forearmLine).Normalized();
    SwingTwist(relative, turn.Axis, turn.Swing, turn.Twist);
    return turn;
}

}  // namespace OstrelKethra::Client
