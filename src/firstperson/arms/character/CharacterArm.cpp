/*
 * Brings a hand to a wanted grip and closes its fingers there. SetFit and SetMeshFit leave
 * requests that the next Solve uses up, so they must be made again before each solve that needs
 * them. Solve reaches with the arm first, since the finger fits measure from where the hand really
 * came to lie. A mesh fit is tried only along with a shape fit, which also serves as its fallback.
 */
#include "firstperson/arms/character/CharacterArm.h"

#include <utility>

#include "firstperson/arms/character/ShapeFingers.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vector3 HangingGrip{0.25f, -1.2f, 0.1f};  // Of the right hand, out of view.
constexpr float HangingCurl = 0.3f;

// A hand that is fitted to the item may turn on it by no more degrees than these.
constexpr float GripTurnMax = 18.0f;    // With its finger beside the trigger,
constexpr float TriggerTurnMax = 0.0f;  // and on it.
constexpr float FistTurnMax = 6.0f;
constexpr float SupportFlexMax = 12.0f;

// ArmManner's elbow values for a firing hand, and for a hand on a fore-end when aiming.
constexpr float GunElbowOut = 0.12f;
constexpr float GunWristNeutral = 1.0f;
constexpr float SupportElbowIn = -0.22f;
constexpr float SupportAimNeutral = 0.9f;

constexpr float TightenDegrees = 7.0f;
constexpr float MeshOffsetShare = 0.5f;

// The order of the steps matters, as later ones tighten what earlier ones allowed. A trigger hand
// at blend 0.5 may turn 9 degrees, a squeeze cuts its deviation to 6, and an item that forbids
// turning brings both limits to 0.
void AdaptToItem(ArmManner& manner, const MeshFitRequest& fit, bool left, float aim) {
    if (fit.B.Index == IndexMode::Trigger) {
        manner.DeviationLimit = manner.FlexionLimit = Lerp(GripTurnMax, TriggerTurnMax, fit.Blend);
        manner.ElbowOut = GunElbowOut;
        manner.WristNeutral = GunWristNeutral;
    } else if (fit.A.Corner) {
        manner.ElbowOut = Lerp(manner.ElbowOut, -SupportElbowIn, aim);
        manner.WristNeutral = Lerp(manner.WristNeutral, SupportAimNeutral, aim);
    }

    const bool supports = left && fit.WrapOther;
    if (supports) {
        manner.DeviationLimit = 0.0f;
        manner.FlexionLimit = fit.A.Corner ? SupportFlexMax : 0.0f;
    }
    if (fit.A.Squeeze > 0.0f) manner.DeviationLimit = Min(manner.DeviationLimit, FistTurnMax);
    if (!fit.TurnsOnGrip) manner.DeviationLimit = manner.FlexionLimit = 0.0f;
    manner.MayRollOnHandle = fit.A.Index == IndexMode::Wrap && !supports && fit.TurnsOnGrip;
}

}  // namespace

// The seat keeps references to the arm and the contact's rig, so both must be declared before it,
// and a copied arm's seat would still refer to the first one.
CharacterArm::CharacterArm(const Animator& character, bool left)
    : _arm(character, left), _ik(_arm), _contact(HandRig(character, left)), _seat(_arm, _contact.Rig()) {
    _contact.RefinesWhenStill = true;
}

void CharacterArm::SetFit(const ShapeFitRequest& fit) {
    _shapeFit.reset();
    // An invalid shape also drops a fit set earlier, and the solve then falls back to the goal's
    // curls.
    if (!fit.Shape.Valid) return;
    _shapeFit = fit;
    _shapeFit->Pull = Clamp01(fit.Pull);
    _shapeFit->AlignWrist = Clamp01(fit.AlignWrist);
    for (float& offset : _shapeFit->Offsets) offset = Clamp(offset, -1.0f, 1.0f);
}

void CharacterArm::SetMeshFit(const MeshFitRequest& fit) {
    _wantsMeshFit = fit.Surface && fit.Space && ViewArmsSwitches::MeshContact;
    _meshFit = fit;
    _meshFit.Blend = Clamp01(fit.Blend);
    _target.Surface = fit.Surface;
    _target.Space = fit.Space;
}

void CharacterArm::Solve(const ArmGoal& goal, const Context& context) {
    if (!goal.Grip) {
        _shapeFit.reset();
        // The hanging place is mirrored by the side, so the left hand hangs at x = -0.25. The
        // nested call has a grip and thus goes no deeper.
        const Pose hanging{HangingGrip.WithX(HangingGrip.X * _arm.Side())};
        return Solve({.Grip = hanging, .Curls = AllFingers(HangingCurl), .Radius = goal.Radius, .Slide = goal.Slide},
                     context);
    }

    _ik.BeginSolve();
    const GripSurface* surface = _wantsMeshFit ? _meshFit.Surface.get() : nullptr;
    // The last surface is replaced only when there is a new one to fit, so a solve without a mesh
    // fit in between does not make the arm start over on the same item.
    if (surface && surface != std::exchange(_lastSurface, surface)) _ik.StartOver();
    _want = goal.Grip->Position;
    const ArmManner manner = MannerFor(goal, context);
    Pose grip{_arm.View().TransformPoint(_want), _arm.View().Rotation() * goal.Grip->Rotation};
    Pose reached = PlaceHand(grip, goal, manner);
    if (_shapeFit && _shapeFit->AlignWrist > 0.0f) {
        // The forearm's direction is known only once the arm has reached, so the hand is placed,
        // turned towards the forearm, and placed again.
        grip.Rotation = AlignedWithForearm(grip.Rotation, _shapeFit->AlignWrist);
        reached = PlaceHand(grip, goal, manner);
    }

    _solved = _shapeFit ? std::optional(grip.Rotation) : std::nullopt;
    _meshFitAsked = _shapeFit && _wantsMeshFit;
    // FitToMesh reads _shapeFit without a check, so it may run only when _meshFitAsked has found
    // one.
    _meshFitted = _meshFitAsked && FitToMesh(reached, manner, context);
    if (!_shapeFit) {
        ShapeFingers::Curl(_arm, goal.Curls);
    } else if (!_meshFitted) {
        ShapeFingers::FitFingers(_arm, *_shapeFit);
    }
    _shapeFit.reset();
    _wantsMeshFit = false;
}

Vector3 CharacterArm::GripOffset(float radius, float slide) const {
    // The grip's up is towards the wrist, so a positive slide moves the hand towards its fingers:
    // half a palm length at 0.5. Only the radius beyond a closed hand's pushes the palm back.
    return Vector3::Down * (_arm.PalmLen * slide) - _arm.PalmInGrip * Max(radius - ClosedHandRadius, 0.0f);
}

ArmManner CharacterArm::MannerFor(const ArmGoal& goal, const Context& context) const {
    ArmManner manner{.ElbowHint = goal.Elbow};
    if (_wantsMeshFit) AdaptToItem(manner, _meshFit, _arm.Left, context.Aim);
    // Comes after AdaptToItem so that the hint's value wins; a negative one means that none is
    // given.
    if (goal.Elbow && context.ElbowHintNeutral >= 0.0f) manner.WristNeutral = context.ElbowHintNeutral;
    return manner;
}

// Returns the grip as it was moved for the handle's thickness and the slide.
Pose CharacterArm::PlaceHand(const Pose& grip, const ArmGoal& goal, const ArmManner& manner) {
    const std::optional<float> seat =
        _shapeFit && _shapeFit->Seat
            ? ShapeFingers::Seat(_arm, _shapeFit->Shape, grip.Position, grip.Rotation * _arm.PalmInGrip)
            : std::nullopt;
    // A measured seat already accounts for the item's thickness, so the radius is left out here.
    // Without one, as when the grip point lies outside the shape, the goal's radius decides.
    const Vector3 offset =
        seat ? GripOffset(0.0f, goal.Slide) - _arm.PalmInGrip * *seat : GripOffset(goal.Radius, goal.Slide);
    const Pose moved{grip.TransformPoint(offset), grip.Rotation};
    _ik.Reach(moved, manner);
    return moved;
}

// Turns the grip about the handle, towards where the forearm came to lie.
Quaternion CharacterArm::AlignedWithForearm(Quaternion grip, float share) const {
    const Vector3 handle = grip.Forward();
    const Vector3 toElbow = Vector3::ProjectOnPlane(_arm.Lower->Position() - _arm.Hand->Position(), handle);
    // A forearm that runs along the handle, to within a millimetre, gives no direction to turn to.
    if (toElbow.LengthSq() <= 1e-6f) return grip;
    return Quaternion::AngleAxis(Vector3::SignedAngle(grip.Up(), toElbow, handle) * share, handle) * grip;
}

bool CharacterArm::FitToMesh(const Pose& grip, const ArmManner& manner, const Context& context) {
    if (!_contact.Valid() || !_target.Valid()) return false;
    // Otherwise the other hand would go on blocking the fingers from where it stood in an earlier
    // solve.
    _target.Capsules.clear();
    if (_meshFit.WrapOther && context.OtherHand && context.OtherHand->Valid) _target.BlockWith(*context.OtherHand);

    const Vector3 ontoSurface = _seat.Step(grip, _meshFit);
    // The palm is seated before the fingers are fitted, as moving the hand afterwards would carry
    // them off the surface. If the fit then fails, the hand keeps this place and the shape fit
    // closes the fingers from it.
    if (ontoSurface != Vector3::Zero) _ik.Reach({grip.Position + ontoSurface, grip.Rotation}, manner);
    if (!_contact.ApplyBlend(_target, _meshFit.A, _meshFit.B, _meshFit.Blend, 1.0f)) return false;

    for (int finger = 0; finger < Finger::Count; ++finger) {
        // A full tighten adds 7 degrees to a finger and 3.5 to the thumb.
        const float squeeze = context.Tighten * TightenDegrees * (finger == Finger::Thumb ? 0.5f : 1.0f);
        _contact.Offset(finger, _shapeFit->Offsets[finger] * ShapeFingers::OffsetDegrees * MeshOffsetShare + squeeze);
    }
    return true;
}

}  // namespace OstrelKethra::Client
