#include "platform/audio/LowPassFilter.h"

#include "base/Math.h"

namespace OstrelKethra::Platform {

constexpr float LowestHz = 10.0f;
constexpr float LeastResonance = 0.1f;
constexpr float MostResonance = 10.0f;
constexpr float DenormalGuard = 1e-18f;  // Keeps a dying tail out of the slow subnormal range.

LowPassFilter::LowPassFilter(float cutoffHz, float resonance) {
    SetCutoff(cutoffHz);
    SetResonance(resonance);
}

void LowPassFilter::SetCutoff(float hertz) {
    _cutoffHz = hertz < OpenHz ? Max(hertz, LowestHz) : OpenHz;
}

void LowPassFilter::SetResonance(float resonance) {
    _resonance = resonance > LeastResonance ? Min(resonance, MostResonance) : LeastResonance;
}

void LowPassFilter::OnAudioFilter(std::span<float> samples, int /*channels*/) {
    const float cutoff = _cutoffHz;
    if (cutoff >= OpenHz) {
        // Rest on the last sample, so that closing the filter does not click.
        for (std::size_t i = 0; i < _states.size(); ++i) _states[i] = {0.0f, samples.last(_states.size())[i]};
        return;
    }
    const float slope = std::tan(Pi * cutoff / AudioOutputRate);
    const float bandGain = 1.0f / (1.0f + slope * (slope + 1.0f / _resonance));
    const float inputGain = slope * bandGain;
    const float lowGain = slope * inputGain;
    const auto filter = [&](State& state, float sample) {
        const float input = sample + DenormalGuard - state.Low;
        const float band = bandGain * state.Band + inputGain * input;
        const float low = state.Low + inputGain * state.Band + lowGain * input;
        state = {2.0f * band - state.Band, 2.0f * low - state.Low};
        return low;
    };
    auto [left, right] = _states;
    for (std::size_t i = 0; i < samples.size(); i += AudioOutputChannels) {
        samples[i] = filter(left, samples[i]);
        samples[i + 1] = filter(right, samples[i + 1]);
    }
    _states = {left, right};
}

}  // namespace OstrelKethra::Platform
