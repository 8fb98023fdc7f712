#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cstring>

#include "base/Math.h"
#include "platform/audio/SampleLanes.h"

namespace OstrelKethra::Platform {
namespace {

// Applies `change` to four samples at a time, then to the few left over one by one; both give the same result.
template <typename Change>
void ChangeSamples(std::span<float> samples, Change change) {
    std::size_t at = 0;
    for (; at + LaneCount <= samples.size(); at += LaneCount) {
        Lanes lanes;
        std::memcpy(&lanes, &samples[at], sizeof(lanes));
        lanes = change(lanes);
        std::memcpy(&samples[at], &lanes, sizeof(lanes));
    }
    for (; at < samples.size(); ++at) samples[at] = change(Lanes{samples[at]})[0];
}

// As `Clamp`: a sample that is no number stays one. The limiter before it leaves this for such samples only.
Lanes ClampToFullScale(Lanes samples) {
    const Lanes low = Lanes{} - 1.0f;
    const Lanes high = Lanes{} + 1.0f;
    return samples < low ? low : samples > high ? high : samples;
}

}  // namespace

Mixer& Mixer::Instance() {
    // Never destroyed: sources in the scene may outlive every static.
    static auto* mixer = new Mixer;
    return *mixer;
}

void Mixer::Add(MixerChannel& channel) {
    const auto lock = Lock();
    _channels.push_back(&channel);
    _audible.reserve(_channels.capacity());
}

void Mixer::Remove(MixerChannel& channel) {
    const auto lock = Lock();
    std::erase(_channels, &channel);
}

void Mixer::SetMasterEffects(std::vector<AudioEffect*> effects) {
    // The iterator form: the range form's result does not compile with every standard library that the build meets.
    const auto listening =
        std::stable_partition(effects.begin(), effects.end(), [](AudioEffect* e) { return !e->OnlyListens(); });
    std::vector<AudioEffect*> listeners(listening, effects.end());
    effects.erase(listening, effects.end());
    const auto lock = Lock();
    _masterEffects.swap(effects);
    _outputListeners.swap(listeners);
}

void Mixer::SetMasterVolume(float volume) {
    _masterVolume = volume > 0.0f ? Min(volume, 1.0f) : 0.0f;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    while (output.size() >= AudioOutputChannels) {
        const std::size_t count = Min(output.size() - output.size() % AudioOutputChannels, _scratch.size());
        MixBlock(output.first(count));
        output = output.subspan(count);
    }
}

void Mixer::MixBlock(std::span<float> block) {
    const auto lock = Lock();
    _audible.clear();
    std::ranges::copy_if(_channels, std::back_inserter(_audible), &MixerChannel::IsPlaying);
    DropLeastImportant(static_cast<int>(block.size()) / AudioOutputChannels);
    for (MixerChannel* channel : _audible) channel->AddTo(block, std::span(_scratch).first(block.size()));

    const float volume = _masterVolume;
    ChangeSamples(block, [volume](Lanes samples) { return samples * volume; });
    for (AudioEffect* effect : _masterEffects) effect->OnAudioFilter(block, AudioOutputChannels);
    _limiter.Process(block);
    ChangeSamples(block, ClampToFullScale);
    for (AudioEffect* listener : _outputListeners) listener->OnAudioFilter(block, AudioOutputChannels);
}

void Mixer::DropLeastImportant(int frames) {
    if (_audible.size() <= MaxAudibleChannels) return;
    const auto rank = [](const MixerChannel* channel) {
        return std::pair(channel->Mix.Priority, -channel->Mix.Loudness());
    };
    std::ranges::nth_element(_audible, _audible.begin() + MaxAudibleChannels, {}, rank);
    for (MixerChannel* channel : std::span(_audible).subspan(MaxAudibleChannels)) channel->Skip(frames);
    _audible.resize(MaxAudibleChannels);
}

}  // namespace OstrelKethra::Platform
