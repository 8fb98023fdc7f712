// The arms' part of an interaction: each used hand reaches its contact in a shallow arc, the free hand of a
// one-handed pick-up braces on the thigh, and after the finger curls the grab is measured.
#include "avatar/arms/AvatarGrip.h"
#include "avatar/arms/HandFrame.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/interact/AvatarInteraction.h"
#include "meshes/motion/Ease.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float RotationLead = 1.15f;   // The hand turns to its contact a little ahead of arriving.
constexpr float ArcBeforeGrab = 0.09f;  // Metres the hand lifts on its way, for a 1.8 m body...
constexpr float ArcAfterGrab = 0.05f;   // ...and on its way back.
constexpr float ArcOut = 0.3f;
constexpr float ArcUp = 0.7f;
constexpr float HighContact = 1.45f;  // Metres above the root, for a 1.8 m body: the elbow rises for it.

constexpr float CorrectFrom = 0.55f;  // Of the hand's weight.
constexpr float CorrectRate = 0.7f;
constexpr float MostCorrection = 0.6f;  // Metres, for a 1.8 m body.
constexpr float MostCorrectionUp = 0.02f;
constexpr float MostCorrectionDown = 0.15f;

constexpr float BraceDepth = 0.1f;        // Metres of crouch, for a 1.8 m body, at which the brace is whole.
constexpr float BraceAlongThigh = 0.86f;  // From the hip toward the knee.
constexpr FingerPose BraceFingers = FingerPose::Of(0.45f, 0.5f, 0.52f, 0.55f, 0.3f, 1.0f);

constexpr float LookShare = 0.85f;

Vector3 SideOf(const BodyFrame& body, bool right) {
    return right ? body.Right : -body.Right;
}

Vector3 NormalisedOrZero(Vector3 v) {
    return v.Length() < 1e-5f ? Vector3::Zero : v.Normalized();
}

}  // namespace

void AvatarInteraction::InteractArms() {
    HeldArms& arms = _avatar.Arms();
    if (!_plan || !arms.RightHand || !arms.LeftHand) return;
    const BodyFrame body = PlanFrame();
    ReachHand(true, body);
    ReachHand(false, body);
    BraceOnThigh(body);
}

void AvatarInteraction::ReachHand(bool right, const BodyFrame& body) {
    HandFrame& chain = *(right ? _avatar.Arms().RightHand : _avatar.Arms().LeftHand);
    if (!chain.Upper || !chain.Frame) return;
    const InteractHandGoal goal = _plan->Hand(right, body, chain.Upper->Position());
    if (!goal.Active) return;
    const float weight = goal.Weight;

    const Vector3 current = chain.Frame->Position();
    const Quaternion rotation =
        Quaternion::Slerp(chain.Frame->Rotation(), goal.Rotation, Ease::InOutSine(Clamp01(RotationLead * weight)));
    const Vector3 side = SideOf(body, right);
    const float arc = body.Scale * std::sin(Pi * weight) * (_plan->T < _plan->Grab ? ArcBeforeGrab : ArcAfterGrab);
    Vector3 target = Vector3::Lerp(current, goal.Position, weight) + (side * ArcOut + Vector3::Up * ArcUp) * arc;
    if (_plan->Shape == InteractPlan::Contact::Point) target -= (rotation * _tipLocal) * weight;

    const bool high = goal.Position.Y - body.Root.Y > HighContact * body.Scale;
    const Vector3 pole = side * 0.75f + (high ? Vector3::Up * 0.2f : Vector3::Down * 0.55f) - body.Fwd * 0.25f;
    chain.Reach(target, rotation, pole, 1.0f, 0.0f);
    CorrectReach(target, chain, weight);
    chain.Wrist(false, false);

    FingerPose& fingers = right ? _avatar.FingersR : _avatar.FingersL;
    fingers = FingerPose::Lerp(fingers.Weight > 0.0f ? fingers : FingerPose::Relaxed, goal.Fingers, weight);
}

// A hand that falls short pulls the body after it on the next frame.
void AvatarInteraction::CorrectReach(Vector3 target, const HandFrame& chain, float weight) {
    if (weight <= CorrectFrom || _plan->T >= _plan->Release || PlanBodyShare() <= 0.5f) return;
    const float scale = _avatar.Scale();
    const Vector3 error = target - chain.Frame->Position();
    if (error.LengthSq() > 9e-6f) {
        _reachFix = error * CorrectRate + _reachFix;
        const float most = MostCorrection * scale;
        if (_reachFix.Length() > most) _reachFix = _reachFix.Normalized() * most;
    }
    _reachFix.Y = Clamp(_reachFix.Y, -MostCorrectionDown * scale, MostCorrectionUp * scale);
}

// The free hand of a bare-handed pick-up rests on its thigh near the knee while the body crouches.
void AvatarInteraction::BraceOnThigh(const BodyFrame& body) {
    const AvatarRig& rig = _avatar.Rig();
    const bool oneHand = _plan->UseRight != _plan->UseLeft;
    const float crouch = BraceDepth * body.Scale;
    if (_plan->Motion() != InteractMotion::PickUp || _plan->Drop <= crouch || !oneHand || !rig.HasLegs() ||
        _avatar.Hold() != HoldClass::Unarmed)
        return;
    const InteractBodyShare share = _plan->Body();
    const float weight = share.Weight * Clamp01(share.Drop / crouch) * PlanBodyShare();
    if (weight <= 0.01f) return;

    const bool freeRight = !_plan->UseRight;
    const Node& thigh = *(freeRight ? rig.ThighR : rig.ThighL);
    const Node& knee = *(freeRight ? rig.ShinR : rig.ShinL);
    const Vector3 target = Vector3::Lerp(thigh.Position(), knee.Position(), BraceAlongThigh) +
                           body.Fwd * (0.06f * body.Scale) + Vector3::Up * (0.04f * body.Scale);
    const Vector3 out = SideOf(body, freeRight);
    // The thumb turns inward, so that the palm lies on the thigh with the fingers over the knee.
    const Quaternion rotation = HandFrame::Basis(-out, (body.Fwd - Vector3::Up * 0.9f).Normalized());
    HandFrame& chain = *(freeRight ? _avatar.Arms().RightHand : _avatar.Arms().LeftHand);
    chain.Reach(target, rotation, out * 0.8f + Vector3::Up * 0.2f, 0.9f * weight, 0.0f);
    (freeRight ? _avatar.FingersR : _avatar.FingersL) = FingerPose::Lerp(FingerPose::Relaxed, BraceFingers, weight);
}

void AvatarInteraction::InteractAfterFingers() {
    const HeldArms& arms = _avatar.Arms();
    if (!_plan || !arms.RightHand || !arms.LeftHand) return;
    _feet.MeasureClearance(*_plan);
    if (_plan->Shape == InteractPlan::Contact::Point) {
        const HandFrame& chain = *(_plan->UseRight ? arms.RightHand : arms.LeftHand);
        if (const Node* frame = chain.Frame.Get())
            _tipLocal = frame->Rotation().Inverse() * (ContactPoint(_plan->UseRight) - frame->Position());
    }
    if (!std::exchange(_planGrab, false)) return;
    if (_plan->Simple() || _plan->Motion() == InteractMotion::SackNudge) return;
    MeasureGrab();
}

void AvatarInteraction::MeasureGrab() {
    const BodyFrame body = PlanFrame();
    const auto error = [&](bool right, bool used) {
        return used ? Vector3::Distance(ContactPoint(right), _plan->ContactW(right, body)) : -1.0f;
    };
    GrabErrorR = error(true, _plan->UseRight);
    GrabErrorL = error(false, _plan->UseLeft);
    GrabMotion = _plan->Motion();
    ++Grabs;
    PlayerAvatar::GrabMeasured.Raise(_avatar, *_plan, GrabErrorR, GrabErrorL);
}

Vector3 AvatarInteraction::ContactPoint(bool right) const {
    const AvatarGrip* grip = _avatar.Grip();
    if (_plan && _plan->Shape == InteractPlan::Contact::Point && grip && grip->Rig(!right).Valid)
        return grip->Rig(!right).B(HandJoints::Id(Finger::Index, Phalanx::Distal));
    const auto& chain = right ? _avatar.Arms().RightHand : _avatar.Arms().LeftHand;
    return chain && chain->Frame ? chain->Frame->Position() : _avatar.Model()->Position();
}

Vector3 AvatarInteraction::InteractLook(Vector3 aim) const {
    const Node* head = _avatar.Rig().Head.Get();
    const float weight = _plan ? _plan->LookWeight() : 0.0f;
    if (!head || weight <= 0.0f) return aim;
    return Vector3::Slerp(NormalisedOrZero(aim), NormalisedOrZero(_plan->LookPoint() - head->Position()),
                          LookShare * weight);
}

}  // namespace OstrelKethra::Client
