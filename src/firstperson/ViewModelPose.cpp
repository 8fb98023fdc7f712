// Placing the item and the hands for a hold pose, and the procedural arm meshes.
#include <cmath>

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/hold/GripDefs.h"
#include "hands/hold/HoldSpec.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float CapsuleHalfLength = 0.06f;

bool TakesFistOnItem(ItemId item) {
    // A rock is no handle: closed round it as round one, the back of the hand hid it whole.
    if (item == ItemId::Rock) return false;
    const HoldClass kind = HoldSpec::For(item).Class;
    return kind == HoldClass::Spear || kind == HoldClass::TwoHandTool || kind == HoldClass::OneHand;
}

// Degrees, in thirds, rounded: shapes within 3 degrees share a mesh.
std::int64_t ForearmStep(float along, float back) {
    // With `along` at 0.1 and `back` at 1 the angle is 5.7 degrees, so the step is 2; a forearm
    // pointing straight back gives 0.
    return RoundToInt(std::atan2(along, back) * RadToDeg / 3.0f);
}

}  // namespace

// The wrist sits at the pose's grip point and the item is shifted back by its own turned grip
// point, so the two coincide and a later turn of the wrist swings the item about the hand.
// itemFrame holds the same placement as plain numbers, from which PlaceArm brings the elbows into
// the item's space.
void ViewModel::SetPose(const ViewPoses::HoldPose& pose) {
    _pose = &pose;
    const Quaternion turn = Quaternion::LookRotation(pose.Fwd, pose.Up);
    Frame itemFrame = Frame::Look({}, pose.Fwd, pose.Up);
    itemFrame.O = pose.Grip - itemFrame.Dir(pose.Right.Point);

    _pivot->SetLocalPose(pose.Pivot, Quaternion::Identity);
    _wrist->SetLocalPose(pose.Grip - pose.Pivot, Quaternion::Identity);
    _item->SetLocalPose(-(turn * pose.Right.Point), turn);
    _holder->SetLocalScale(pose.Scale);

    PlaceArm(_armR, pose.Right, itemFrame, _item, false);
    // A free left hand hangs under _left, which rests at identity, so its elbow needs no
    // conversion. Without a left grip the arm keeps its old placement and, when no gun is held,
    // RefreshActive hides it.
    if (pose.Left) {
        if (pose.LeftFree)
            PlaceArm(_armL, *pose.Left, Frame{}, _left, true);
        else
            PlaceArm(_armL, *pose.Left, itemFrame, _item, true);
    }
    _left->SetLocalPose(Vector3::Zero, Quaternion::Identity);
    _leftPunching = false;
    _armR.KeepDef();
    _armL.KeepDef();

    if (_gun)
        PlaceGunArms();
    else
        RefreshActive();
}

// The grip's point and axis are already in the parent's space, but its elbow is in the pose's,
// hence parentRest.
void ViewModel::PlaceArm(Arm& arm, const ViewPoses::Grip& grip, const Frame& parentRest, Node* parent, bool left) {
    const Vector3 elbow = parentRest.LocalPoint(grip.Elbow);
    const float radius = grip.Fist ? ArmBuilder::FistRadius : grip.Radius;
    const ArmBuilder::HandPlacement hand = ArmBuilder::PlaceHand(grip.Point, grip.Axis, radius, elbow, left);
    arm.Hand->SetParent(parent);
    arm.Hand->SetLocalPose(hand.Hand.O, Quaternion::LookRotation(hand.Hand.Z, hand.Hand.Y));
    arm.OnItem = parent == _item.Get();
    arm.WristLocal = ArmBuilder::WristPoint(radius);
    if (left) arm.WristLocal.X = -arm.WristLocal.X;

    if (!_real) {
        arm.R->SetMesh(ArmMesh({grip.Radius, hand.Forearm, left, grip.Fist, grip.IndexOut}));
    } else {
        if (!arm.Grip) arm.Grip = NewChild(arm.Go->Name() + " grip", parent);
        arm.Grip->SetParent(parent);
        arm.Grip->SetLocalPose(ViewArms::GripPose(grip.Point, grip.Axis, elbow));
        if (!left && parent == _item.Get() && !_gun && ViewArms::MeshContact && TakesFistOnItem(_itemId)) {
            const HoldSpec spec = HoldSpec::For(_itemId);
            const Vector3 axis = spec.Axis.Normalized();
            // Only the part of the knuckle direction across the axis counts: (0, 1, 1) about an
            // axis of (0, 0, 1) becomes (0, 1, 0).
            const Vector3 knuckle = Vector3::ProjectOnPlane(spec.Knuckle, axis).Normalized();
            arm.Grip->SetLocalRotation(Quaternion::LookRotation(axis, -knuckle) *
                                       Quaternion::Euler(GripDefs::Fist(_itemId).Diagonal, 0.0f, 0.0f));
        }
    }

    arm.Curl = ViewArms::CurlFor(radius, grip.Fist);
    arm.Radius = radius;
    arm.Slide = 0.0f;
    arm.Trigger = grip.IndexOut;
    // MeshFitArm compares this with _gun to tell a hand on the gun from one on an item.
    arm.ShapeParent = parent;
    arm.ShapeLocal =
        grip.Fist ? GripShape{} : GripShape::Capsule(grip.Point, grip.Axis, grip.Radius, CapsuleHalfLength);
    arm.Align = 0.0f;
    arm.Seat = arm.HasTrigger = arm.ThumbFlat = false;
    arm.FitOn = true;
}

MeshPtr ViewModel::ArmMesh(const ArmSpec& spec) {
    const std::int64_t grip = RoundToInt(spec.Grip * 1000.0f);
    const std::int64_t pitch = ForearmStep(spec.Forearm.Y, -spec.Forearm.Z);
    const std::int64_t yaw = ForearmStep(spec.Forearm.X, -spec.Forearm.Z);
    // Adding 32 keeps steps from -32 to 31 inside their six bits; the lowest three bits hold the
    // flags. A grip of 0.016 with both steps 0 gives ((16 * 64 + 32) * 64 + 32) * 8 = 540928, or
    // 540929 for the left arm.
    const auto key = static_cast<std::uint64_t>((((grip * 64) + pitch + 32) * 64 + yaw + 32) * 8) |
                     (spec.Left ? 1u : 0u) | (spec.Fist ? 2u : 0u) | (spec.IndexOut ? 4u : 0u);
    MeshPtr& mesh = _meshes[key];
    // The first spec to reach a key decides the mesh for later ones that round to it.
    if (!mesh) mesh = Mesh::Create(spec.Left ? "Arm L" : "Arm R", ArmBuilder::Build(spec));
    return mesh;
}

void ViewModel::RefreshActive() {
    const bool gun = _gun;
    const bool hands = _pose && (!_pose->NoHands || ToolHands);
    _pivot->SetActive(_visible && !gun);
    _left->SetActive(_visible && !gun);
    _armR.Shown = gun ? _visible : _visible && hands;
    _armL.Shown = gun ? _visible : _visible && hands && _pose->Left.has_value();
    ShowArm(_armR);
    ShowArm(_armL);
    if (_real) _real->GetNode()->SetActive(_armR.Shown || _armL.Shown);
}

// Shown stays set while _real stands in for the procedural arm, because MeshFitArm and
// PoseToolArms still read it; only the node is switched off.
void ViewModel::ShowArm(Arm& arm) const {
    arm.Go->SetActive(arm.Shown && !_real);
}

}  // namespace OstrelKethra::Client
