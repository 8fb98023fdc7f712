// Plays an `AnimatorController` on a humanoid model, between the frame's updates and its late updates. An evaluation
// rewrites the local position and rotation of every humanoid bone, and nothing else here touches them. There is no
// root motion, and the machine keeps its state while its node is inactive. `SetEnabled(false)` stops the automatic
// stepping and leaves `Evaluate` to the owner.
#pragma once

#include <vector>

#include "base/Event.h"
#include "platform/anim/HumanSkeleton.h"
#include "platform/anim/LayerPlayback.h"
#include "platform/anim/Visibility.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

// What an animator does while no camera sees any renderer below it.
enum class AnimatorCulling : std::uint8_t {
    AlwaysAnimate,
    SkipBones,  // The state machine runs on.
    CullCompletely,
};

class Animator final : public Component {
public:
    AnimatorCulling Culling = AnimatorCulling::AlwaysAnimate;
    // Set, the frame's animation step leaves this animator to its owner, who calls `Step` and `RaiseEvents` itself.
    bool OwnerSteps = false;
    // Raised after an evaluation for each clip event that it played past, with the weight of the clip.
    Event<const AnimationEvent&, float> Events;

    // Add it to the model's root while the model stands in its rest pose. The bones are found by name unless given.
    Animator();
    explicit Animator(const HumanBoneMap& bones);
    explicit Animator(const HumanSkeleton& skeleton) : _skeleton(skeleton) {}

    // Null when the rig lacks it.
    Node* Bone(HumanBone bone) const { return _skeleton.Bone(bone); }

    const AnimatorControllerPtr& Controller() const { return _controller; }
    // Starts every layer in its first state, with the parameters at their defaults.
    void SetController(AnimatorControllerPtr controller);

    // States and parameters are given by `AnimatorHash`. Those that do not exist, and such layers, are ignored.

    float GetFloat(int parameter) const;
    void SetFloat(int parameter, float value);
    // One step of easing towards the value, which takes about `dampSeconds` to follow.
    void SetFloat(int parameter, float value, float dampSeconds, float dt);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    bool HasState(int layer, int state) const { return _controller && _controller->HasState(layer, state); }
    // Jumps there without a fade.
    void Play(int layer, int state, float normalizedTime = 0.0f);
    // Fades over a fixed time, entering the state `startSeconds` into its clip. A state that is running starts anew.
    void CrossFade(int layer, int state, float fadeSeconds, float startSeconds = 0.0f);

    bool IsInTransition(int layer) const { return HasLayer(layer) && Layer(layer).IsFading(); }
    // During a transition, the state that is being left.
    AnimatorStateInfo CurrentState(int layer) const;
    // The state that is being entered; empty outside a transition.
    AnimatorStateInfo NextState(int layer) const;
    // The clip that weighs most in the current state.
    WeightedClip CurrentClip(int layer) const;

    // Advances by `dt` and poses the bones, as far as `Culling` allows. With 0 it only poses.
    void Evaluate(float dt);
    // As Evaluate, but keeps the clip events for `RaiseEvents`. Touches only this animator and its bones, so animators
    // apart may step at once on several threads.
    void Step(float dt);
    // Raises the events of the steps since the last call.
    void RaiseEvents();

    void Animate() override;
    Component* CloneOnto(Node& node) const override;
    void RemapReferences(const CloneMap& map) override { _skeleton.Remap(map); }

private:
    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    LayerPlayback& Layer(int layer) { return _layers[static_cast<std::size_t>(layer)]; }
    const LayerPlayback& Layer(int layer) const { return _layers[static_cast<std::size_t>(layer)]; }
    std::optional<std::size_t> FindParameter(int parameter) const;
    std::optional<StatePlayback> NewRun(int layer, int state) const;
    void WriteBones() const;

    HumanSkeleton _skeleton;
    AnimatorControllerPtr _controller;
    std::vector<LayerPlayback> _layers;
    std::vector<float> _parameters;
    std::vector<float> _parameterVelocities;
    std::vector<FiredAnimationEvent> _firedEvents;
    SightCheck _sight;
};

}  // namespace OstrelKethra::Platform
