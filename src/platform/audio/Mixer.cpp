#include "platform/audio/Mixer.h"

#include <algorithm>

#include "base/Math.h"

namespace OstrelKethra::Platform {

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
    const auto lock = Lock();
    _masterEffects.swap(effects);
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
    for (float& sample : block) sample *= volume;
    for (AudioEffect* effect : _masterEffects) effect->OnAudioFilter(block, AudioOutputChannels);
    for (float& sample : block) sample = Clamp(sample, -1.0f, 1.0f);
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
