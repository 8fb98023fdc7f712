/*
 * Moves one blend towards lying or standing each frame and derives the view's sinking, pitch and
 * roll from it, with the roll's side kept from the last blow.
 */
#include "worldview/camera/KnockCamera.h"

namespace OstrelKethra::Client {
namespace {

constexpr float GetUpAt = 0.78f;  // Of the knock-down's progress.
constexpr float FallRate = 6.0f;
constexpr float RiseRate = 2.8f;
constexpr float LyingEyeHeight = 0.32f;
constexpr float LyingPitch = -14.0f;
constexpr float LyingRoll = -34.0f;

}  // namespace

void KnockCamera::Knock(Vector3 direction, float lookYaw) {
    _side = SignOrOne(Vector3::Dot(direction, Quaternion::FromYaw(lookYaw).Right()));
}

void KnockCamera::Apply(Pose& view, std::optional<float> progress, float eyeHeight, float dt) {
    // Falls from 1 at progress 0.78 to 0 at 1, so the rise begins before the knock-down ends: 0.89
    // gives 0.5.
    const float target = progress ? InverseLerp(1.0f, GetUpAt, *progress) : 0.0f;
    _blend = MoveTowards(_blend, target, (target > _blend ? FallRate : RiseRate) * dt);
    if (_blend <= 0.0f) return;

    const float down = SmoothStep(_blend);
    // Max keeps an eye already below the lying height from being lifted.
    view.Position.Y -= down * Max(0.0f, eyeHeight - LyingEyeHeight);
    view.Rotation *= Quaternion::Euler(LyingPitch * down, 0.0f, LyingRoll * _side * down);
}

}  // namespace OstrelKethra::Client
