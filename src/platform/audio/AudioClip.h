// A named sound held in memory. Its samples never change, so any number of sources may play it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace OstrelKethra::Platform {

// The mixer's output: interleaved stereo at this rate, whatever the device runs at.
inline constexpr int AudioOutputRate = 48000;
inline constexpr int AudioOutputChannels = 2;

// Clips keep each sample in 16 bits, which halves what the sounds hold; the mixer turns them into levels as it plays.
inline constexpr float SampleFullScale = 32768.0f;

// The nearest sample to a level, which is held to -1 .. 32767/32768.
std::int16_t ToSample(float level);
constexpr float LevelOf(std::int16_t sample) {
    return static_cast<float>(sample) / SampleFullScale;
}

struct AudioSamples {
    std::vector<std::int16_t> Values;  // Interleaved when there are two channels.
    int Channels = 1;                  // 1 or 2.
    int Rate = AudioOutputRate;

    // From levels in -1..1.
    static AudioSamples FromLevels(std::span<const float> levels, int channels = 1, int rate = AudioOutputRate);

    int FrameCount() const { return static_cast<int>(Values.size()) / Channels; }
    float Seconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(Rate); }
};

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    using Source = std::function<AudioSamples()>;

    static AudioClipPtr Create(std::string name, AudioSamples samples);
    // Asks `source` for the samples, on the main thread, when they or the length are first needed. `prepare`, when
    // given, is how the maker of the samples is asked to begin them ahead of that, in the background.
    static AudioClipPtr CreateLazy(std::string name, Source source, std::function<void()> prepare = {});

    AudioClip(std::string name, Source source, std::function<void()> prepare = {})
        : _name(std::move(name)), _source(std::move(source)), _prepare(std::move(prepare)) {}

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return !_source; }
    // Main thread: so that a later load finds the samples made, or sooner made. Does nothing once loaded.
    void Prepare() const;
    // Throws std::invalid_argument for a channel count or a rate that cannot be played.
    void Load() const;
    const AudioSamples& Samples() const;
    float Length() const { return Samples().Seconds(); }

private:
    std::string _name;
    mutable Source _source;
    std::function<void()> _prepare;
    mutable AudioSamples _samples;
};

}  // namespace OstrelKethra::Platform
