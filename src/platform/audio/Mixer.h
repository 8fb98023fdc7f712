// Sums the playing sources into the output, and keeps the sum below full scale. The audio device drives it; a test may
// call `Mix` itself.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/MixerChannel.h"
#include "platform/audio/PeakLimiter.h"

namespace OstrelKethra::Platform {

class Mixer {
public:
    static constexpr int BlockFrames = 512;
    // Beyond this many, the least important sources run on unheard.
    static constexpr std::size_t MaxAudibleChannels = 64;

    static Mixer& Instance();

    // Fills interleaved stereo of any length. Never allocates.
    void Mix(std::span<float> output);

    // Held while a block is mixed, and by the main thread for the moment it takes to change a channel.
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(_mutex); }

    void Add(MixerChannel& channel);
    void Remove(MixerChannel& channel);
    void SetMasterEffects(std::vector<AudioEffect*> effects);
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

private:
    void MixBlock(std::span<float> block);
    void DropLeastImportant(int frames);

    std::mutex _mutex;
    std::vector<MixerChannel*> _channels;
    std::vector<MixerChannel*> _audible;  // Scratch, with room for every channel.
    std::vector<AudioEffect*> _masterEffects;
    std::vector<AudioEffect*> _outputListeners;  // The master effects that only listen, given the finished output.
    PeakLimiter _limiter;
    std::array<float, BlockFrames * AudioOutputChannels> _scratch{};
    std::atomic<float> _masterVolume = 1.0f;
};

}  // namespace OstrelKethra::Platform
