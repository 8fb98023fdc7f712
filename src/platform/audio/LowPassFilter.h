// Muffles the source or the listener on its node: 12 dB an octave above the cutoff.
#pragma once

#include <array>
#include <atomic>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFilter.h"

namespace OstrelKethra::Platform {

class LowPassFilter final : public AudioFilter {
public:
    // At this cutoff and above, sound passes untouched.
    static constexpr float OpenHz = 22000.0f;

    explicit LowPassFilter(float cutoffHz = OpenHz, float resonance = 1.0f);

    float Cutoff() const { return _cutoffHz; }
    void SetCutoff(float hertz);
    // The gain at the cutoff (Q).
    float Resonance() const { return _resonance; }
    void SetResonance(float resonance);

    void OnAudioFilter(std::span<float> samples, int channels) override;

private:
    // The two integrators of a state-variable filter, which stays quiet while its cutoff sweeps.
    struct State {
        float Band = 0.0f;
        float Low = 0.0f;
    };

    std::atomic<float> _cutoffHz;
    std::atomic<float> _resonance;
    std::array<State, AudioOutputChannels> _states;
};

}  // namespace OstrelKethra::Platform
