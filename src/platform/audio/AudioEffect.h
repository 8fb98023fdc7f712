// Something that reads or changes sound on its way through the mixer.
#pragma once

#include <span>

namespace OstrelKethra::Platform {

class AudioEffect {
public:
    // Runs on the audio thread with a block of interleaved samples at `AudioOutputRate`. It must not allocate,
    // wait long, or touch the scene or a source.
    virtual void OnAudioFilter(std::span<float> samples, int channels) = 0;
    // On the listener, an effect that only reads the mix and changes nothing, such as a recorder, hears it last, as it
    // leaves for the device: past the limiter, which the other effects run before.
    virtual bool OnlyListens() const { return false; }

protected:
    ~AudioEffect() = default;
};

}  // namespace OstrelKethra::Platform
