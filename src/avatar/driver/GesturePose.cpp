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

struct Frame {
    Quaternion R;
    float S;
    Vector3 Offset(float x, float y, float z) const { return R * (Vector3{x, y, z} * S); }
    Quaternion Hand(Vector3 axis, Vector3 knuckle) const { return R * HandFrame::Basis(axis, knuckle); }
};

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
    const float w = Ease::InOutSine(Clamp01(t / FadeIn) * Clamp01((length - t) * FadeOutRate));
    if (w <= 0.001f) return;

    const Node& model = *avatar.Model();
    const Quaternion facing =
        model.Parent() ? Quaternion::FromYaw(model.Parent()->Forward().Yaw() + avatar.BodyYaw()) : model.Rotation();
    const Frame f{facing, avatar.Scale()};
    const Vector3 head = rig.Head->Position();
    const Vector3 mouth = head + f.Offset(0.0f, -0.07f, 0.11f);
    const Vector3 chest = rig.Chest ? rig.Chest->Position() : model.Position() + Vector3::Up * ChestWithoutBone;
    HandFrame& right = *arms.RightHand;
    HandFrame& left = *arms.LeftHand;

    switch (upper.GestureNow) {
        case Gesture::Eat: {
            const float k = Clamp01(0.5f - 0.5f * std::cos(TwoPi * 3.0f * t / length));
            const Vector3 at =
                Vector3::Lerp(chest + f.Offset(0.12f, -0.12f, 0.3f), mouth + f.Offset(0.02f, -0.02f, 0.05f), k);
            right.Reach(at, f.Hand({-0.3f, 0.6f, 0.4f}, {-0.6f, 0.4f, 0.0f}), f.Offset(0.7f, -0.7f, -0.1f), w, 0.0f);
            avatar.FingersR = FingerPose::Pinch;
            break;
        }
        case Gesture::Drink: {
            const float u = Clamp01(t / (0.35f * length));
            const Vector3 at = Vector3::Lerp(chest + f.Offset(0.1f, -0.1f, 0.3f), mouth + f.Offset(0.03f, 0.0f, 0.06f),
                                             Ease::InOutSine(u));
            right.Reach(at, f.Hand({-0.2f, 0.3f + 0.4f * u, -0.5f * u}, {-0.7f, 0.3f, 0.3f}),
                        f.Offset(0.7f, -0.7f, -0.1f), w, 0.0f);
            rig.Head->Rotate(Quaternion::AngleAxis(w * DrinkTip * u, facing * Vector3::Right));
            avatar.FingersR = FingerPose::Power;
            break;
        }
        case Gesture::Heal: {
            const Vector3 wound = chest + f.Offset(-0.02f, -0.18f, 0.32f);
            left.Reach(wound + f.Offset(0.12f, 0.0f, 0.0f), f.Hand(Vector3::Right, Vector3::Forward),
                       f.Offset(-0.8f, -0.5f, 0.0f), w, 0.0f);
            const float phase = TwoPi * 3.5f * t / length;
            right.Reach(wound + f.Offset(-0.05f, 0.05f * std::cos(phase), 0.06f * std::sin(phase)),
                        f.Hand(Vector3::Forward, Vector3::Left), f.Offset(0.8f, -0.5f, 0.0f), w, 0.0f);
            avatar.FingersL = FingerPose::Relaxed;
            avatar.FingersR = FingerPose::Pinch;
            break;
        }
        case Gesture::Loot: {
            if (rig.Spine) rig.Spine->Rotate(Quaternion::AngleAxis(w * LootBend, facing * Vector3::Right));
            const Vector3 low = model.Position() + f.Offset(0.0f, avatar.Motion().Crouched ? 0.35f : 0.55f, 0.5f);
            const Vector3 down = Vector3::Down + Vector3::Forward;
            right.Reach(low + f.Offset(0.12f + 0.06f * std::sin(7.0f * t), 0.04f * std::sin(11.9f * t),
                                       0.05f * std::cos(7.0f * t)),
                        f.Hand(Vector3::Left, down), f.Offset(0.7f, 0.2f, -0.6f), w, 0.0f);
            left.Reach(low + f.Offset(0.05f * std::cos(9.1f * t) - 0.12f, 0.04f * std::cos(7.0f * t),
                                      0.05f * std::sin(7.0f * t)),
                       f.Hand(Vector3::Right, down), f.Offset(-0.7f, 0.2f, -0.6f), w, 0.0f);
            avatar.FingersL = avatar.FingersR = FingerPose::Open;
            break;
        }
        case Gesture::Build: {
            const float push = 0.38f + 0.08f * std::sin(Pi * Clamp01(t / length));
            right.Reach(chest + f.Offset(0.15f, 0.02f, push), f.Hand(Vector3::Up, Vector3::Forward),
                        f.Offset(0.7f, -0.7f, -0.2f), w, 0.0f);
            break;
        }
        case Gesture::None: break;
    }
}

}  // namespace OstrelKethra::Client
