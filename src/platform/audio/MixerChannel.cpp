#include "platform/audio/MixerChannel.h"

#include <algorithm>
#include <cstring>

namespace OstrelKethra::Platform {

// Two stereo frames in one SIMD register: left, right, left, right.
constexpr std::size_t LaneCount = 4;
using Lanes = float __attribute__((vector_size(LaneCount * sizeof(float))));

Playhead& MixerChannel::TakeOneShot() {
    const auto oneShots = std::span(_playheads).subspan(1);
    const auto idle = std::ranges::find(oneShots, false, &Playhead::IsPlaying);
    return idle != oneShots.end() ? *idle : oneShots[_nextStolen++ % oneShots.size()];
}

bool MixerChannel::IsPlaying() const {
    return std::ranges::any_of(_playheads, &Playhead::IsPlaying);
}

void MixerChannel::Stop() {
    std::ranges::for_each(_playheads, &Playhead::Stop);
}

void MixerChannel::AddTo(std::span<float> output, std::span<float> scratch) {
    // Effects are fed even in silence: one may be draining a stream.
    if (Effects.empty() && Mix.Loudness() + _applied.Loudness() == 0.0f) {
        Skip(static_cast<int>(output.size()) / AudioOutputChannels);
        return;
    }
    std::ranges::fill(scratch, 0.0f);
    for (Playhead& playhead : _playheads) playhead.AddTo(scratch, Mix.Pitch);
    for (AudioEffect* effect : Effects) effect->OnAudioFilter(scratch, AudioOutputChannels);
    AddWithGains(output, scratch);
    _applied = Mix;
}

void MixerChannel::Skip(int frames) {
    for (Playhead& playhead : _playheads) playhead.Skip(frames, Mix.Pitch);
    _applied = {};
}

void MixerChannel::AddWithGains(std::span<float> output, std::span<const float> sound) const {
    const std::size_t frameCount = output.size() / AudioOutputChannels;
    const auto frames = static_cast<float>(frameCount);
    const float crossFeed = Mix.MonoShare * 0.5f;
    Lanes gains{_applied.LeftGain, _applied.RightGain};
    Lanes step = (Lanes{Mix.LeftGain, Mix.RightGain} - gains) / frames;
    gains = Lanes{gains[0], gains[1], gains[0] + step[0], gains[1] + step[1]};
    step = Lanes{step[0], step[1], step[0], step[1]} * 2.0f;

    const auto addFrames = [&](std::size_t at, std::size_t bytes) {
        Lanes input{};
        Lanes sum{};
        std::memcpy(&input, &sound[at], bytes);
        std::memcpy(&sum, &output[at], bytes);
        const Lanes otherSide{input[1], input[0], input[3], input[2]};
        sum += (input + (otherSide - input) * crossFeed) * gains;
        std::memcpy(&output[at], &sum, bytes);
        gains += step;
    };
    std::size_t at = 0;
    for (; at + LaneCount <= output.size(); at += LaneCount) addFrames(at, sizeof(Lanes));
    if (at < output.size()) addFrames(at, sizeof(Lanes) / 2);
}

}  // namespace OstrelKethra::Platform
