/*
 * Corrects an imported animal's skeleton after its clips have moved it, working on the bones that
 * the constructor looked up. LateUpdate first takes back its own turns of the frame before, then
 * bends the neck, measures the ground under the feet, sinks and tilts the pivot, and solves the
 * legs towards their targets. The order matters: foot targets are taken before the body moves, and
 * the final rotations are recorded last, so that the next frame can tell them from a clip's.
 */
#include "creatures/animals/imported/RealAnimalPose.h"

#include <utility>

#include "platform/scene/Time.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

// Caps the step after a long frame: at a fade rate of 4 per second, the leg weight then moves by
// at most 0.4.
constexpr float LongestStep = 0.1f;

// Per second.
constexpr float LegFadeRate = 4.0f;
constexpr float SniffRate = 1.5f;
constexpr float LookEasing = 4.5f;
constexpr float FootEasing = 14.0f;
constexpr float BodyEasing = 8.0f;

// Degrees.
constexpr float BlindBeyond = 120.0f;
constexpr float FarthestYaw = 65.0f;
// Negative pitch looks up, since WantedLook negates the target's elevation.
constexpr float HighestPitch = -28.0f;
constexpr float LowestPitch = 22.0f;

// The head's own share of a look, and of the bow when grazing. The neck bones divide the rest.
constexpr float HeadLookShare = 0.34f;
constexpr float HeadBowShare = 0.15f;

// In leg lengths.
constexpr float DeepestHole = 0.45f;
constexpr float HighestBump = 0.3f;

// Of one pair of legs.
struct PairOnGround {
    // Infinity lets the first leg win the Min in SinkBody; Drop keeps it from getting out of a
    // pair without legs.
    float LowestDelta = Infinity;
    float SumZ = 0.0f;
    int Count = 0;

    float Drop() const { return Count > 0 ? LowestDelta : 0.0f; }
    // Divides by Count, so the pair must have a leg.
    float MeanZ() const { return SumZ / static_cast<float>(Count); }
};

}  // namespace

RealAnimalPose::RealAnimalPose(Node* root, Node* pivot, const RealAnimalModels::Model& model, float seed)
    : _root(root),
      _pivot(pivot),
      _frame(*root),
      _neck(AnimalBones::FindNeck(*GetNode(), model)),
      _grazeTilt(model.GrazeTilt),
      _seed(seed) {
    const auto touch = [&](Node* bone) { _touched.push_back({bone, bone->LocalRotation(), bone->LocalRotation()}); };
    for (const AnimalBones::Leg& leg : AnimalBones::FindLegs(*root, *GetNode(), model)) {
        _legs.push_back({leg});
        for (Node* bone : {leg.Upper, leg.Middle, leg.Lower}) touch(bone);
        const Vector3 knee = _frame.PositionOf(leg.Middle);
        _legLength += Vector3::Distance(_frame.PositionOf(leg.Upper), knee) +
                      Vector3::Distance(knee, _frame.PositionOf(leg.Lower));
    }
    // Turns the sum into the mean length of a leg. Without legs it stays zero and is not read.
    if (!_legs.empty()) _legLength = Max(_legLength / static_cast<float>(_legs.size()), 0.1f);
    for (Node* bone : _neck) touch(bone);
}

void RealAnimalPose::LateUpdate() {
    UndoLastFrame();
    const float dt = Min(Time::DeltaTime(), LongestStep);
    _legWeight = MoveTowards(_legWeight, Detail && Feet && !_legs.empty() ? 1.0f : 0.0f, LegFadeRate * dt);
    // Once the legs have faded out without Detail, the smoothed offsets start again from level
    // ground.
    if (!Detail && _legWeight <= 0.0f) _pelvis = _chest = 0.0f;

    if (!_neck.empty()) PoseNeck(dt);
    if (_legWeight > 0.001f && Field) {
        FeelGround(dt);
        SinkBody(dt);
        for (const PlacedLeg& leg : _legs) _frame.Solve(leg.Bones, leg.Target);
    }
    for (TouchedBone& touched : _touched) touched.Written = touched.Bone->LocalRotation();
    // A frame that the owner skips has neither a fresh pivot nor, perhaps, a world.
    Field = nullptr;
}

// A bone that no clip has written since would be turned a little further in every frame.
void RealAnimalPose::UndoLastFrame() {
    for (TouchedBone& touched : _touched) {
        // A dot of 0.999999 is a turn of about 0.16 degrees. Any closer, and the bone counts as
        // untouched since the last pose, so the clips' rotation goes back; otherwise the new
        // rotation becomes the clips'.
        if (Quaternion::Dot(touched.Bone->LocalRotation(), touched.Written) > 0.999999f)
            touched.Bone->SetLocalRotation(touched.FromClips);
        touched.FromClips = touched.Bone->LocalRotation();
    }
}

Vector2 RealAnimalPose::WantedLook() const {
    if (!LookAt || !Detail) return {};
    // Needs at least one neck bone, which LateUpdate checks before it calls PoseNeck.
    const Vector3 toTarget = _root->InverseTransformPoint(*LookAt) - _frame.PositionOf(_neck.back());
    // A target at 90 degrees is followed as far as 65, while one at 130 leaves the head facing
    // forward.
    const float yaw = std::abs(toTarget.Yaw()) > BlindBeyond ? 0.0f : toTarget.Yaw();
    const float pitch = -Atan2Deg(toTarget.Y, Max(toTarget.Flat().Length(), 0.2f));
    return Vector2(Clamp(yaw, -FarthestYaw, FarthestYaw), Clamp(pitch, HighestPitch, LowestPitch)) * (1.0f - _sniff);
}

void RealAnimalPose::PoseNeck(float dt) {
    _sniff = MoveTowards(_sniff, Graze, SniffRate * dt);
    _look += (WantedLook() - _look) * DampFactor(LookEasing, dt);
    const float bow = _sniff * _grazeTilt;
    if (bow + std::abs(_look.X) + std::abs(_look.Y) <= 0.05f) return;

    const float clock = Time::Now() + _seed * 40.0f;
    const float search = (14.0f * std::sin(0.6f * clock) + 3.0f * std::sin(2.3f * clock)) * _sniff;
    const float nibble = (2.2f * std::sin(9.5f * clock) + 5.0f * Max(std::sin(1.7f * clock), 0.0f)) * _sniff;
    for (Node* bone : _neck) {
        const bool head = bone == _neck.back();
        // The shares add up to 1 along the neck: with three bones, a look gives the head 0.34 and
        // the other two 0.33 each.
        const auto share = [&](float ofHead) {
            if (_neck.size() == 1) return 1.0f;
            return head ? ofHead : (1.0f - ofHead) / static_cast<float>(_neck.size() - 1);
        };
        const float pitch = bow * share(HeadBowShare) + _look.Y * share(HeadLookShare) + (head ? nibble : 0.0f);
        _frame.Rotate(bone, Quaternion::Euler(pitch, (search + _look.X) * share(HeadLookShare), 0.0f));
    }
}

void RealAnimalPose::FeelGround(float dt) {
    const Vector3 origin = _root->Position(), up = _root->Up();
    const Vector3 worldUp = _root->InverseTransformVector(Vector3::Up);
    for (PlacedLeg& leg : _legs) {
        const Vector3 tip = leg.Bones.Tip->Position();
        // Solves the plane through the origin, with normal `up`, for its height at the foot. On a
        // body tipped far over, the division would blow up, so the origin's height serves.
        const float plane = up.Y > 0.2f ? origin.Y - Vector3::Dot(up, (tip - origin).Flat()) / up.Y : origin.Y;
        const float gap =
            Clamp(Field->Sample(tip.X, tip.Z) - plane, -DeepestHole * _legLength, HighestBump * _legLength);
        leg.Delta = Damp(leg.Delta, gap, FootEasing, dt);
        // Added to the clip's own foot position, so a foot that is lifted in a step stays lifted
        // over a slope.
        leg.Target = _frame.PositionOf(leg.Bones.Lower) + worldUp * (leg.Delta * _legWeight);
    }
}

// Each end of the body follows its lower foot, so that no leg has to stretch.
void RealAnimalPose::SinkBody(float dt) {
    PairOnGround front, hind;
    for (const PlacedLeg& leg : _legs) {
        PairOnGround& pair = leg.Bones.Front ? front : hind;
        pair.LowestDelta = Min(pair.LowestDelta, leg.Delta);
        pair.SumZ += _frame.PositionOf(leg.Bones.Upper).Z;
        ++pair.Count;
    }
    _pelvis = Damp(_pelvis, hind.Drop(), BodyEasing, dt);
    _chest = Damp(_chest, front.Drop(), BodyEasing, dt);

    const float span = front.Count > 0 && hind.Count > 0 ? Max(std::abs(front.MeanZ() - hind.MeanZ()), 0.2f) : 1.0f;
    const float weight = _legWeight / Max(_root->LossyScale().Y, 0.01f);
    // With full weight, scale 1, a span of 0.8, the pelvis at -0.1 and the chest at 0, this gives
    // about -7 degrees, nose up, and the pivot sinks by 0.05.
    const Quaternion pitch = Quaternion::AngleAxis(Atan2Deg((_pelvis - _chest) * weight, span), Vector3::Right);
    _pivot->SetLocalPose(_pivot->LocalPosition() + Vector3::Up * ((_pelvis + _chest) * 0.5f * weight),
                         pitch * _pivot->LocalRotation());
}

}  // namespace OstrelKethra::Client
