// Brings microphone samples to the voice rate by linear interpolation, carrying its position across chunks.
#pragma once

#include <cmath>
#include <span>

#include "shared/audio/VoiceRules.h"

namespace OstrelKethra::Client {

class VoiceResampler {
public:
    // Starts afresh at a new input rate.
    void Reset(int inputRate) {
        _rate = inputRate;
        _resamplePhase = 0.0;
        _resamplePrev = 0.0f;
    }

    // Hands every sample at the voice rate that the chunk completes to `push`.
    template <typename Push>
    void Feed(std::span<const float> chunk, Push&& push) {
        if (_rate == Shared::VoiceRules::SampleRate) {
            for (const float sample : chunk) push(sample);
            return;
        }
        const double step = static_cast<double>(_rate) / Shared::VoiceRules::SampleRate;
        const auto last = static_cast<double>(chunk.size()) - 1.0;
        for (; _resamplePhase < last; _resamplePhase += step) {
            const int i = static_cast<int>(std::floor(_resamplePhase));
            const float before = i < 0 ? _resamplePrev : chunk[static_cast<std::size_t>(i)];
            const int next = i + 1;
            const float after = chunk[static_cast<std::size_t>(next)];
            push(before + (after - before) * static_cast<float>(_resamplePhase - i));
        }
        _resamplePhase -= static_cast<double>(chunk.size());
        _resamplePrev = chunk.back();
    }

private:
    int _rate = Shared::VoiceRules::SampleRate;
    double _resamplePhase = 0.0;  // In input samples from the start of the current chunk; -1 is the last one's end.
    float _resamplePrev = 0.0f;
};

}  // namespace OstrelKethra::Client
