#include "platform/audio/MixerChannel.h"

#include <algorithm>

namespace OstrelKethra::Platform {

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
    const auto frames = static_cast<float>(output.size() / AudioOutputChannels);
    const float leftStep = (Mix.LeftGain - _applied.LeftGain) / frames;
    const float rightStep = (Mix.RightGain - _applied.RightGain) / frames;
    const float crossFeed = Mix.MonoShare * 0.5f;
    float leftGain = _applied.LeftGain;
    float rightGain = _applied.RightGain;
    for (std::size_t i = 0; i < output.size(); i += AudioOutputChannels) {
        const float left = sound[i];
        const float right = sound[i + 1];
        const float towardsRight = (right - left) * crossFeed;
        output[i] += (left + towardsRight) * leftGain;
        output[i + 1] += (right - towardsRight) * rightGain;
        leftGain += leftStep;
        rightGain += rightStep;
    }
}

}  // namespace OstrelKethra::Platform
