// What an `AnimatorController` is made from: layers of named states, each playing a humanoid clip or a blend of them.
// There are no automatic transitions; the game cross-fades between states itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Fnv.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/HumanBone.h"

namespace OstrelKethra::Platform {

// States and parameters are addressed by the hash of their names. It is always positive, which leaves 0 and -1 for
// "none".
constexpr int AnimatorHash(std::string_view name) {
    return static_cast<int>(Fnv1a32(name) >> 1 | 1u);
}

struct MotionClip {
    AnimationClipPtr Clip;
    Vector2 At;          // The parameter values at which it plays alone.
    float Speed = 1.0f;  // Negative plays it backwards.
    bool Mirror = false;
    float CycleOffset = 0.0f;  // Added to its phase, in cycles, to bring its feet in step with the others.
};

// One clip, or several that run in step and are weighted by one parameter (a line) or by two (velocities in a plane).
// With no clips it is empty, and lets the layers below show through.
struct AnimatorMotion {
    std::vector<MotionClip> Clips;
    std::string ParameterX;
    std::string ParameterY;

    static AnimatorMotion Single(AnimationClipPtr clip) { return {{MotionClip{std::move(clip)}}}; }
    static AnimatorMotion Blend1D(std::string parameter, std::vector<MotionClip> clips) {
        return {std::move(clips), std::move(parameter)};
    }
    static AnimatorMotion Blend2D(std::string parameterX, std::string parameterY, std::vector<MotionClip> clips) {
        return {std::move(clips), std::move(parameterX), std::move(parameterY)};
    }
};

struct AnimatorStateDefinition {
    std::string Name;
    AnimatorMotion Motion;
    std::string SpeedParameter;  // When named, it multiplies `Speed`.
    float Speed = 1.0f;
    bool Mirror = false;
};

enum class LayerBlend : std::uint8_t {
    Override,
    Additive,  // Adds how far each clip has moved from its first frame.
};

struct AnimatorLayerDefinition {
    std::string Name;
    std::vector<AnimatorStateDefinition> States;  // The layer starts in the first.
    LayerBlend Blend = LayerBlend::Override;
    BoneMask Mask = BoneMask::All();
    float Weight = 0.0f;  // To start with. The first layer always counts in full.
};

struct AnimatorParameter {
    std::string Name;
    float Default = 0.0f;
};

struct AnimatorDefinition {
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayerDefinition> Layers;
    // Of the figure that the clips were made for, in its rest pose. Each model scales the hips' offsets to its own.
    float HipsHeight = 0.95f;
};

}  // namespace OstrelKethra::Platform
