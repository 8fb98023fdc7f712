// The breast stroke of the character's arms while the player swims.
#include <array>
#include <cmath>

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "firstperson/swim/SwimCurve.h"
#include "meshes/motion/Ease.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LeftLag = 0.018f;  // Of a cycle.
constexpr float FingerLag = 0.025f;
constexpr float SwimRadius = 0.02f;
constexpr float LeftSlide = 0.4f;

// Wraps below zero too: at t = 0 the lagging left hand samples the curve at 0.982.
float Cycle(float t) {
    return Clamp01(t - std::floor(t));
}

float Smooth(float x) {
    return x * x * (3.0f - 2.0f * x);
}

// Both hands follow one curve; `side` is 1 for the right hand and -1 for the left, whose X is
// mirrored.
Pose StrokePose(float t, float side) {
    const float a = side > 0.0f ? t : Cycle(t - LeftLag);
    const SwimCurve::Sample now = SwimCurve::At(a);
    const Vector3 before = SwimCurve::At(Cycle(a - 0.05f)).Velocity;
    // Four tenths of the present velocity and six tenths of that a twentieth of a cycle earlier,
    // so the hand's turn trails its path.
    const float vz = now.Velocity.Z + 0.6f * (before.Z - now.Velocity.Z);
    const float vx = now.Velocity.X + 0.6f * (before.X - now.Velocity.X);
    const float push = 1.0f + Clamp01(vz / 1.4f);
    const float spread = Clamp01(0.35f * std::abs(vx * side) - vz / 1.2f);
    const Vector3 forward = Vector3{0.55f * side * spread, -0.12f * spread, push}.Normalized();
    const Vector3 open = Vector3{0.7f * side, -0.45f, -0.55f}.Normalized();
    Vector3 up = Vector3::Slerp(Vector3::Down, open, Ease::InOutSine(spread)).Normalized();
    up = Vector3::ProjectOnPlane(up, forward).Normalized();
    const Vector3 p = now.Position;
    // Mirroring reverses a cross product, so `side` turns it back for the left hand.
    return {{p.X * side, p.Y, p.Z}, Quaternion::LookRotation(Vector3::Cross(up, forward) * side, -forward)};
}

void StrokeCurls(float t, float side, FingerValues& curls) {
    const float a = side > 0.0f ? t : Cycle(t - LeftLag);
    for (int finger = 0; finger < 4; ++finger) {
        const float c = Cycle(a - FingerLag * static_cast<float>(finger));
        // Closed from 0.36 to 0.62 and open again by 0.80, so the cycle's two ends meet at 0.04
        // without a jump. Finger 0 at c = 0.27 is half closed: 0.28 * 0.5 + 0.04 = 0.18.
        const float closing = Smooth(Clamp01((c - 0.18f) / 0.18f));
        const float opening = Smooth(Clamp01((c - 0.62f) / 0.18f));
        curls[finger] = (0.28f + 0.04f * static_cast<float>(finger)) * Clamp01(closing * (1.0f - opening)) + 0.04f;
    }
    curls[Finger::Thumb] = 0.28f + 0.1f * std::sin(2.0f * Pi * a);
}

}  // namespace

// Needs _real, which PoseToolArms checks before the call; that frame then skips ClipElbowHints and
// PoseRealArms.
void ViewModel::SwimArms(const Motion& motion) {
    const float t = Cycle(motion.SwimPhase / (2.0f * Pi));
    const Node* root = GetNode();
    const auto handOf = [&](const Arm& arm, float side) {
        Pose stroke = StrokePose(t, side);
        if (motion.Swim >= 0.99f || !arm.Grip) return stroke;
        // The stroke is in the root's space, so the held grip is brought there before the two are
        // blended.
        const Pose held{root->InverseTransformPoint(arm.Grip->Position()),
                        root->Rotation().Inverse() * arm.Grip->Rotation()};
        return Pose{Vector3::Lerp(held.Position, stroke.Position, Clamp01(motion.Swim)),
                    Quaternion::Slerp(held.Rotation, stroke.Rotation, motion.Swim)};
    };
    StrokeCurls(t, 1.0f, _curlR);
    StrokeCurls(t, -1.0f, _curlL);
    _real->SetHandsShaped({handOf(_armR, 1.0f), _curlR, std::nullopt, SwimRadius, 0.0f},
                          {handOf(_armL, -1.0f), _curlL, std::nullopt, SwimRadius, LeftSlide});
}

}  // namespace OstrelKethra::Client
