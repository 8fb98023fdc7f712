// One run of a state: how far it has played, and the weights of its clips. Internal to the animator.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace OstrelKethra::Platform {

struct AnimatorStateInfo {
    int Hash = 0;                 // 0 when there is no such state.
    float NormalizedTime = 0.0f;  // Cycles played; it runs on past 1, whether or not the clips loop.
    float Length = 0.0f;          // Seconds per cycle, before the state's speed.
};

struct WeightedClip {
    const AnimationClip* Clip = nullptr;
    float Weight = 0.0f;
};

struct FiredAnimationEvent {
    const AnimationEvent* Event = nullptr;
    float Weight = 0.0f;  // Of its clip in the blend, the cross-fade and the layer together.
};

class StatePlayback {
public:
    float Weight = 1.0f;  // Its share of the layer.

    StatePlayback(const AnimatorController::State& state, std::span<const float> parameters);

    void SeekCycles(float cycles) { _cycles = cycles; }
    void SeekSeconds(float seconds) { _cycles = seconds / CycleSeconds(); }
    AnimatorStateInfo Info() const { return {_state->Hash, static_cast<float>(_cycles), CycleSeconds()}; }
    WeightedClip HeaviestClip() const;

    // Also collects the events that it plays past.
    void Advance(float dt, std::span<const float> parameters, float layerWeight,
                 std::vector<FiredAnimationEvent>& events);
    void AddPoseTo(HumanPoseSum& sum, LayerBlend blend) const;

private:
    std::span<float> ClipWeights() { return std::span(_clipWeights).first(_state->Clips.size()); }
    float CycleSeconds() const;

    const AnimatorController::State* _state;
    double _cycles = 0.0;  // A player may idle for hours.
    std::array<float, AnimatorController::MaxClipsPerState> _clipWeights{};
};

}  // namespace OstrelKethra::Platform
