// How much animation work an avatar gets by its distance from the camera: near detail, a stepping interval of its
// own, culling while unseen and shadows.
#pragma once

#include <span>

#include "platform/anim/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct AvatarThrottle {
    static constexpr float DetailRange = 40.0f;
    static constexpr int FreshFramesOnShow = 4;

    bool Near = false;
    float Dist = 0.0f;
    bool Manual = false;  // The avatar steps its animation itself, every `AnimInterval` seconds.
    float AnimInterval = 0.0f;
    float AnimAccum = 0.0f;
    int FreshFrames = FreshFramesOnShow;  // Calls left that animate even while unseen.

    // Seconds between the avatar's own animation steps at a distance; 0 lets the engine step every frame.
    static float IntervalAt(float distance);
    static Platform::AnimatorCulling CullingAt(float distance);

    // Returns whether the model casts shadows at that distance.
    bool Apply(float distance, bool mobile, Platform::Animator& animator,
               std::span<const Handle<Platform::SkinnedMeshRenderer>> renderers);
};

}  // namespace OstrelKethra::Client
