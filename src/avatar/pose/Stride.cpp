/*
 * Turns the lead of one foot over the other along the body's level heading into a signed swing,
 * faded by speed.
 */
#include "avatar/pose/Stride.h"

#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float StrideLength = 0.55f;
constexpr float SlowestStride = 0.8f;

}  // namespace

float Stride(const PlayerAvatar& avatar) {
    const AvatarRig& rig = avatar.Rig();
    const float speed = avatar.Motion().Speed;
    if (!rig.FootL || !rig.FootR || speed < SlowestStride) return 0.0f;
    const Vector3 forward = avatar.Model()->Forward().Flat().Normalized();
    const float ahead = Vector3::Dot(rig.FootL->Position() - rig.FootR->Position(), forward);
    const float swing = Clamp(ahead / (StrideLength * avatar.Scale()), -1.0f, 1.0f);
    // At 1.8 m/s the fade is 0.5, so at scale 1 a lead of 0.275 m, half a stride, gives 0.25.
    return swing * Clamp01((speed - SlowestStride) * 0.5f);
}

}  // namespace OstrelKethra::Client
