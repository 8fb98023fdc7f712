// One layer of an animator: the state it is in, and those it is still fading out of. Internal to the animator.
#pragma once

#include <vector>

#include "platform/anim/StatePlayback.h"

namespace OstrelKethra::Platform {

class LayerPlayback {
public:
    float Weight;

    LayerPlayback(const AnimatorController::Layer& layer, std::span<const float> parameters);

    const AnimatorController::Layer& Definition() const { return *_layer; }
    bool IsFading() const { return _runs.size() > 1; }
    const StatePlayback& Newest() const { return _runs.back(); }
    // While fading, the state that the layer was last heading for.
    const StatePlayback& Current() const { return _runs[_runs.size() - (IsFading() ? 2 : 1)]; }

    // Whatever mix is playing plays on underneath, so interrupting a fade never makes the pose jump.
    void FadeTo(StatePlayback run, float seconds);
    void Advance(float dt, std::span<const float> parameters, std::vector<FiredAnimationEvent>& events);
    void ApplyTo(HumanPose& pose) const;

private:
    void AdvanceFade(float dt);

    const AnimatorController::Layer* _layer;
    std::vector<StatePlayback> _runs;  // Oldest first; the weights sum to 1.
    float _fadeSeconds = 0.0f;
};

}  // namespace OstrelKethra::Platform
