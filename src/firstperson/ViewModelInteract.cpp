// The hands in first person while the player uses something in the world: each hand that the interaction plan uses
// reaches from its rest to the plan's target, pulled back along the line of sight where the short first-person arms
// cannot get there, so that on screen the hand still covers the target.
#include <cmath>

#include "avatar/arms/HandFrame.h"
#include "avatar/interact/InteractPlan.h"
#include "firstperson/ViewModel.h"
#include "firstperson/ViewSqueeze.h"
#include "firstperson/arms/ViewArms.h"
#include "meshes/motion/Ease.h"
#include "platform/render/Camera.h"

namespace OstrelKethra::Client {
namespace {

constexpr float EyeAboveRoot = 1.6f;
constexpr float NearEye = 0.38f, NearEyeFade = 0.2f;  // After the grab a hand this close to the eye fades out.
constexpr float OnSightFrom = 0.05f;                  // Nearer targets are left where they are.
constexpr float SightReach = 0.8f;
constexpr float TurnToArm = 0.4f;
constexpr float TurnAhead = 1.15f;
constexpr float ArcBefore = 0.07f, ArcAfter = 0.04f;
constexpr float ReachRadius = 0.016f;
constexpr int SightSteps = 40;
constexpr int Halvings = 10;
constexpr float SightStep = 0.025f;

Vector3 Sided(float side, Vector3 v) {
    return {side * v.X, v.Y, v.Z};
}

// The player's body under the eye, facing where the eye looks, or where its top points when it looks straight down.
BodyFrame BodyUnder(const Node& eye) {
    Vector3 flat{eye.Forward().X, 0.0f, eye.Forward().Z};
    if (flat.Length() < 0.001f) flat = {eye.Up().X, 0.0f, eye.Up().Z};
    flat = flat.Normalized();
    return {eye.Position() - Vector3::Up * EyeAboveRoot, flat, {flat.Z, 0.0f, -flat.X}, 1.0f};
}

}  // namespace

// The hand comes no nearer the eye than a hand that fades out after the grab: from a shoulder well below the eye, the
// reachable part of a line of sight that climbs high in the view ends a hand's breadth in front of the face, and the
// forearm rising to it would cross the near plane and be cut open.
Vector3 ViewModel::OnSightLine(const Node& camera, Vector3 point, Vector3 shoulder, float reach) {
    const float length = point.Length();
    const float first = length > NearEye ? NearEye / length : 0.0f;
    const auto at = [&](float share) { return camera.TransformPoint(point * share); };
    const auto within = [&](float share) { return Vector3::Distance(at(share), shoulder) <= reach; };
    float lastWithin = -1.0f, nearest = first, nearestDistance = INFINITY;
    const auto sample = [&](float share) {
        const float distance = Vector3::Distance(at(share), shoulder);
        if (distance <= reach) lastWithin = share;
        if (distance < nearestDistance) nearestDistance = distance, nearest = share;
    };
    if (first > 0.0f) sample(first);
    for (int i = 1; i <= SightSteps; ++i) {
        const float share = static_cast<float>(i) / SightSteps;
        if (share > first) sample(share);
    }
    if (lastWithin < 0.0f) return at(nearest);
    float low = lastWithin, high = Min(lastWithin + SightStep, 1.0f);
    for (int i = 0; i < Halvings && high > low; ++i) {
        const float middle = (low + high) * 0.5f;
        (within(middle) ? low : high) = middle;
    }
    return at(low);
}

// The fingertip goes on the sight line while the palm, a finger's length behind it, stays within the arm's reach: the
// finger lengthens the reach instead of the hand coming back towards the eye.
Vector3 ViewModel::PalmForFingertip(const Node& camera, Vector3 point, Vector3 shoulder, float reach, Vector3 tip) {
    return OnSightLine(camera, point, shoulder + tip, reach) - tip;
}

bool ViewModel::PoseInteract() {
    InteractPlan* plan = Interact;
    if (!plan || !_real || !_cam) return false;
    if (!_real->GetNode()->ActiveSelf()) _real->GetNode()->SetActive(true);

    const Node& eye = *_cam->GetNode();
    const BodyFrame body = BodyUnder(eye);
    const float fovRatio = ViewSqueeze::Ratio();
    InteractWeight = 0.0f;
    ArmGoal goals[2];
    bool used[2] = {false, false};
    for (const bool left : {false, true})
        used[left ? 1 : 0] = ReachForPlan(left, *plan, eye, body, fovRatio, goals[left ? 1 : 0]);
    for (const bool left : {false, true}) {
        if (!used[left ? 1 : 0]) HoldFreeHand(left, goals[left ? 1 : 0]);
    }
    _real->SetHandsShaped(goals[0], goals[1]);

    if (plan->Shape == InteractPlan::Contact::Point) {
        for (const bool left : {false, true}) MeasureFingertip(left, used[left ? 1 : 0], goals[left ? 1 : 0]);
    }
    return true;
}

bool ViewModel::ReachForPlan(bool left, InteractPlan& plan, const Node& eye, const BodyFrame& body, float fovRatio,
                             ArmGoal& goal) {
    const Arm& arm = ArmOf(left);
    goal = {GripPoseOf(arm), arm.Curls(), arm.HasElbow ? std::optional(arm.Elbow) : std::nullopt, arm.Radius,
            arm.Slide};
    const ArmReach reach = _real->Reach(left);
    const InteractHandGoal hand = plan.Hand(!left, body, reach.Shoulder);
    if (!hand.Active) return false;

    float weight = hand.Weight;
    if (plan.T > plan.Grab)
        weight *= Clamp01((Vector3::Distance(hand.Position, eye.Position()) - NearEye) / NearEyeFade);
    const Pose aimed = AimHand(left, plan, hand, reach, eye, fovRatio);
    BlendHandGoal(left, plan, hand, aimed, weight, goal);
    if (weight > InteractWeight) NoteLeadingHand(left, plan, weight, *goal.Grip, fovRatio);
    return true;
}

Pose ViewModel::AimHand(bool left, const InteractPlan& plan, const InteractHandGoal& hand, const ArmReach& reach,
                        const Node& eye, float fovRatio) {
    Vector3 target = hand.Position;
    Quaternion turn = hand.Rotation;
    const Vector3 seen = eye.InverseTransformPoint(target);
    const Vector3 sight{seen.X / fovRatio, seen.Y / fovRatio, seen.Z};
    const bool onSight = seen.Z > OnSightFrom && reach.Length > 0.0f;
    if (onSight) target = OnSightLine(eye, sight, reach.Shoulder, SightReach * reach.Length);
    if ((target - reach.Shoulder).LengthSq() > 1e-4f) {
        const Vector3 ahead =
            Vector3::Slerp(turn * Vector3::Forward, (target - reach.Shoulder).Normalized(), TurnToArm);
        turn = HandFrame::Basis(turn * Vector3::Up, ahead);
    }
    const Quaternion grip = Quaternion::LookRotation(turn * Vector3::Up, -(turn * Vector3::Forward));
    if (plan.Shape == InteractPlan::Contact::Point) {
        const Vector3 tip = grip * _interact.FpTip(left);
        target = onSight ? PalmForFingertip(eye, sight, reach.Shoulder, SightReach * reach.Length, tip) : target - tip;
    }
    return {target, grip};
}

void ViewModel::BlendHandGoal(bool left, const InteractPlan& plan, const InteractHandGoal& hand, const Pose& aimed,
                              float weight, ArmGoal& goal) {
    const Node& root = *GetNode();
    const float side = left ? -1.0f : 1.0f;
    const Pose wanted{root.InverseTransformPoint(aimed.Position), root.Rotation().Inverse() * aimed.Rotation};
    const Pose rest = goal.Grip.value_or(
        Pose{Sided(side, {0.3f, -0.62f, 0.22f}), Quaternion::LookRotation(Vector3::Forward, {0.0f, -1.0f, -1.0f})});
    const float eased = Ease::InOutSine(Clamp01(TurnAhead * weight));
    const float arc = std::sin(Pi * weight) * (plan.T < plan.Grab ? ArcBefore : ArcAfter);
    goal.Grip =
        Pose{Vector3::Lerp(rest.Position, wanted.Position, Clamp01(weight)) + Sided(side, {0.25f, 0.6f, 0.0f}) * arc,
             Quaternion::Slerp(rest.Rotation, wanted.Rotation, eased)};

    FingerValues& curls = _interact.IpCurls(left);
    for (int finger = 0; finger < Finger::Count; ++finger)
        curls[finger] = Lerp(goal.Curls[finger], hand.Fingers.Curl(finger), Clamp01(weight));
    goal.Curls = curls;
    goal.Elbow = Sided(side, {0.45f, -0.6f, 0.05f});
    goal.Radius = ReachRadius;
    goal.Slide = 0.0f;
}

void ViewModel::NoteLeadingHand(bool left, const InteractPlan& plan, float weight, const Pose& grip, float fovRatio) {
    InteractWeight = weight;
    const Vector3 hand = _cam->WorldToViewportPoint(GetNode()->TransformPoint(grip.Position));
    InteractScreenHand = {fovRatio * (hand.X - 0.5f) + 0.5f, fovRatio * (hand.Y - 0.5f) + 0.5f};
    const Vector3 target = _cam->WorldToViewportPoint(plan.PointW(!left));
    InteractScreenTarget = {target.X, target.Y};
}

void ViewModel::HoldFreeHand(bool left, ArmGoal& goal) {
    if (_pose == &ViewPoses::Bare()) {
        goal.Grip.reset();
    } else {
        FitArm(left ? _armL : _armR, left);  // It keeps hold of the item while the other hand reaches.
    }
}

void ViewModel::MeasureFingertip(bool left, bool used, const ArmGoal& goal) {
    // A pointing hand is posed without a grip shape, so the solver reports no rotation of its own for it: it then
    // holds the rotation it was given.
    const HandRig& rig = _real->RigOf(left);
    const std::optional<Pose>& given = goal.Grip;
    std::optional<Quaternion> solved = _real->LastSolved(left);
    if (!solved && used && given) solved = GetNode()->Rotation() * given->Rotation;
    if (!rig.Valid || !solved) return;
    const Vector3 tip = rig.B(HandRig::Id(Finger::Index, Phalanx::Distal)) - _real->PalmOf(left);
    _interact.FpTip(left) = solved->Inverse() * tip;
}

}  // namespace OstrelKethra::Client
