/*
 * Reads one shown hand back as a HandShape in its grip's parent space, from the last solved
 * rotation if there is one and otherwise from the grip itself.
 */
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/poses/HandPoses.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SeatRadius = 0.016f;

}  // namespace

std::optional<HandPoses::HandShape> ViewModel::CaptureHand(bool left) const {
    const Arm& arm = ArmOf(left);
    if (!_real || !arm.Shown || !arm.Grip) return std::nullopt;
    const Node& grip = *arm.Grip;
    const Quaternion parentRotation = grip.Parent() ? grip.Parent()->Rotation() : Quaternion::Identity;

    HandPoses::HandShape hand;
    if (const std::optional<Quaternion> solved = _real->LastSolved(left)) {
        // The solved rotation is in world space; taking the parent's off makes it match the grip's
        // local position.
        const Quaternion local = parentRotation.Inverse() * *solved;
        const float radius = arm.Seat ? SeatRadius : arm.Radius;
        hand.Pos = grip.LocalPosition() + local * _real->GripOffset(left, radius, arm.Slide);
        hand.Euler = local.EulerAngles();
        hand.Refit();
        if (arm.FitOffsets) hand.Fingers = *arm.FitOffsets;
        hand.Trigger = arm.HasTrigger && arm.Trigger;
    } else {
        hand.Pos = grip.LocalPosition() + grip.LocalRotation() * _real->GripOffset(left, arm.Radius, arm.Slide);
        hand.Euler = grip.LocalRotation().EulerAngles();
        // Without its own finger values the hand gets one curl for all fingers, and only then is
        // the arm's trigger copied.
        hand.Fingers = arm.Fingers ? *arm.Fingers : AllFingers(arm.Curl);
        if (!arm.Fingers) hand.Trigger = arm.Trigger;
    }
    hand.Elbow = _real->Joints(left).Elbow;
    return hand;
}

}  // namespace OstrelKethra::Client
