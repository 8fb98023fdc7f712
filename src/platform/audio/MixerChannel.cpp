/*
 * Turns one source's playheads into sound in the output block, or moves them on unheard. `AddTo`
 * takes one of three paths: it skips, lets a lone mono clip add itself straight to the output, or
 * gathers the playheads in `scratch` for the effects and then the gains. `_applied` holds the
 * gains last heard, so each block's ramp starts where the one before ended. `Skip` zeroes it, so a
 * channel that comes back glides up from silence.
 */
#include "platform/audio/MixerChannel.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/GainRamp.h"
#include "platform/audio/SampleLanes.h"

namespace OstrelKethra::Platform {

Playhead& MixerChannel::TakeOneShot() {
    const auto oneShots = std::span(_playheads).subspan(1);
    // The main playhead is left out of the search and is never stolen. With all eight one-shots
    // busy, successive calls take 0, 1, 2 and so on, and the ninth takes 0 again.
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
        // The test counts `_applied` too, so a channel just turned down to zero still gets one
        // block to glide out before it is skipped.
        Skip(static_cast<int>(output.size()) / AudioOutputChannels);
        return;
    }
    GainRamp ramp = Ramp(output.size() / AudioOutputChannels);
    if (Playhead* alone = LoneMonoPlayhead(); alone && Effects.empty()) {
        alone->AddMonoTo(output, Mix.Pitch, ramp);
    } else {
        std::ranges::fill(scratch, 0.0f);
        for (Playhead& playhead : _playheads) playhead.AddTo(scratch, Mix.Pitch);
        for (AudioEffect* effect : Effects) effect->OnAudioFilter(scratch, AudioOutputChannels);
        AddWithGains(output, scratch, ramp);
    }
    _applied = Mix;
}

void MixerChannel::Skip(int frames) {
    for (Playhead& playhead : _playheads) playhead.Skip(frames, Mix.Pitch);
    _applied = {};
}

Playhead* MixerChannel::LoneMonoPlayhead() {
    Playhead* playing = nullptr;
    for (Playhead& playhead : _playheads) {
        if (!playhead.IsPlaying()) continue;
        if (playing) return nullptr;
        playing = &playhead;
    }
    return playing && playing->IsMono() ? playing : nullptr;
}

GainRamp MixerChannel::Ramp(std::size_t frames) const {
    return {_applied.LeftGain, _applied.RightGain, Mix.LeftGain, Mix.RightGain, Mix.MonoShare * 0.5f, frames};
}

// The ramp is taken by value, so that its gains can stay in registers.
void MixerChannel::AddWithGains(std::span<float> output, std::span<const float> sound, GainRamp ramp) {
    std::size_t at = 0;
    for (; at + LaneCount <= output.size(); at += LaneCount) {
        Lanes pair;
        std::memcpy(&pair, &sound[at], sizeof(pair));
        ramp.AddPair(&output[at], pair);
    }
    // Two frames go at a time, so at most one is left: six floats make one pair and a frame at
    // index 4.
    if (at < output.size()) ramp.AddFrame(&output[at], sound[at], sound[at + 1]);
}

}  // namespace OstrelKethra::Platform
