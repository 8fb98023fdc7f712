// A named sound held in memory. Its samples never change, so any number of sources may play it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OstrelKethra::Platform {

// The mixer's output: interleaved stereo at this rate, whatever the device runs at.
inline constexpr int AudioOutputRate = 48000;
inline constexpr int AudioOutputChannels = 2;

struct AudioSamples {
    std::vector<float> Values;  // In -1..1; interleaved when there are two channels.
    int Channels = 1;           // 1 or 2.
    int Rate = AudioOutputRate;

    int FrameCount() const { return static_cast<int>(Values.size()) / Channels; }
    float Seconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(Rate); }
};

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    using Source = std::function<AudioSamples()>;

    static AudioClipPtr Create(std::string name, AudioSamples samples);
    // Asks `source` for the samples, on the main thread, when they or the length are first needed.
    static AudioClipPtr CreateLazy(std::string name, Source source);

    AudioClip(std::string name, Source source) : _name(std::move(name)), _source(std::move(source)) {}

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return !_source; }
    // Throws std::invalid_argument for a channel count or a rate that cannot be played.
    void Load() const;
    const AudioSamples& Samples() const;
    float Length() const { return Samples().Seconds(); }

private:
    std::string _name;
    mutable Source _source;
    mutable AudioSamples _samples;
};

}  // namespace OstrelKethra::Platform
