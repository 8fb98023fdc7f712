// A position in a clip, moving at a pitch. Internal to the mixer.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Platform {

class GainRamp;

class Playhead {
public:
    bool Loop = false;

    // Main thread only: it may release the previous clip, which the audio thread never does.
    void Start(AudioClipPtr clip, float offsetSeconds, float delaySeconds, float gain);
    void Stop() { _playing = false; }
    void Seek(float seconds);
    bool IsPlaying() const { return _playing; }
    bool IsMono() const { return _samples && _samples->Channels == 1; }
    float Seconds() const;

    // Adds the next frames to a stereo block.
    void AddTo(std::span<float> block, float pitch);
    // For a mono clip: adds the next frames as its channel hears them through `ramp`, as the channel would from a
    // block of their own. The same sums, without the block between.
    void AddMonoTo(std::span<float> block, float pitch, GainRamp ramp);
    // Moves on as `AddTo` would, without making a sound.
    void Skip(int frames, float pitch);

private:
    // In frames of the clip, as 32.32 fixed point.
    using Position = std::uint64_t;

    // Spends the start delay, and returns how many of the frames it took.
    int Wait(int frames);
    Position Step(float pitch) const;
    // Loops or stops at the end of the clip; true while there is more to play.
    bool WrapAtEnd();
    template <typename Sum>
    void Play(std::span<float> block, float pitch, Sum sum);
    template <int Channels, typename Sum>
    void Resample(std::span<float> block, Position step, Sum sum);

    AudioClipPtr _clip;
    const AudioSamples* _samples = nullptr;
    Position _position = 0;
    int _frameCount = 0;
    int _delayFrames = 0;
    float _gain = 1.0f;
    bool _playing = false;
};

}  // namespace OstrelKethra::Platform
