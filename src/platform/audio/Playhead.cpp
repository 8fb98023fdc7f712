#include "platform/audio/Playhead.h"

#include "platform/math/Scalar.h"

namespace OstrelKethra::Platform {

void Playhead::Start(AudioClipPtr clip, float offsetSeconds, float delaySeconds, float gain) {
    _clip = std::move(clip);
    _samples = &_clip->Samples();
    _frameCount = _samples->FrameCount();
    _delayFrames = Max(0, RoundToInt(delaySeconds * AudioOutputRate));
    _gain = gain;
    _playing = _frameCount > 0;
    Seek(offsetSeconds);
}

void Playhead::Seek(float seconds) {
    if (_playing) _frame = Clamp(RoundToInt(seconds * static_cast<float>(_samples->Rate)), 0, _frameCount - 1);
}

float Playhead::Seconds() const {
    return _playing ? static_cast<float>(_frame / _samples->Rate) : 0.0f;
}

int Playhead::Wait(int frames) {
    const int waited = Min(frames, _delayFrames);
    _delayFrames -= waited;
    return waited;
}

double Playhead::Step(float pitch) const {
    return static_cast<double>(pitch) * _samples->Rate / AudioOutputRate;
}

bool Playhead::WrapAtEnd() {
    if (_frame < _frameCount) return true;
    _frame = std::fmod(_frame, _frameCount);
    _playing = Loop;
    return _playing;
}

template <int Channels>
void Playhead::Resample(std::span<float> block, double step) {
    const float* values = _samples->Values.data();
    const float gain = _gain;
    const int lastFrame = _frameCount - 1;
    const int afterLast = Loop ? 0 : lastFrame;
    for (std::size_t out = 0; out < block.size(); out += AudioOutputChannels) {
        const int frame = static_cast<int>(_frame);
        const float between = static_cast<float>(_frame - frame);
        const float* from = values + frame * Channels;
        const float* to = values + (frame < lastFrame ? frame + 1 : afterLast) * Channels;
        const float left = LerpUnclamped(from[0], to[0], between) * gain;
        const float right = LerpUnclamped(from[Channels - 1], to[Channels - 1], between) * gain;
        block[out] += left;
        block[out + 1] += right;
        _frame += step;
        if (!WrapAtEnd()) return;
    }
}

void Playhead::AddTo(std::span<float> block, float pitch) {
    if (!_playing) return;
    const int waited = Wait(static_cast<int>(block.size()) / AudioOutputChannels);
    block = block.subspan(static_cast<std::size_t>(waited) * AudioOutputChannels);
    if (_samples->Channels == 1) {
        Resample<1>(block, Step(pitch));
    } else {
        Resample<2>(block, Step(pitch));
    }
}

void Playhead::Skip(int frames, float pitch) {
    if (!_playing) return;
    _frame += (frames - Wait(frames)) * Step(pitch);
    WrapAtEnd();
}

}  // namespace OstrelKethra::Platform
