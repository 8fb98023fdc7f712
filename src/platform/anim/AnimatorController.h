// A layered state machine with its names resolved. It never changes, and any number of animators share it.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/anim/AnimatorDefinition.h"
#include "platform/anim/BlendSpace.h"
#include "platform/anim/HumanPose.h"

namespace OstrelKethra::Platform {

class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class AnimatorController {
public:
    static constexpr std::size_t MaxClipsPerState = 32;

    struct Clip {
        HumanClip Sampler;
        float Speed = 1.0f;
        bool Mirror = false;
        float CycleOffset = 0.0f;
        // On an additive layer, the pose the clip starts from, from which its difference is measured.
        std::optional<HumanPose> AdditiveBase;
    };

    struct State {
        int Hash = 0;
        float Speed = 1.0f;
        std::optional<std::size_t> SpeedParameter;
        std::optional<std::size_t> ParameterX;
        std::optional<std::size_t> ParameterY;
        std::vector<Clip> Clips;
        std::vector<Vector2> Points;
        DirectionalBlend Directions;

        // One weight for each clip.
        void Weigh(std::span<const float> parameters, std::span<float> weights) const;
    };

    struct Layer {
        std::vector<State> States;
        LayerBlend Blend = LayerBlend::Override;
        BoneMask Mask;
        float Weight = 0.0f;

        const State* Find(int stateHash) const;
    };

    // Throws std::invalid_argument for an undeclared parameter, a null clip, a layer without states or too large a
    // blend.
    static AnimatorControllerPtr Create(const AnimatorDefinition& definition);
    explicit AnimatorController(const AnimatorDefinition& definition);

    // Every clip in use, once each.
    const std::vector<AnimationClipPtr>& Clips() const { return _clips; }
    const std::vector<Layer>& Layers() const { return _layers; }
    bool HasState(int layer, int stateHash) const;

    std::optional<std::size_t> FindParameter(int parameterHash) const;
    const std::vector<float>& ParameterDefaults() const { return _parameterDefaults; }
    float HipsHeight() const { return _hipsHeight; }

private:
    State Resolve(const AnimatorStateDefinition& definition, LayerBlend blend);
    std::optional<std::size_t> ResolveParameter(const std::string& name) const;

    std::vector<int> _parameterHashes;
    std::vector<float> _parameterDefaults;
    std::vector<Layer> _layers;
    std::vector<AnimationClipPtr> _clips;
    float _hipsHeight;
};

}  // namespace OstrelKethra::Platform
