// Eating, drinking, healing, looting and building have no clips: the hands move to targets round the body instead,
// fading in over 0.2 s and out over the last 0.25 s. Offsets are for a 1.8 m body: right, up and forward of its facing.
#include "avatar/driver/GesturePose.h"

#include "avatar/driver/PlayerAvatar.h"
#include "meshes/motion/Ease.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FadeIn = 0.2f;
constexpr float FadeOutRate = 4.0f;  // 1 / 0.25 s.
constexpr float ChestWithoutBone = 1.3f;
constexpr float DrinkTip = -18.0f;
constexpr float LootBend = 28.0f;

// The body's facing and size, in which the offsets below are given.
struct Frame {
    Quaternion Facing;
    float Scale;
    Vector3 Offset(float x, float y, float z) const { return Facing * (Vector3{x, y, z} * Scale); }
    Quaternion Hand(Vector3 axis, Vector3 knuckle) const { return Facing * HandFrame::Basis(axis, knuckle); }
};

// What every gesture reaches from: where the body is, and how far the gesture has come.
struct Reaching {
    PlayerAvatar& Avatar;
    const AvatarRig& Rig;
    HandFrame& Right;
    HandFrame& Left;
    Frame Body;
    Vector3 Mouth;
    Vector3 Chest;
    float T;       // Seconds into the gesture.
    float Length;  // Seconds that it lasts.
    float Weight;  // Of the gesture over the pose beneath, as it fades in and out.
};

// The hand goes to the mouth three times.
void Eat(const Reaching& at) {
    const Frame& f = at.Body;
    const float toMouth = Clamp01(0.5f - 0.5f * std::cos(TwoPi * 3.0f * at.T / at.Length));
    const Vector3 hand =
        Vector3::Lerp(at.Chest + f.Offset(0.12f, -0.12f, 0.3f), at.Mouth + f.Offset(0.02f, -0.02f, 0.05f), toMouth);
    at.Right.Reach(hand, f.Hand({-0.3f, 0.6f, 0.4f}, {-0.6f, 0.4f, 0.0f}), f.Offset(0.7f, -0.7f, -0.1f), at.Weight,
                   0.0f);
    at.Avatar.FingersR = FingerPose::Pinch;
}

// The hand brings the drink up to the mouth and tips it, and the head tips with it.
void Drink(const Reaching& at) {
    const Frame& f = at.Body;
    const float raised = Clamp01(at.T / (0.35f * at.Length));
    const Vector3 hand = Vector3::Lerp(at.Chest + f.Offset(0.1f, -0.1f, 0.3f), at.Mouth + f.Offset(0.03f, 0.0f, 0.06f),
                                       Ease::InOutSine(raised));
    at.Right.Reach(hand, f.Hand({-0.2f, 0.3f + 0.4f * raised, -0.5f * raised}, {-0.7f, 0.3f, 0.3f}),
                   f.Offset(0.7f, -0.7f, -0.1f), at.Weight, 0.0f);
    at.Rig.Head->Rotate(Quaternion::AngleAxis(at.Weight * DrinkTip * raised, f.Facing * Vector3::Right));
    at.Avatar.FingersR = FingerPose::Power;
}

// The left hand holds the chest while the right one circles over the wound.
void Heal(const Reaching& at) {
    const Frame& f = at.Body;
    const Vector3 wound = at.Chest + f.Offset(-0.02f, -0.18f, 0.32f);
    at.Left.Reach(wound + f.Offset(0.12f, 0.0f, 0.0f), f.Hand(Vector3::Right, Vector3::Forward),
                  f.Offset(-0.8f, -0.5f, 0.0f), at.Weight, 0.0f);
    const float phase = TwoPi * 3.5f * at.T / at.Length;
    at.Right.Reach(wound + f.Offset(-0.05f, 0.05f * std::cos(phase), 0.06f * std::sin(phase)),
                   f.Hand(Vector3::Forward, Vector3::Left), f.Offset(0.8f, -0.5f, 0.0f), at.Weight, 0.0f);
    at.Avatar.FingersL = FingerPose::Relaxed;
    at.Avatar.FingersR = FingerPose::Pinch;
}

// Bent over, both hands rummage low in front.
void Loot(const Reaching& at) {
    const Frame& f = at.Body;
    const float t = at.T;
    if (at.Rig.Spine) at.Rig.Spine->Rotate(Quaternion::AngleAxis(at.Weight * LootBend, f.Facing * Vector3::Right));
    const Node& model = *at.Avatar.Model();
    const Vector3 low = model.Position() + f.Offset(0.0f, at.Avatar.Motion().Crouched ? 0.35f : 0.55f, 0.5f);
    const Vector3 down = Vector3::Down + Vector3::Forward;
    at.Right.Reach(
        low + f.Offset(0.12f + 0.06f * std::sin(7.0f * t), 0.04f * std::sin(11.9f * t), 0.05f * std::cos(7.0f * t)),
        f.Hand(Vector3::Left, down), f.Offset(0.7f, 0.2f, -0.6f), at.Weight, 0.0f);
    at.Left.Reach(
        low + f.Offset(0.05f * std::cos(9.1f * t) - 0.12f, 0.04f * std::cos(7.0f * t), 0.05f * std::sin(7.0f * t)),
        f.Hand(Vector3::Right, down), f.Offset(-0.7f, 0.2f, -0.6f), at.Weight, 0.0f);
    at.Avatar.FingersL = at.Avatar.FingersR = FingerPose::Open;
}

// The right hand pushes out from the chest and back once.
void Build(const Reaching& at) {
    const Frame& f = at.Body;
    const float push = 0.38f + 0.08f * std::sin(Pi * Clamp01(at.T / at.Length));
    at.Right.Reach(at.Chest + f.Offset(0.15f, 0.02f, push), f.Hand(Vector3::Up, Vector3::Forward),
                   f.Offset(0.7f, -0.7f, -0.2f), at.Weight, 0.0f);
}

}  // namespace

void GesturePose(PlayerAvatar& avatar) {
    const UpperLayer& upper = avatar.Upper();
    HeldArms& arms = avatar.Arms();
    const AvatarRig& rig = avatar.Rig();
    if (avatar.Interaction().Plan() || upper.GestureNow == Gesture::None || !arms.RightHand || !arms.LeftHand ||
        !rig.Head)
        return;
    const float t = upper.GestureT;
    const float length = upper.GestureLen;
    const float weight = Ease::InOutSine(Clamp01(t / FadeIn) * Clamp01((length - t) * FadeOutRate));
    if (weight <= 0.001f) return;

    const Node& model = *avatar.Model();
    const Quaternion facing =
        model.Parent() ? Quaternion::FromYaw(model.Parent()->Forward().Yaw() + avatar.BodyYaw()) : model.Rotation();
    const Frame body{facing, avatar.Scale()};
    const Vector3 mouth = rig.Head->Position() + body.Offset(0.0f, -0.07f, 0.11f);
    const Vector3 chest = rig.Chest ? rig.Chest->Position() : model.Position() + Vector3::Up * ChestWithoutBone;
    const Reaching at{avatar, rig, *arms.RightHand, *arms.LeftHand, body, mouth, chest, t, length, weight};
    switch (upper.GestureNow) {
        case Gesture::Eat: return Eat(at);
        case Gesture::Drink: return Drink(at);
        case Gesture::Heal: return Heal(at);
        case Gesture::Loot: return Loot(at);
        case Gesture::Build: return Build(at);
        case Gesture::None: return;
    }
}

}  // namespace OstrelKethra::Client
