#include "platform/audio/LowPassFilter.h"

#include "base/Math.h"
#include "platform/audio/SampleLanes.h"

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
    // The state-variable filter's step, multiplied out so that each new state is one sum of products of the old
    // states and the sample: the next sample then waits on two multiply-adds instead of three.
    const float bandFromBand = 2.0f * bandGain - 1.0f, bandFromLow = -2.0f * inputGain,
                bandFromInput = 2.0f * inputGain;
    const float lowFromBand = 2.0f * inputGain, lowFromLow = 1.0f - 2.0f * lowGain, lowFromInput = 2.0f * lowGain;
    const float outFromBand = inputGain, outFromLow = 1.0f - lowGain, outFromInput = lowGain;
    // Left and right run side by side in the first two lanes; the other two carry nothing of use. Kept in registers
    // as two vectors of like states, the next sample waits only on the multiply-adds.
    Lanes band{_states[0].Band, _states[1].Band};
    Lanes low{_states[0].Low, _states[1].Low};
    for (std::size_t i = 0; i < samples.size(); i += AudioOutputChannels) {
        const Lanes input = Lanes{samples[i], samples[i + 1]} + DenormalGuard;
        const Lanes filtered = outFromLow * low + (outFromBand * band + outFromInput * input);
        const Lanes nextBand = bandFromBand * band + (bandFromLow * low + bandFromInput * input);
        low = lowFromLow * low + (lowFromBand * band + lowFromInput * input);
        band = nextBand;
        samples[i] = filtered[0];
        samples[i + 1] = filtered[1];
    }
    _states = {State{band[0], low[0]}, State{band[1], low[1]}};
}

}  // namespace OstrelKethra::Platform
