/*
 * Fits a body to the marks of its seat, working outward from the hips: recline and trunk sway
 * first, then the legs, the arms and the head. The order matters, since each limb is solved from
 * where the trunk has carried its root, and a hand without a grip mark rests by the knee that the
 * leg loop has just placed. The finger poses are left on the avatar for the rest of the pass to
 * read.
 */
#include "avatar/pose/SeatedPose.h"

#include <array>

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/Limb.h"
#include "platform/math/Scalar.h"
#include "vehicles/VehicleModels.h"

namespace OstrelKethra::Client {

using Platform::HumanBone;

namespace {

struct LegBones {
    HumanBone Upper, Lower, Foot;
    float Side;
};
struct ArmBones {
    HumanBone Upper, Lower, Hand, Finger;
    float Side;
};

constexpr std::array<LegBones, 2> Legs{{
    {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, -1.0f},
    {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, 1.0f},
}};
constexpr std::array<ArmBones, 2> Arms{{
    {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, HumanBone::LeftMiddleProximal, -1.0f},
    {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, HumanBone::RightMiddleProximal, 1.0f},
}};

// The seat's own axes in the world; the turns and offsets below follow them, so the pose tilts
// with the vehicle.
struct SeatFrame {
    Vector3 Right, Up, Forward;
};

void SwayTrunk(const PlayerAvatar& avatar, const SeatFrame& seat) {
    const AvatarRig& rig = avatar.Rig();
    const SeatedDrive& drive = avatar.Seat();
    AvatarSpine::Bend(rig.Spine, seat.Right, -4.0f, 0.0f);
    AvatarSpine::Bend(rig.Chest, seat.Right, 5.0f, 0.0f);
    // Each of the two bones takes half of this: a surge of 5 gives -3, so -1.5 degrees on the
    // spine and again on the chest.
    const float surge = Clamp(-0.6f * drive.SeatSurge, -6.0f, 5.0f);
    const auto sway = [&](Node* bone, float lean) {
        if (bone) {
            bone->Rotate(Quaternion::AngleAxis(lean * drive.SeatLean, seat.Forward) *
                         Quaternion::AngleAxis(0.5f * surge, seat.Right));
        }
    };
    // The two shares add up to the whole lean, turned against its sign; the head later turns 0.7
    // of it the other way.
    sway(rig.Spine, -0.6f);
    sway(rig.Chest, -0.4f);
}

}  // namespace

void SitPose(PlayerAvatar& avatar) {
    const Node* seatNode = avatar.Seat().Seat.Get();
    const SeatFit* fit = seatNode ? VehicleModels::FitOf(seatNode) : nullptr;
    const Platform::Animator* animator = avatar.Animator();
    if (!fit || !animator) return;
    const SeatFrame seat{seatNode->Right(), seatNode->Up(), seatNode->Forward()};
    const AvatarRig& rig = avatar.Rig();

    // The feet's rotations are taken before the recline and the leg solve carry them along, so
    // that each foot can be set back to the clip's angle with only the toe-up added.
    std::array<Quaternion, 2> feet{};
    for (std::size_t i = 0; i < Legs.size(); ++i) {
        const Node* foot = animator->Bone(Legs[i].Foot);
        feet[i] = foot ? foot->Rotation() : Quaternion::Identity;
    }
    if (fit->Recline != 0.0f && rig.Hips) rig.Hips->Rotate(Quaternion::AngleAxis(-fit->Recline, seat.Right));
    SwayTrunk(avatar, seat);

    std::array<Vector3, 2> knees{};
    for (std::size_t i = 0; i < Legs.size(); ++i) {
        const LegBones& leg = Legs[i];
        Node* upper = animator->Bone(leg.Upper);
        Node* lower = animator->Bone(leg.Lower);
        Node* foot = animator->Bone(leg.Foot);
        const Node* mark = i == 0 ? fit->FootL.Get() : fit->FootR.Get();
        if (!upper || !lower || !foot || !mark) continue;
        // Knees bend up and forward, and a little outward: Side is -1 on the left and 1 on the
        // right.
        const Vector3 pole = seat.Up * 0.8f + seat.Forward * 0.55f + seat.Right * (0.12f * leg.Side);
        TwoBone(upper, lower, foot, mark->Position(), pole);
        foot->SetRotation(Quaternion::AngleAxis(-fit->ToeUp, seat.Right) * feet[i]);
        // Read after the solve; a leg skipped above leaves its entry at zero, which the arm loop
        // takes as no knee to rest on.
        knees[i] = lower->Position();
    }

    for (std::size_t i = 0; i < Arms.size(); ++i) {
        const ArmBones& arm = Arms[i];
        Node* upper = animator->Bone(arm.Upper);
        Node* lower = animator->Bone(arm.Lower);
        Node* hand = animator->Bone(arm.Hand);
        if (!upper || !lower || !hand) continue;
        const Node* mark = i == 0 ? fit->HandL.Get() : fit->HandR.Get();
        Vector3 target, pointing;
        if (mark) {
            target = mark->Position();
            pointing = mark->Forward();
        } else {
            if (knees[i].LengthSq() < 1e-10f) continue;
            // At scale 1 the wrist goes 8.5 cm above the knee joint, 14 cm back along the thigh
            // and 3.5 cm outward.
            target = knees[i] +
                     (seat.Up * 0.085f - seat.Forward * 0.14f + seat.Right * (0.035f * arm.Side)) * avatar.Scale();
            pointing = seat.Forward * 0.75f - seat.Up * 0.65f;
        }
        // Elbows point down, outward and slightly back.
        TwoBone(upper, lower, hand, target, seat.Right * (0.55f * arm.Side) - seat.Up * 0.7f - seat.Forward * 0.25f);
        if (const Node* finger = animator->Bone(arm.Finger)) {
            // The finger's place is read only now, because the arm solve has just moved the hand
            // and the finger with it.
            Swing(*hand, finger->Position(), hand->Position() + pointing.Normalized());
        }
        (i == 0 ? avatar.FingersL : avatar.FingersR) = mark ? FingerPose::Power : FingerPose::Relaxed;
    }

    if (rig.Head) {
        const SeatedDrive& drive = avatar.Seat();
        // The head turns by a quarter of the yaw rate, so a rate of 40 gives 10 degrees and the
        // limit is met at 100.
        rig.Head->Rotate(Quaternion::AngleAxis(Clamp(0.25f * drive.SeatYawRate, -25.0f, 25.0f), seat.Up) *
                         Quaternion::AngleAxis(0.7f * drive.SeatLean, seat.Forward));
    }
}

}  // namespace OstrelKethra::Client
