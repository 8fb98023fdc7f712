/*
 * Builds a player's first-person arms from a clone of the character's prefab and hands the posing
 * to one CharacterArm per side. SetHands and SetHandsShaped both end in Solve, which poses the
 * right arm and then the left. The queries after them read the arms' skeleton, solver and contact
 * state, so they are meant to be asked after a solve. Some answer in the world and others in the
 * view, the frame that the skeleton's View() gives, so points from two of them can't be compared
 * without checking.
 */
#include "firstperson/arms/ViewArms.h"

#include <fmt/format.h>
#include <stdexcept>

#include "avatar/driver/CharacterLibrary.h"
#include "base/Numbers.h"
#include "firstperson/arms/character/ArmLook.h"
#include "firstperson/arms/character/CharacterArm.h"
#include "hands/poses/HandPoses.h"
#include "platform/anim/Animator.h"

namespace OstrelKethra::Client {
namespace {

// What an arm reaches beyond its own length: most of the hand, and the shoulder coming forward.
constexpr float ReachArmShare = 0.95f;
constexpr float ReachPalmShare = 1.1f;
constexpr float ReachShoulder = 0.1f;

ArmGoal Clamped(ArmGoal goal) {
    for (float& curl : goal.Curls) curl = Clamp01(curl);
    return goal;
}

Vector3 ReachedInView(const ArmSkeleton& arm) {
    return arm.View().InverseTransformPoint(arm.GripPoint());
}

std::string FormatPoint(Vector3 point, std::string_view pattern) {
    return fmt::format("{},{},{}", FormatLocal(point.X, pattern), FormatLocal(point.Y, pattern),
                       FormatLocal(point.Z, pattern));
}

}  // namespace

ViewArms* ViewArms::Create(int playerId, Node* parent, int layer) {
    const CharacterLibrary* library = CharacterLibrary::ValidInstance();
    const CharacterEntry* entry = library ? library->ForPlayer(playerId) : nullptr;
    // No library, no entry or no parent gives null before anything is cloned. From the clone on,
    // failures throw instead.
    if (!entry || !parent) return nullptr;

    Node* model = entry->Prefab->Clone(parent);
    model->SetName("ViewArms " + entry->Name);
    try {
        auto* character = model->GetComponent<Animator>();
        if (!character) throw std::runtime_error("the model has no animator");
        // The arguments may be evaluated in any order, so none of the three objects may count on
        // another having been built first. The bool of CharacterArm picks the left side.
        return model->AddComponent<ViewArms>(std::make_unique<ArmLook>(*character, layer),
                                             std::make_unique<CharacterArm>(*character, false),
                                             std::make_unique<CharacterArm>(*character, true));
    } catch (...) {
        // The clone already hangs under the parent, so it has to be destroyed here, or a
        // half-built character would stay in the scene.
        model->DestroyNow();
        throw;
    }
}

ViewArms::ViewArms(std::unique_ptr<ArmLook> look, std::unique_ptr<CharacterArm> right,
                   std::unique_ptr<CharacterArm> left)
    : _look(std::move(look)), _right(std::move(right)), _left(std::move(left)) {}

// Defaulted here and not in the header, where ArmLook and CharacterArm are only declared:
// unique_ptr needs the whole type to delete it.
ViewArms::~ViewArms() = default;

void ViewArms::FitShoulders(Vector3 shoulderCentre) {
    Node& model = *GetNode();
    model.SetLocalRotation(Quaternion::Identity);
    // Measured after the rotation is reset, since turning the model moves its shoulders. The bones
    // are read where they stand now, in the world, hence the target is taken to the world too.
    const Vector3 centre =
        Vector3::Lerp(_right->Skeleton().Upper->Position(), _left->Skeleton().Upper->Position(), 0.5f);
    model.Translate(model.Parent()->TransformPoint(shoulderCentre) - centre);
}

void ViewArms::UseViewModelProjection() {
    _look->UseViewModelProjection();
}

void ViewArms::SetGloves(ItemId item) {
    _look->SetGloves(item);
}

ItemId ViewArms::Gloves() const {
    return _look->Gloves();
}

// Forward runs along the thumb axis, and up is the part of the direction to the elbow at right
// angles to it. The elbow must not lie on the thumb axis through the point, or nothing is left to
// give an up direction.
Pose ViewArms::GripPose(Vector3 point, Vector3 thumbAxis, Vector3 elbow) {
    return {point, Quaternion::LookRotation(thumbAxis.Normalized(),
                                            Vector3::ProjectOnPlane(elbow - point, thumbAxis).Normalized())};
}

float ViewArms::CurlFor(float radius, bool fist) {
    // Thicker things close the hand less: a radius of 0.015 or below gives a full curl of 1, 0.04
    // gives 0.5, and from 0.065 up the hand is open.
    return fist ? 1.0f : Clamp01(1.3f - 20.0f * radius);
}

Vector3 ViewArms::GripOffset(bool left, float radius, float slide) const {
    return ArmOf(left).GripOffset(radius, slide);
}

void ViewArms::SetFit(bool left, const ShapeFitRequest& fit) {
    ArmOf(left).SetFit(fit);
}

void ViewArms::SetMeshFit(bool left, const MeshFitRequest& fit) {
    ArmOf(left).SetMeshFit(fit);
}

void ViewArms::SetHands(const PlainArmGoal& right, const PlainArmGoal& left) {
    FingerValues rightCurls = AllFingers(right.Curl);
    // Overrides the shared curl for the index finger alone, so it must follow AllFingers. Only the
    // right goal's Trigger and the left goal's Slide are read. Unlike in SetHandsShaped, the curls
    // go on unclamped.
    if (right.Trigger) rightCurls[Finger::Index] = HandPoses::TriggerCurl;
    Solve({.Grip = right.Grip, .Curls = rightCurls, .Radius = right.Radius},
          {.Grip = left.Grip, .Curls = AllFingers(left.Curl), .Radius = left.Radius, .Slide = left.Slide});
}

void ViewArms::SetHandsShaped(const ArmGoal& right, const ArmGoal& left) {
    Solve(Clamped(right), Clamped(left));
}

// The right hand goes first, since the left one may close round it.
void ViewArms::Solve(const ArmGoal& right, const ArmGoal& left) {
    _right->Solve(right, {.Aim = Aim, .ElbowHintNeutral = ElbowHintNeutral, .Tighten = Tighten});
    _left->Solve(left, {.Aim = Aim, .ElbowHintNeutral = ElbowHintNeutral, .OtherHand = &RigOf(false)});
}

ArmJoints ViewArms::Joints(bool left) const {
    const ArmSkeleton& arm = ArmOf(left).Skeleton();
    const auto inView = [&](const Node* bone) { return arm.View().InverseTransformPoint(bone->Position()); };
    return {inView(arm.Upper), inView(arm.Lower), inView(arm.Hand)};
}

std::optional<Quaternion> ViewArms::LastSolved(bool left) const {
    return ArmOf(left).Solved();
}

Vector3 ViewArms::PalmOf(bool left) const {
    return ArmOf(left).Skeleton().GripPoint();
}

ArmReach ViewArms::Reach(bool left) const {
    const ArmSkeleton& arm = ArmOf(left).Skeleton();
    // The shoulder is taken from its rest place under the parent and not from the bone as posed;
    // its coming forward is counted in the length instead. An arm of 0.5 with a palm of 0.1
    // reaches 0.475 + 0.11 + 0.1 = 0.685.
    return {arm.Upper->Parent()->TransformPoint(arm.UpperPos),
            ReachArmShare * arm.Length() + ReachPalmShare * arm.PalmLen + ReachShoulder};
}

float ViewArms::OverReach(bool left, Vector3 gripWorld) const {
    const ArmReach reach = Reach(left);
    // With a reach of 0.685, a grip 0.75 away gives 0.065, and one 0.6 away gives -0.085, the
    // length to spare.
    return Vector3::Distance(reach.Shoulder, gripWorld) - reach.Length;
}

float ViewArms::GripError(bool left) const {
    // Both points are in the view, so carrying the arms along with it adds no error.
    return Vector3::Distance(ReachedInView(ArmOf(left).Skeleton()), ArmOf(left).Want());
}

const HandRig& ViewArms::RigOf(bool left) const {
    return ArmOf(left).Contact().Rig();
}

GripTarget& ViewArms::TargetOf(bool left) {
    return ArmOf(left).Target();
}

const GripRequest& ViewArms::RequestOf(bool left) const {
    const MeshFitRequest& fit = ArmOf(left).LastMeshFit();
    // An even blend of 0.5 still answers with A.
    return fit.Blend > 0.5f ? fit.B : fit.A;
}

float ViewArms::BlendOf(bool left) const {
    return ArmOf(left).LastMeshFit().Blend;
}

bool ViewArms::MeshFitAsked(bool left) const {
    return ArmOf(left).MeshFitAsked();
}

bool ViewArms::MeshFitted(bool left) const {
    return ArmOf(left).MeshFitted();
}

bool ViewArms::FingersHold(bool left, int frames, float seconds) const {
    return ArmOf(left).Contact().Holds(frames, seconds);
}

const PerJoint<float>& ViewArms::FlexOf(bool left) const {
    return ArmOf(left).Contact().Flex();
}

ArmRolls ViewArms::Rolls(bool left) const {
    return {ArmOf(left).Ik().RollTotal(), ArmOf(left).Ik().RollWrist()};
}

WristAngles ViewArms::WristBend(bool left) const {
    const ArmSkeleton& arm = ArmOf(left).Skeleton();
    const WristTurn turn = arm.Wrist();
    // Bend is the whole angle between the two directions and doesn't tell which way the hand
    // leans; Flexion and Deviation come from the skeleton's own reading of the wrist.
    return {Vector3::Angle(arm.ForearmDirection(), arm.Hand->TransformDirection(arm.Along)), turn.Flexion,
            turn.Deviation};
}

ArmLengths ViewArms::Measure() const {
    // The right arm's lengths stand for both.
    const ArmSkeleton& arm = _right->Skeleton();
    return {arm.UpperLen, arm.LowerLen, arm.PalmLen};
}

std::string ViewArms::Diag(bool left) const {
    const CharacterArm& arm = ArmOf(left);
    const auto millimetres = [](float metres, std::string_view pattern = "0.0") {
        return FormatLocal(metres * 1000.0f, pattern);
    };
    const Quaternion turn = arm.Ik().TurnShown();
    // A turn that is all but identity is written as a plain 0, which keeps rounding noise out of
    // the text.
    const float turnDegrees =
        Quaternion::Approximately(turn, Quaternion::Identity) ? 0.0f : Quaternion::Angle(turn, Quaternion::Identity);
    return fmt::format("short {} seat {} turn {} err {} shoulder {}", millimetres(arm.Ik().Short()),
                       millimetres(arm.SeatShown()), FormatLocal(turnDegrees, "0.0"), millimetres(GripError(left)),
                       millimetres(arm.Ik().ShoulderOff().Length(), "0"));
}

std::string ViewArms::Report() const {
    const auto line = [&](bool left) {
        const CharacterArm& arm = ArmOf(left);
        // The "reach" printed here is the skeleton's bare length, without the shares and the
        // shoulder allowance that Reach() adds, and "shoulder" is the posed joint, not the resting
        // one.
        return fmt::format("{}: grip {} want {} err {} shoulder {} reach {}", left ? "L" : "R",
                           FormatPoint(ReachedInView(arm.Skeleton()), "0.000"), FormatPoint(arm.Want(), "0.000"),
                           FormatLocal(GripError(left), "0.000"), FormatPoint(Joints(left).Shoulder, "0.00"),
                           FormatLocal(arm.Skeleton().Length(), "0.000"));
    };
    return line(false) + " | " + line(true);
}

}  // namespace OstrelKethra::Client
