// Plays one voice stream through its source: the source plays a carrier of ones, and this filter, on the audio thread,
// multiplies it by the stream's 16 kHz samples brought to the output rate. So a voice takes the source's volume,
// distance and panning like any other sound, and a low-pass filter added after it muffles the voice.
#pragma once

#include <array>
#include <memory>

#include "platform/audio/AudioFilter.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class VoiceStream;

class VoiceOutput final : public AudioFilter {
public:
    static constexpr int BlockSamples = 256;  // Read from the stream at a time, so its lock is taken every 16 ms.

    // Null plays silence. The stream lives at least as long as this filter.
    explicit VoiceOutput(std::shared_ptr<VoiceStream> stream);

    void OnAudioFilter(std::span<float> samples, int channels) override;

private:
    float NextSample();

    const std::shared_ptr<VoiceStream> _stream;
    // The audio thread's own.
    std::array<float, BlockSamples> _block{};
    std::size_t _blockPos = BlockSamples;
    float _prev = 0.0f, _next = 0.0f;  // The voice samples on either side of the output position.
    double _t = 0.0;                   // Between them, 0..1.
    const double _step;                // Voice samples per output sample.
};

}  // namespace OstrelKethra::Client
