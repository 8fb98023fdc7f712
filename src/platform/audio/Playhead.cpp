#include "platform/audio/Playhead.h"

#include "platform/audio/FourFrames.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Platform {
namespace {

using FourFrames::FractionBits;
using FourFrames::FramesAtOnce;
using FourFrames::OneFrame;

constexpr std::uint64_t StartOfFrame(int frame) {
    return static_cast<std::uint64_t>(frame) << FractionBits;
}

// Adds one stereo frame that lies between two of the clip's.
template <int Channels>
void AddFrame(float* out, const std::int16_t* from, const std::int16_t* to, std::uint64_t position, float gain) {
    const float between = static_cast<float>(static_cast<std::uint32_t>(position)) * static_cast<float>(1.0 / OneFrame);
    const float left = LerpUnclamped(LevelOf(from[0]), LevelOf(to[0]), between) * gain;
    const float right = LerpUnclamped(LevelOf(from[Channels - 1]), LevelOf(to[Channels - 1]), between) * gain;
    out[0] += left;
    out[1] += right;
}

}  // namespace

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
    if (_playing)
        _position = StartOfFrame(Clamp(RoundToInt(seconds * static_cast<float>(_samples->Rate)), 0, _frameCount - 1));
}

float Playhead::Seconds() const {
    return _playing ? static_cast<float>(static_cast<double>(_position) / OneFrame / _samples->Rate) : 0.0f;
}

int Playhead::Wait(int frames) {
    const int waited = Min(frames, _delayFrames);
    _delayFrames -= waited;
    return waited;
}

Playhead::Position Playhead::Step(float pitch) const {
    return static_cast<Position>(static_cast<double>(pitch) * _samples->Rate / AudioOutputRate * OneFrame);
}

bool Playhead::WrapAtEnd() {
    if (_position < StartOfFrame(_frameCount)) return true;
    _position %= StartOfFrame(_frameCount);
    _playing = Loop;
    return _playing;
}

template <int Channels>
void Playhead::Resample(std::span<float> block, Position step) {
    const std::int16_t* firstFrame = _samples->Values.data();
    const std::int16_t* lastFrame = firstFrame + (_frameCount - 1) * Channels;
    const Position lastFrameStart = StartOfFrame(_frameCount - 1);
    const float gain = _gain;
    float* out = block.data();
    const float* end = out + block.size();
    const Position lastOfFour = step * (FramesAtOnce - 1);
    const FourFrames::FractionLanes fractionSteps = FourFrames::FractionSteps(step);
    do {
        // The last frame has no successor in memory, so it gets a loop of its own and the others need no test for it.
        // Most frames go four at a time; the few before the last frame that a group of four would overrun, one by one.
        Position position = _position;
        for (; end - out >= FramesAtOnce * AudioOutputChannels && position + lastOfFour < lastFrameStart;
             out += FramesAtOnce * AudioOutputChannels, position += step * FramesAtOnce) {
            FourFrames::Add<Channels>(out, firstFrame, position, step, fractionSteps, gain);
        }
        for (; out < end && position < lastFrameStart; out += AudioOutputChannels, position += step) {
            const std::int16_t* frame = firstFrame + (position >> FractionBits) * Channels;
            AddFrame<Channels>(out, frame, frame + Channels, position, gain);
        }
        for (; out < end && position < StartOfFrame(_frameCount); out += AudioOutputChannels, position += step) {
            AddFrame<Channels>(out, lastFrame, Loop ? firstFrame : lastFrame, position, gain);
        }
        _position = position;
    } while (WrapAtEnd() && out < end);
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
    _position += static_cast<Position>(frames - Wait(frames)) * Step(pitch);
    WrapAtEnd();
}

}  // namespace OstrelKethra::Platform
