// Something that reads or changes sound on its way through the mixer.
#pragma once

#include <span>

namespace OstrelKethra::Platform {

class AudioEffect {
public:
    // Runs on the audio thread with a block of interleaved samples at `AudioOutputRate`. It must not allocate,
    // wait long, or touch the scene or a source.
    virtual void OnAudioFilter(std::span<float> samples, int channels) = 0;

protected:
    ~AudioEffect() = default;
};

}  // namespace OstrelKethra::Platform
