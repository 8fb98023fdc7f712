/*
 * Sets an avatar's animation rate, culling and shadows from its distance to the camera. Apply
 * keeps the mode in the struct between calls and passes the results on to the animator and the
 * renderers.
 */
#include "avatar/driver/AvatarThrottle.h"

namespace OstrelKethra::Client {
namespace {

constexpr float EveryFrameRange = 30.0f;
constexpr float MidRange = 80.0f;
constexpr float MidInterval = 0.05f;  // 20 Hz.
constexpr float FarInterval = 0.1f;   // 10 Hz.
constexpr float UnseenAnimateRange = 60.0f;
constexpr float MobileShadowRange = 22.0f;
constexpr float ShadowRange = 120.0f;

}  // namespace

float AvatarThrottle::IntervalAt(float distance) {
    // A distance of exactly 30 already gets 0.05 s, and exactly 80 gets 0.1 s.
    if (distance < EveryFrameRange) return 0.0f;
    return distance < MidRange ? MidInterval : FarInterval;
}

Platform::AnimatorCulling AvatarThrottle::CullingAt(float distance) {
    return distance > UnseenAnimateRange ? Platform::AnimatorCulling::CullCompletely
                                         : Platform::AnimatorCulling::SkipBones;
}

bool AvatarThrottle::Apply(float distance, bool mobile, Platform::Animator& animator,
                           std::span<const Handle<Platform::SkinnedMeshRenderer>> renderers) {
    Dist = distance;
    Near = distance < DetailRange;

    AnimInterval = IntervalAt(distance);
    const bool manual = AnimInterval > 0.0f;
    // Only a change of mode touches the animator and drops the gathered time; going from 79 to 81
    // changes the interval alone.
    if (manual != Manual) {
        Manual = manual;
        animator.SetEnabled(!manual);
        AnimAccum = 0.0f;
    }

    // Tested before it is lowered, so a count of 4 covers four whole calls.
    animator.Culling = FreshFrames > 0 ? Platform::AnimatorCulling::AlwaysAnimate : CullingAt(distance);
    if (FreshFrames > 0) --FreshFrames;

    const bool shadows = distance < (mobile ? MobileShadowRange : ShadowRange);
    const Platform::ShadowMode mode = shadows ? Platform::ShadowMode::On : Platform::ShadowMode::Off;
    for (const auto& renderer : renderers) {
        if (renderer && renderer->Shadows != mode) renderer->Shadows = mode;
    }
    return shadows;
}

}  // namespace OstrelKethra::Client
