/*
 * Keeps the runs that a layer is mixing, shifts their weights during a fade, and lays their
 * blended pose over that of the layers below. FadeTo adds the new run last with no weight, and
 * each Advance gives it more at the expense of the others.
 */
#include "platform/anim/LayerPlayback.h"

#include <algorithm>

namespace OstrelKethra::Platform {

constexpr std::size_t MaxRuns = 6;
constexpr float FadeDone = 0.9999f;

LayerPlayback::LayerPlayback(const AnimatorController::Layer& layer, std::span<const float> parameters)
    : Weight(layer.Weight), _layer(&layer) {
    _runs.reserve(MaxRuns);
    _runs.emplace_back(layer.States.front(), parameters);
}

void LayerPlayback::FadeTo(StatePlayback run, float seconds) {
    _fadeSeconds = seconds;
    // With no time to fade, also when it is negative or NaN, the old runs go and the new one
    // starts at full weight, so AdvanceFade never divides by 0.
    if (!(seconds > 0.0f)) _runs.clear();
    if (_runs.size() == MaxRuns) {
        const auto faintest = std::ranges::min_element(_runs, {}, &StatePlayback::Weight);
        // Of six weights that sum to 1 the least is at most a sixth, so this is never near 0, and
        // dividing by it makes the rest sum to 1 again.
        const float kept = 1.0f - faintest->Weight;
        _runs.erase(faintest);
        for (StatePlayback& other : _runs) other.Weight /= kept;
    }
    run.Weight = _runs.empty() ? 1.0f : 0.0f;
    _runs.push_back(run);
}

void LayerPlayback::AdvanceFade(float dt) {
    const float before = _runs.back().Weight;
    const float after = before + dt / _fadeSeconds;
    if (after >= FadeDone) {
        _runs.erase(_runs.begin(), _runs.end() - 1);
        _runs.back().Weight = 1.0f;
        return;
    }
    // Going from 0.25 to 0.5 scales the others by 0.5 / 0.75, so their 0.75 shrinks to 0.5 and the
    // sum stays 1.
    for (StatePlayback& run : _runs) run.Weight *= (1.0f - after) / (1.0f - before);
    _runs.back().Weight = after;
}

void LayerPlayback::Advance(float dt, std::span<const float> parameters, std::vector<FiredAnimationEvent>& events) {
    if (IsFading()) AdvanceFade(dt);
    for (StatePlayback& run : _runs) run.Advance(dt, parameters, Weight, events);
}

void LayerPlayback::ApplyTo(HumanPose& pose) const {
    if (Weight <= 0.0f) return;
    HumanPoseSum sum;
    for (const StatePlayback& run : _runs) run.AddPoseTo(sum, _layer->Blend);

    // Empty states add nothing to the sum, and so leave their share to the layers below.
    const float weight = Weight * sum.TotalWeight();
    if (weight <= 0.0f) return;
    if (_layer->Blend == LayerBlend::Additive) {
        pose.Add(sum.Mean(), weight, _layer->Mask);
    } else {
        pose.BlendTowards(sum.Mean(), weight, _layer->Mask);
    }
}

}  // namespace OstrelKethra::Platform
