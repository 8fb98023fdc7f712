// A position in a clip, moving at a pitch. Internal to the mixer.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Platform {

class Playhead {
public:
    bool Loop = false;

    // Main thread only: it may release the previous clip, which the audio thread never does.
    void Start(AudioClipPtr clip, float offsetSeconds, float delaySeconds, float gain);
    void Stop() { _playing = false; }
    void Seek(float seconds);
    bool IsPlaying() const { return _playing; }
    float Seconds() const;

    // Adds the next frames to a stereo block.
    void AddTo(std::span<float> block, float pitch);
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
    template <int Channels>
    void Resample(std::span<float> block, Position step);

    AudioClipPtr _clip;
    const AudioSamples* _samples = nullptr;
    Position _position = 0;
    int _frameCount = 0;
    int _delayFrames = 0;
    float _gain = 1.0f;
    bool _playing = false;
};

}  // namespace OstrelKethra::Platform
