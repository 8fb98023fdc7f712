/*
 * Works out a source's gains from its fields and its place relative to the listener, and passes
 * them with the clips to a mixer channel. Loading and reading the scene come before the lock,
 * which keeps it short. Starting a sound sets a flag that makes LateUpdate refresh the mix until
 * the channel is silent.
 */
#include "platform/audio/AudioSource.h"

#include <limits>
#include <utility>

#include "platform/audio/AudioFilter.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float HighestPitch = 8.0f;
constexpr float WidestPan = 0.8f;        // The far ear always hears something.
constexpr float FullPanDistance = 0.5f;  // Closer sounds drift to the middle, so that they do not jump from ear to ear.

// Into 0..max, with NaN as 0, so that one bad number cannot poison the whole mix.
float Sane(float value, float max) {
    return value > 0.0f ? Min(value, max) : 0.0f;
}

// The near ear hears it in full; the far ear follows an equal-power curve. `side` is 1 on this ear's side.
float EarGain(float side) {
    return side >= 0.0f ? 1.0f : std::sqrt(2.0f) * SinDeg(45.0f * (1.0f + side));
}

}  // namespace

AudioSource::AudioSource() : _channel(std::make_unique<MixerChannel>()) {
    Mixer::Instance().Add(*_channel);
}

AudioSource::~AudioSource() {
    // The mixer was given a reference to the channel, which is freed right after this.
    Mixer::Instance().Remove(*_channel);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!Clip || !IsActiveAndEnabled()) return;
    Clip->Load();
    const ChannelMix mix = CurrentMix();
    const auto lock = Mixer::Instance().Lock();
    _channel->Mix = mix;
    _channel->SnapGains();
    _channel->Main().Loop = Loop;
    // The offset is used up here, so the next Play starts at the beginning unless a new time is
    // set.
    _channel->Main().Start(Clip, std::exchange(_startOffset, 0.0f), seconds, 1.0f);
    _mayBePlaying = true;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    clip->Load();
    const ChannelMix mix = CurrentMix();
    const auto lock = Mixer::Instance().Lock();
    _channel->Mix = mix;
    // Snapping while something still sounds would make its gain jump.
    if (!_channel->IsPlaying()) _channel->SnapGains();
    _channel->TakeOneShot().Start(clip, 0.0f, 0.0f, Sane(volumeScale, MaxFloat));
    _mayBePlaying = true;
}

void AudioSource::Stop() {
    const auto lock = Mixer::Instance().Lock();
    _channel->Stop();
}

bool AudioSource::IsPlaying() const {
    const auto lock = Mixer::Instance().Lock();
    return _channel->IsPlaying();
}

float AudioSource::PlaybackTime() const {
    const auto lock = Mixer::Instance().Lock();
    return _channel->Main().IsPlaying() ? _channel->Main().Seconds() : _startOffset;
}

void AudioSource::SetPlaybackTime(float seconds) {
    const auto lock = Mixer::Instance().Lock();
    _channel->Main().Seek(seconds);
    // A playing clip has been moved already; a stopped one keeps the time for the next Play.
    _startOffset = _channel->Main().IsPlaying() ? 0.0f : seconds;
}

float AudioSource::GainAt(float distance) const {
    if (Rolloff) return Sane(Rolloff->Evaluate(distance / MaxDistance), 1.0f);
    // With the default distances, 250.5 away leaves 1 - 249.5 / 499 = 0.5.
    return distance < MaxDistance ? 1.0f - InverseLerp(MinDistance, MaxDistance, distance) : 0.0f;
}

ChannelMix AudioSource::CurrentMix() const {
    const float blend = Sane(SpatialBlend, 1.0f);
    float gain = Sane(Volume, 1.0f);
    float pan = 0.0f;
    if (blend > 0.0f) {
        const Vector3 heardFrom = AudioListener::EarPose().InverseTransformPoint(GetNode()->Position());
        const float distance = heardFrom.Length();
        // A blend of 0.5 and a distance gain of 0.5 leave 0.75 of the volume.
        gain *= Lerp(1.0f, GainAt(distance), blend);
        // Fully positional and one unit away along X, the pan is 0.8: the second gain below stays
        // full and the first drops to about 0.22. At 0.25 away the pan is only 0.4.
        pan = heardFrom.X / Max(distance, FullPanDistance) * WidestPan * blend;
    }
    return {Sane(gain * EarGain(-pan), 1.0f), Sane(gain * EarGain(pan), 1.0f), Sane(Pitch, HighestPitch), blend,
            Priority};
}

void AudioSource::SetEffects(std::span<AudioEffect* const> effects) {
    const auto lock = Mixer::Instance().Lock();
    // Copied, because Reconnect reuses its list for other nodes.
    _channel->Effects.assign(effects.begin(), effects.end());
}

void AudioSource::OnEnable() {
    AudioFilter::Reconnect(*GetNode());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    if (!_mayBePlaying) return;
    const ChannelMix mix = CurrentMix();
    const auto lock = Mixer::Instance().Lock();
    _channel->Mix = mix;
    _channel->Main().Loop = Loop;
    _mayBePlaying = _channel->IsPlaying();
}

int AudioSource::UpdateOrder() const {
    // Runs after the other late updates, so that nodes they move are heard where they end up.
    return std::numeric_limits<int>::max();
}

}  // namespace OstrelKethra::Platform
