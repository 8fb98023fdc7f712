/*
 * Plays one state as a blend of clips that share a single count of cycles, so clips of different
 * lengths stay in step. Advance weighs the clips anew, moves the count on and collects the events
 * passed; AddPoseTo samples the clips at the count reached. Offsets, reversal and looping are
 * applied per clip, when the count is turned into a phase.
 */
#include "platform/anim/StatePlayback.h"

#include <algorithm>

namespace OstrelKethra::Platform {
namespace {

using Clip = AnimatorController::Clip;

constexpr float LeastWeight = 0.002f;  // Lighter clips would not show, and are not sampled.
constexpr float ShortestCycle = 1e-4f;
constexpr float SlowestClip = 1e-3f;

// The clip's own phase, in cycles and not yet wrapped, when its state has played this many.
double PhaseOf(const Clip& clip, double cycles) {
    const double phase = cycles + static_cast<double>(clip.CycleOffset);
    return clip.Speed < 0.0f ? 1.0 - phase : phase;
}

float SecondsInto(const Clip& clip, double cycles) {
    const AnimationClip& source = clip.Sampler.Source();
    const double phase = PhaseOf(clip, cycles);
    return static_cast<float>(source.Loop ? phase - std::floor(phase) : Clamp(phase, 0.0, 1.0)) * source.Length;
}

// The phase at which a step starts counts and the one at which it ends does not, so each event fires once.
bool PlaysPast(double eventPhase, bool loop, double from, double to) {
    const double direction = to < from ? -1.0 : 1.0;
    double ahead = (eventPhase - from) * direction;
    // A looping step from 0.9 to 1.2 finds an event at 0.1 by wrapping -0.8 to 0.2, which is less
    // than the step's 0.3. A step of no length fires nothing.
    if (loop) ahead -= std::floor(ahead);
    return ahead >= 0.0 && ahead < (to - from) * direction;
}

}  // namespace

StatePlayback::StatePlayback(const AnimatorController::State& state, std::span<const float> parameters)
    : _state(&state) {
    // Weighed at once because seeking by seconds needs the cycle's length, which depends on the
    // weights, before the first Advance.
    state.Weigh(parameters, ClipWeights());
}

float StatePlayback::CycleSeconds() const {
    float seconds = 0.0f;
    for (std::size_t i = 0; i < _state->Clips.size(); ++i) {
        const Clip& clip = _state->Clips[i];
        seconds += _clipWeights[i] * clip.Sampler.Source().Length / Max(std::abs(clip.Speed), SlowestClip);
    }
    return seconds > ShortestCycle ? seconds : 1.0f;
}

WeightedClip StatePlayback::HeaviestClip() const {
    if (_state->Clips.empty()) return {};
    // Entries beyond the state's clips stay 0 and the first of equal weights wins, so the index
    // stays within the clips as long as no weight is negative.
    const auto heaviest = std::ranges::max_element(_clipWeights);
    return {&_state->Clips[static_cast<std::size_t>(heaviest - _clipWeights.begin())].Sampler.Source(), *heaviest};
}

void StatePlayback::Advance(float dt, std::span<const float> parameters, float layerWeight,
                            std::vector<FiredAnimationEvent>& events) {
    _state->Weigh(parameters, ClipWeights());
    const float speed = _state->Speed * (_state->SpeedParameter ? parameters[*_state->SpeedParameter] : 1.0f);
    const double before = _cycles;
    _cycles += static_cast<double>(dt * speed / CycleSeconds());

    for (std::size_t i = 0; i < _state->Clips.size(); ++i) {
        const Clip& clip = _state->Clips[i];
        const AnimationClip& source = clip.Sampler.Source();
        const float weight = _clipWeights[i] * Weight * layerWeight;
        if (weight < LeastWeight) continue;
        for (const AnimationEvent& event : source.Events) {
            // Event times are in seconds, and dividing by the clip's length turns them into
            // phases.
            if (PlaysPast(event.Time / source.Length, source.Loop, PhaseOf(clip, before), PhaseOf(clip, _cycles)))
                events.push_back({&event, weight});
        }
    }
}

void StatePlayback::AddPoseTo(HumanPoseSum& sum, LayerBlend blend) const {
    for (std::size_t i = 0; i < _state->Clips.size(); ++i) {
        const Clip& clip = _state->Clips[i];
        // The layer's weight is left out, since the layer applies it once to the finished sum.
        const float weight = _clipWeights[i] * Weight;
        if (weight < LeastWeight) continue;
        // In an additive layer every clip must have its base, which is read here without a check.
        const HumanPose* base = blend == LayerBlend::Additive ? &*clip.AdditiveBase : nullptr;
        clip.Sampler.AddTo(sum, SecondsInto(clip, _cycles), clip.Mirror, weight, base);
    }
}

}  // namespace OstrelKethra::Platform
