// One source's strip in the mixer: its clips, then its effects, then its gain. Guarded by the mixer's lock.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/audio/AudioEffect.h"
#include "platform/audio/GainRamp.h"
#include "platform/audio/Playhead.h"

namespace OstrelKethra::Platform {

// A source as the listener hears it: volume, distance and direction are already worked in.
struct ChannelMix {
    float LeftGain = 0.0f;
    float RightGain = 0.0f;
    float Pitch = 1.0f;
    float MonoShare = 0.0f;  // How far a stereo clip is folded to one point.
    int Priority = 0;

    float Loudness() const { return LeftGain + RightGain; }
};

class MixerChannel {
public:
    static constexpr int MaxOneShots = 8;

    ChannelMix Mix;
    std::vector<AudioEffect*> Effects;

    Playhead& Main() { return _playheads.front(); }
    // An idle playhead, or the next in turn when all are busy.
    Playhead& TakeOneShot();
    bool IsPlaying() const;
    void Stop();
    // Gains otherwise glide to `Mix` over a block, which would blunt the attack of a new sound.
    void SnapGains() { _applied = Mix; }

    // Adds the next block to `output`, using `scratch`, which is as long.
    void AddTo(std::span<float> output, std::span<float> scratch);
    void Skip(int frames);

private:
    // The one playhead that is playing, if its clip is mono; null otherwise.
    Playhead* LoneMonoPlayhead();
    // The gains' glide from how the channel was last heard to `Mix`.
    GainRamp Ramp(std::size_t frames) const;
    static void AddWithGains(std::span<float> output, std::span<const float> sound, GainRamp ramp);

    std::array<Playhead, 1 + MaxOneShots> _playheads;
    ChannelMix _applied;
    std::size_t _nextStolen = 0;
};

}  // namespace OstrelKethra::Platform
