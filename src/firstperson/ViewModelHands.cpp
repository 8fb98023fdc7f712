// The hands on a shown gun, the authored hand poses laid over the built-in hold, and what the character's arms are
// finally asked to do.
#include <algorithm>

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "firstperson/gun/GunPoses.h"
#include "hands/hold/GripDefs.h"
#include "hands/hold/GripFit.h"
#include "hands/hold/HoldSpec.h"
#include "hands/poses/HandPoses.h"
#include "hands/surface/GripSurface.h"
#include "platform/render/Camera.h"
#include "settings/Convert.h"
#include "shared/world/view/ViewMotion.h"

namespace OstrelKethra::Client {
namespace {

// Places both hands on a shown gun, lays authored hand shapes over that hold, and passes the
// outcome to the character's arms. PlaceGunArms sets the built-in grips, lets HoldOnItem replace
// them when mesh contact is on, and then has each arm keep its rest and default. OverrideHand
// starts from that default, so it needs the arms placed first. PoseRealArms comes last: it fits
// each arm and sends grip poses in the view model's own frame. A fore-end hold still being
// searched for is flagged in _holdWaits.
constexpr float LongGunSlide = 0.3f;
constexpr float LongGunSupportCurl = 0.62f;
constexpr float HandgunAlign = 0.6f;
constexpr float PlainRadius = 0.016f;

struct GunGrips {
    ViewPoses::Grip Right;
    ViewPoses::Grip Support;
};

GunGrips GripsFor(const WeaponRig& rig, bool handgun, bool character) {
    // A near-zero axis is passed on as exactly zero instead of being normalised, which would blow
    // up noise into a direction.
    const Vector3 rigAxis = rig.GripAxis.Length() <= 1e-5f ? Vector3::Zero : rig.GripAxis.Normalized();
    const GripDefs::MainGrip main = GripDefs::Main(rig.Id, rig.Grip, rigAxis);
    const Vector3 point = main.Point;
    const Vector3 axis = main.Axis;
    GunGrips grips;
    if (handgun && character) {
        // Forward flattened against the grip axis, so moving along it goes towards the front of
        // the gun without sliding up or down the grip.
        const Vector3 across = Vector3::ProjectOnPlane(Vector3::Forward, axis).Normalized();
        grips.Right = {point + axis * 0.008f, axis, 0.021f, {0.2f, -0.48f, 0.06f}};
        grips.Support = {rig.Grip + across * 0.006f - axis * 0.01f + Vector3{-0.006f, 0.0f, 0.0f},
                         (across * 0.6f + axis * 0.8f).Normalized(),
                         0.03f,
                         {-0.19f, -0.48f, 0.14f}};
    } else if (handgun) {
        grips.Right = {point, axis, 0.021f, {0.22f, -0.48f, 0.06f}};
        grips.Support = {rig.Grip - axis * 0.058f + Vector3{0.0f, 0.0f, 0.01f}, axis, 0.026f, {-0.18f, -0.48f, 0.1f}};
    } else {
        grips.Right = {point, axis, 0.023f, {0.22f, -0.48f, 0.06f}};
        const Vector3 elbow = character ? Vector3{-0.2f, -0.46f, 0.16f} : Vector3{-0.2f, -0.45f, 0.15f};
        grips.Support = {rig.Support, rig.SupportAxis.Normalized(), 0.023f, elbow};
    }
    grips.Right.IndexOut = true;
    return grips;
}

FingerValues LerpFingers(const FingerValues& from, const FingerValues& to, float share) {
    FingerValues result{};
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = Lerp(from[i], to[i], share);
    return result;
}

}  // namespace

void ViewModel::PlaceGunArms() {
    if (!_gun || !_gunRig) return;
    const WeaponRig& rig = *_gunRig;
    // Cleared up front; only the fore-end search further down can raise it again.
    _holdWaits = false;
    const GunPoses::EulerPose hip = GunPoses::HipOf(rig);
    _gunRest = Quaternion::Euler(hip.Euler);
    // The gun turns about its grip, not its origin. A point p lands at position + rotation * p, so
    // for p = Grip the two rotated terms cancel and the grip stays at hip.Position + Grip at any
    // hip angle.
    const Frame rest{hip.Position + rig.Grip - _gunRest * rig.Grip, _gunRest * Vector3::Right, _gunRest * Vector3::Up,
                     _gunRest * Vector3::Forward};

    const bool handgun = GripFit::IsHandgun(rig);
    const GunGrips grips = GripsFor(rig, handgun, _real != nullptr);
    PlaceArm(_armR, grips.Right, rest, _gun, false);
    PlaceArm(_armL, grips.Support, rest, _gun, true);
    _armL.Slide = handgun ? 0.0f : LongGunSlide;
    if (!handgun) _armL.Curl = LongGunSupportCurl;

    _armR.ShapeLocal = GripFit::Firing(rig.Id, rig);
    _armR.Seat = true;
    // A trigger point at the origin, to within 0.00001, means that the rig has no trigger for the
    // finger to reach.
    _armR.HasTrigger = rig.TriggerPoint.LengthSq() >= 1e-10f;
    _armR.TriggerLocal = rig.TriggerPoint;
    _armR.ThumbFlat = handgun;
    _armR.Align = handgun ? HandgunAlign : 0.0f;
    _armL.ShapeLocal = GripFit::Support(rig.Id, rig);
    _armL.Seat = true;
    _armL.ThumbFlat = handgun;
    _armL.Align = handgun ? HandgunAlign : 0.0f;

    // Has to come before KeepRest and KeepDef, or the arms would keep the built-in grips instead
    // of the ones set here.
    if (_real && ViewArms::MeshContact) HoldOnItem(rig);
    for (Arm* arm : {&_armR, &_armL}) {
        if (!arm->Grip) continue;
        arm->KeepRest();
        arm->KeepDef();
    }
    RefreshActive();
}

void ViewModel::HoldOnItem(const WeaponRig& rig) {
    const HoldSpec spec = HoldSpec::For(rig.Id);
    // A spec of another class leaves the built-in grips from PlaceGunArms in place.
    if (!IsGun(spec.Class)) return;
    const bool handgun = spec.Class == HoldClass::Handgun;
    Put(_armR, rig.Grip + spec.Grip, spec.Axis, handgun ? Vector3::Forward : spec.Knuckle, 0.0f);
    if (handgun) {
        _holdWaits = false;
        if (!_armL.Grip) return;
        const GripDefs::Cup cup = GripDefs::PistolCup(rig.Id);
        Put(_armL, rig.Grip + spec.SupportPoint + Vector3::Down * cup.Drop, spec.SupportAxis, spec.SupportKnuckle,
            0.0f);
        // Multiplied from the left, so the yaw turns the hand about the gun's up axis and not
        // about the hand's own.
        _armL.Grip->SetLocalRotation(Quaternion::AngleAxis(-cup.Yaw, Vector3::Up) * _armL.Grip->LocalRotation());
        return;
    }
    // Only a support axis running mostly along the barrel is searched: (0, 0.6, 0.8) qualifies,
    // (0, 0.8, 0.6) does not. The search runs before the check for a left grip, so _holdWaits is
    // updated even without one.
    if (std::abs(spec.SupportAxis.Z) > 0.7f) {
        const std::optional<Pose> hold = SearchForeEnd(rig, rig.Grip + spec.SupportPoint, spec.SupportAxis);
        if (!_armL.Grip) return;
        if (hold) {
            Put(_armL, hold->Position, spec.SupportAxis, spec.SupportKnuckle, 0.0f);
            _armL.Grip->SetLocalRotation(hold->Rotation);
            return;
        }
    } else {
        _holdWaits = false;
    }
    // Reached by supports that are not searched and by fore-ends with no hold found yet, which
    // keep this diagonal grip in the meantime.
    Put(_armL, rig.Grip + spec.SupportPoint, spec.SupportAxis, spec.SupportKnuckle, GripDefs::LegacyForeEndDiagonal);
}

std::optional<Pose> ViewModel::SearchForeEnd(const WeaponRig& rig, Vector3 near, Vector3 axis) {
    const GripSurfacePtr& surface = GripSurface::For(rig.Id);
    const ForeEndHold::Found* found = surface ? _foreEnds.For(rig.Id, surface, near, axis) : nullptr;
    // A gun without a surface counts as waiting too, because nothing can be found for it.
    _holdWaits = !found;
    if (!found) return std::nullopt;
    if (!found->Report.empty()) LastForeEnd = found->Report;
    return found->Hold;
}

bool ViewModel::ForeEndReady(ItemId gun) const {
    return GripSurface::For(gun) && !_foreEnds.Busy(gun);
}

// Builds the hand's rotation from two directions: its z runs along the held bar and its negative y
// points to the knuckles. The knuckle direction is first flattened against the axis, so it need
// not be perpendicular, but it must not be parallel to it. The diagonal then tilts the hand about
// its own x. Seat, Align and Slide are cleared because the point is meant exactly and would
// otherwise be shifted by the values PlaceGunArms set.
void ViewModel::Put(Arm& arm, Vector3 point, Vector3 axis, Vector3 knuckle, float diagonal) const {
    if (!arm.Grip) return;
    const Vector3 along = axis.Normalized();
    const Vector3 knuckles = Vector3::ProjectOnPlane(knuckle, along).Normalized();
    arm.Grip->SetLocalPose(point, Quaternion::LookRotation(along, -knuckles) * Quaternion::Euler(diagonal, 0.0f, 0.0f));
    arm.Seat = false;
    arm.Align = 0.0f;
    arm.Radius = PlainRadius;
    arm.Slide = 0.0f;
}

void ViewModel::OverrideHands(const HandPoses::Entry* entry, float share, bool gun) {
    if (!entry) {
        OverrideHand(_armR, nullptr, nullptr, share, gun);
        OverrideHand(_armL, nullptr, nullptr, share, gun);
        return;
    }
    OverrideHand(_armR, &entry->Hip.Right, &entry->Aim.Right, share, gun);
    OverrideHand(_armL, &entry->Hip.Left, &entry->Aim.Left, share, gun);
}

void ViewModel::OverrideHand(Arm& arm, const HandPoses::HandShape* hip, const HandPoses::HandShape* aim, float share,
                             bool gun) const {
    if (!arm.Grip) return;
    // Cleared even when there is no shape, so that nothing from an earlier entry stays on the arm.
    arm.HasElbow = arm.ClipElbow = arm.Legacy = false;
    arm.FitOffsets.reset();

    Arm::KeptGrip grip = arm.Def;
    std::optional<FingerValues> fingers;
    if (hip) {
        const float c = Clamp01(share);
        // Two kinds of shape exist. With Offsets the curls are corrections added to the surface
        // fit; without it they are the finger curls themselves, and Legacy keeps FitArm away from
        // them.
        if (hip->Offsets) {
            // Offsets cannot be blended with plain curls, so an aim shape of the other kind is
            // ignored and the hip shape serves for both ends.
            if (!aim || !aim->Offsets) aim = hip;
            arm.FitOffsets = LerpFingers(hip->Curls(), aim->Curls(), c);
            // A trigger state cannot be half way, so it switches in the middle: a share of 0.4
            // takes the hip's, 0.5 the aim's.
            grip.Trigger = (share < 0.5f ? hip : aim)->Trigger;
            arm.HasTrigger = grip.Trigger;
            grip.Curl = arm.Def.Curl;
        } else {
            arm.Legacy = true;
            if (!aim) aim = hip;
            fingers = LerpFingers(hip->Curls(), aim->Curls(), c);
            grip.Curl = Lerp(hip->Curls()[Finger::Middle], aim->Curls()[Finger::Middle], c);
            grip.Trigger = false;
        }
        grip.Pos = Vector3::Lerp(hip->Pos, aim->Pos, c);
        grip.Rot = Quaternion::Slerp(Quaternion::Euler(hip->Euler), Quaternion::Euler(aim->Euler), share);
        arm.HasElbow = true;
        arm.Elbow = Vector3::Lerp(hip->Elbow, aim->Elbow, c);
        grip.Slide = 0.0f;
        grip.Radius = PlainRadius;
    }

    // On a gun the shape becomes the arm's new rest and the grip node is not moved here; for other
    // items the node is set directly.
    if (gun) {
        arm.Rest = grip;
        arm.FingersRest = fingers;
        return;
    }
    arm.Grip->SetLocalPose(grip.Pos, grip.Rot);
    arm.Curl = grip.Curl;
    arm.Radius = grip.Radius;
    arm.Slide = grip.Slide;
    arm.Trigger = grip.Trigger;
    arm.Fingers = fingers;
}

void ViewModel::PoseRealArms() {
    // The posers are asked in order of priority. One that returns true has dealt with the arms,
    // and the ordinary fit below must not overwrite its work.
    if (Interact && PoseInteract()) return;
    if (!_real || !_real->GetNode()->ActiveInHierarchy()) return;
    if (IdlePoseArms()) return;
    FitArm(_armR, false);
    FitArm(_armL, true);

    const auto poseOf = [this](const Arm& arm) { return GripPoseOf(arm); };
    // With neither own fingers nor an elbow on either arm, one curl value per hand is enough. A
    // single shaped arm sends both through the shaped call.
    if (!_armR.Fingers && !_armL.Fingers && !_armR.HasElbow && !_armL.HasElbow) {
        _real->SetHands({poseOf(_armR), _armR.Curl, _armR.Trigger, _armR.Radius, 0.0f},
                        {poseOf(_armL), _armL.Curl, false, _armL.Radius, _armL.Slide});
        return;
    }
    const auto elbowOf = [](const Arm& arm) { return arm.HasElbow ? std::optional(arm.Elbow) : std::nullopt; };
    _real->SetHandsShaped({poseOf(_armR), _armR.Curls(), elbowOf(_armR), _armR.Radius, _armR.Slide},
                          {poseOf(_armL), _armL.Curls(), elbowOf(_armL), _armL.Radius, _armL.Slide});
}

// Gives the grip in the view model's root frame, which is what the arms are fed. An empty result
// stands for a hand that is hidden or has no grip.
std::optional<Pose> ViewModel::GripPoseOf(const Arm& arm) const {
    if (!arm.Shown || !arm.Grip) return std::nullopt;
    const Node* root = GetNode();
    return Pose{root->InverseTransformPoint(arm.Grip->Position()), root->Rotation().Inverse() * arm.Grip->Rotation()};
}

float ViewModel::ReachPull(Vector3 origin, Quaternion rotation) const {
    if (!_real || !_cam || !_gun) return 0.0f;
    float pull = 0.0f;
    for (bool left : {false, true}) {
        const Arm& arm = ArmOf(left);
        // Rest.Pos is measured in the gun's frame, so it means nothing for a grip hanging from
        // another node.
        if (!arm.Shown || !arm.Grip || arm.Grip->Parent() != _gun.Get()) continue;
        const ArmReach reach = _real->Reach(left);
        if (reach.Length <= 0.0f) continue;
        const Vector3 shoulder = _cam->GetNode()->InverseTransformPoint(reach.Shoulder);
        // Where the hand would be with the gun at the given pose, seen from the shoulder. The
        // larger pull wins, so the arm that falls short the most decides for both.
        const Vector3 from = origin + rotation * arm.Rest.Pos - shoulder;
        pull = std::max(pull, ViewMotion::ReachPull(ToVec3(from), reach.Length));
    }
    return pull;
}

Node* ViewModel::GripOf(bool left) const {
    const Arm& arm = ArmOf(left);
    return arm.Shown ? arm.Grip.Get() : nullptr;
}

Node* ViewModel::ItemFrame() const {
    return _gun ? _gun.Get() : _item.Get();
}

Vector3 ViewModel::ItemPivot() const {
    if (_gun && _gunRig) return _gun->TransformPoint(_gunRig->Grip);
    return _wrist->Position();
}

}  // namespace OstrelKethra::Client
