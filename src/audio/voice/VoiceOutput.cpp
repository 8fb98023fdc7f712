/*
 * Stretches the voice samples to the output rate by linear interpolation, pulling them from the
 * stream a block at a time.
 */
#include "audio/voice/VoiceOutput.h"

#include "audio/voice/VoiceStream.h"
#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Client {

VoiceOutput::VoiceOutput(std::shared_ptr<VoiceStream> stream)
    : _stream(std::move(stream)), _step(static_cast<double>(VoiceRules::SampleRate) / AudioOutputRate) {}

float VoiceOutput::NextSample() {
    // The position starts at the block's end, so the first call already reads from the stream.
    if (_blockPos < _block.size()) return _block[_blockPos++];
    _stream->Read(_block);
    _blockPos = 1;
    return _block[0];
}

void VoiceOutput::OnAudioFilter(std::span<float> samples, int channels) {
    if (!_stream) {
        std::ranges::fill(samples, 0.0f);
        return;
    }
    const auto width = static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame + width <= samples.size(); frame += width) {
        const auto voice = static_cast<float>(_prev + (_next - _prev) * _t);
        for (std::size_t channel = 0; channel < width; ++channel) samples[frame + channel] *= voice;
        // At an output rate of 48 kHz the step is 1/3, so every third frame takes a new voice
        // sample; _t and both samples carry over to the next call.
        for (_t += _step; _t >= 1.0; _t -= 1.0) {
            _prev = _next;
            _next = NextSample();
        }
    }
}

}  // namespace OstrelKethra::Client
