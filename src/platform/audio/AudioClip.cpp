/*
 * Turns float levels into 16-bit samples, and fetches a clip's samples from its source when they
 * are first needed. Samples and Length both go through Load, which does nothing once the source
 * has been used.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Math.h"

namespace OstrelKethra::Platform {

std::int16_t ToSample(float level) {
    // A level of 1 gives 32768, one too many for 16 bits, and is held to 32767; -1 gives -32768,
    // which fits.
    return static_cast<std::int16_t>(Clamp(RoundToInt(level * SampleFullScale), -32768, 32767));
}

AudioSamples AudioSamples::FromLevels(std::span<const float> levels, int channels, int rate) {
    AudioSamples samples{std::vector<std::int16_t>(levels.size()), channels, rate};
    std::ranges::transform(levels, samples.Values.begin(), ToSample);
    return samples;
}

AudioClipPtr AudioClip::Create(std::string name, AudioSamples samples) {
    // The source refers to a parameter of this call, so Load must use it before the return.
    AudioClipPtr clip = CreateLazy(std::move(name), [&samples] { return std::move(samples); });
    clip->Load();
    return clip;
}

AudioClipPtr AudioClip::CreateLazy(std::string name, Source source, std::function<void()> prepare) {
    return std::make_shared<AudioClip>(std::move(name), std::move(source), std::move(prepare));
}

void AudioClip::Prepare() const {
    if (!IsLoaded() && _prepare) _prepare();
}

void AudioClip::Load() const {
    if (IsLoaded()) return;
    AudioSamples samples = std::exchange(_source, nullptr)();
    // Checked before storing, as FrameCount and Seconds divide by these.
    if (samples.Channels < 1 || samples.Channels > AudioOutputChannels || samples.Rate < 1) {
        throw std::invalid_argument("Audio clip " + _name + " must be mono or stereo, at a positive rate");
    }
    _samples = std::move(samples);
}

const AudioSamples& AudioClip::Samples() const {
    Load();
    return _samples;
}

}  // namespace OstrelKethra::Platform
