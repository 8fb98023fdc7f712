/*
 * Steps a fixed-point position through a clip's 16-bit samples, blends neighbouring frames
 * linearly and adds the result to a stereo block. `AddTo` and `AddMonoTo` both go through `Play`,
 * which spends the start delay and picks the channel count, and then `Resample`, whose sum object
 * decides how frames reach the block. `Start` must come first, as it sets the samples the rest
 * read; until then `_playing` is false and the others return early or do nothing.
 */
#include "platform/audio/Playhead.h"

#include <cstring>
#include <utility>

#include "platform/audio/FourFrames.h"
#include "platform/audio/GainRamp.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Platform {
namespace {

using FourFrames::FractionBits;
using FourFrames::FramesAtOnce;
using FourFrames::OneFrame;

constexpr std::uint64_t StartOfFrame(int frame) {
    return static_cast<std::uint64_t>(frame) << FractionBits;
}

// One stereo frame that lies between two of the clip's.
template <int Channels>
std::pair<float, float> FrameBetween(const std::int16_t* from, const std::int16_t* to, std::uint64_t position,
                                     float gain) {
    // The cast keeps the low 32 bits, which are the fraction: a position of 7.25 frames gives
    // 0.25.
    const float between = static_cast<float>(static_cast<std::uint32_t>(position)) * static_cast<float>(1.0 / OneFrame);
    const float left = LerpUnclamped(LevelOf(from[0]), LevelOf(to[0]), between) * gain;
    // For a mono clip the index is 0, so both sides get the same sample.
    const float right = LerpUnclamped(LevelOf(from[Channels - 1]), LevelOf(to[Channels - 1]), between) * gain;
    return {left, right};
}

void AddLanes(float* out, Lanes lanes) {
    Lanes sum;
    std::memcpy(&sum, out, sizeof(sum));
    sum += lanes;
    std::memcpy(out, &sum, sizeof(sum));
}

// Adds the frames to the block as they are.
struct PlainSum {
    void Skip(std::size_t /*frames*/) {}
    void AddFrame(float* out, float left, float right) {
        out[0] += left;
        out[1] += right;
    }
    void AddFour(float* out, Lanes left, Lanes right) {
        // Interleaves the lanes into the block's order, left then right for each frame.
        AddLanes(out, Lanes{left[0], right[0], left[1], right[1]});
        AddLanes(out + AudioOutputChannels * 2, Lanes{left[2], right[2], left[3], right[3]});
    }
};

// Adds a mono clip's frames with its channel's gains, as the channel would add them from a block of its own. Each
// sum is handed on by value, so that its gains can stay in registers: the block's floats might otherwise be its own.
struct MonoWithGains {
    GainRamp Ramp;

    void Skip(std::size_t frames) { Ramp.Skip(frames); }
    void AddFrame(float* out, float left, float right) { Ramp.AddFrame(out, left, right); }
    void AddFour(float* out, Lanes level, Lanes /*same*/) {
        // Pairs can only be added from the start of one of the ramp's pairs. Elsewhere the four
        // frames go singly, which keeps the ramp in step.
        if (!Ramp.AtPairStart()) {
            for (std::size_t i = 0; i < LaneCount; ++i) AddFrame(out + i * AudioOutputChannels, level[i], level[i]);
            return;
        }
        Ramp.AddMonoPair(out, Lanes{level[0], level[0], level[1], level[1]});
        Ramp.AddMonoPair(out + AudioOutputChannels * 2, Lanes{level[2], level[2], level[3], level[3]});
    }
};

}  // namespace

void Playhead::Start(AudioClipPtr clip, float offsetSeconds, float delaySeconds, float gain) {
    _clip = std::move(clip);
    // Points into the clip that `_clip` now holds, so the two must change together. The clip must
    // not be null.
    _samples = &_clip->Samples();
    _frameCount = _samples->FrameCount();
    _delayFrames = Max(0, RoundToInt(delaySeconds * AudioOutputRate));
    _gain = gain;
    _playing = _frameCount > 0;
    // Comes last because `Seek` needs `_playing` and `_frameCount` of the new clip. An empty clip
    // never plays, and `Seek` then leaves the position alone.
    Seek(offsetSeconds);
}

void Playhead::Seek(float seconds) {
    // The clamp keeps the position on a real frame: in a clip of 100 frames, seeking past the end
    // lands on frame 99. A start delay still pending is not touched.
    if (_playing)
        _position = StartOfFrame(Clamp(RoundToInt(seconds * static_cast<float>(_samples->Rate)), 0, _frameCount - 1));
}

float Playhead::Seconds() const {
    // Worked out in double, as a float could not hold a long clip's position to the frame; only
    // the result is narrowed.
    return _playing ? static_cast<float>(static_cast<double>(_position) / OneFrame / _samples->Rate) : 0.0f;
}

int Playhead::Wait(int frames) {
    // A delay of 700 frames takes all of a 512-frame block, then 188 frames of the next, then
    // none.
    const int waited = Min(frames, _delayFrames);
    _delayFrames -= waited;
    return waited;
}

Playhead::Position Playhead::Step(float pitch) const {
    // A clip at half the output rate, played at pitch 1, moves half a frame for each output frame.
    return static_cast<Position>(static_cast<double>(pitch) * _samples->Rate / AudioOutputRate * OneFrame);
}

bool Playhead::WrapAtEnd() {
    if (_position < StartOfFrame(_frameCount)) return true;
    // The remainder keeps the overshoot, so a loop stays in time: 100.5 in a clip of 100 frames
    // becomes 0.5. It also copes with a `Skip` that passes the end several times.
    _position %= StartOfFrame(_frameCount);
    _playing = Loop;
    return _playing;
}

template <int Channels, typename Sum>
void Playhead::Resample(std::span<float> block, Position step, Sum sum) {
    const std::int16_t* firstFrame = _samples->Values.data();
    const std::int16_t* lastFrame = firstFrame + (_frameCount - 1) * Channels;
    const Position lastFrameStart = StartOfFrame(_frameCount - 1);
    const float gain = _gain;
    float* out = block.data();
    const float* end = out + block.size();
    // How far the fourth frame of a group lies past the first. It must start before the last
    // frame, so that all four have a successor: at one frame a step in a clip of 10, a group may
    // start at 5 but not at 6.
    const Position lastOfFour = step * (FramesAtOnce - 1);
    const FourFrames::FractionLanes fractionSteps = FourFrames::FractionSteps(step);
    const auto addFrame = [&](const std::int16_t* from, const std::int16_t* to, Position position) {
        const auto [left, right] = FrameBetween<Channels>(from, to, position, gain);
        sum.AddFrame(out, left, right);
    };
    // Each round plays up to the clip's end at most, so a short looping clip may go round several
    // times within one block.
    do {
        // The last frame has no successor in memory, so it gets a loop of its own and the others need no test for it.
        // Most frames go four at a time; the few before the last frame that a group of four would overrun, one by one.
        Position position = _position;
        for (; end - out >= FramesAtOnce * AudioOutputChannels && position + lastOfFour < lastFrameStart;
             out += FramesAtOnce * AudioOutputChannels, position += step * FramesAtOnce) {
            const FourFrames::Levels levels = FourFrames::At<Channels>(firstFrame, position, step, fractionSteps);
            sum.AddFour(out, levels.Left * gain, levels.Right * gain);
        }
        for (; out < end && position < lastFrameStart; out += AudioOutputChannels, position += step) {
            const std::int16_t* frame = firstFrame + (position >> FractionBits) * Channels;
            addFrame(frame, frame + Channels, position);
        }
        for (; out < end && position < StartOfFrame(_frameCount); out += AudioOutputChannels, position += step) {
            // A loop blends its last frame into its first, so the seam does not click; otherwise
            // the last frame is held.
            addFrame(lastFrame, Loop ? firstFrame : lastFrame, position);
        }
        _position = position;
    } while (WrapAtEnd() && out < end);
}

template <typename Sum>
void Playhead::Play(std::span<float> block, float pitch, Sum sum) {
    if (!_playing) return;
    const int waited = Wait(static_cast<int>(block.size()) / AudioOutputChannels);
    // The ramp spans the whole block, so it must also pass over the frames spent waiting, or the
    // gains would lag behind.
    sum.Skip(static_cast<std::size_t>(waited));
    block = block.subspan(static_cast<std::size_t>(waited) * AudioOutputChannels);
    if (_samples->Channels == 1) {
        Resample<1>(block, Step(pitch), sum);
    } else {
        Resample<2>(block, Step(pitch), sum);
    }
}

void Playhead::AddTo(std::span<float> block, float pitch) {
    Play(block, pitch, PlainSum());
}

void Playhead::AddMonoTo(std::span<float> block, float pitch, GainRamp ramp) {
    // The clip must be mono, since `MonoWithGains` ignores the right-hand lanes. `MixerChannel`
    // checks this before it calls.
    Play(block, pitch, MonoWithGains{ramp});
}

void Playhead::Skip(int frames, float pitch) {
    if (!_playing) return;
    // The delay is spent first, and only the frames left over move the position. One whole-number
    // product equals adding the step frame by frame, so the playhead lands where `AddTo` would
    // have left it.
    _position += static_cast<Position>(frames - Wait(frames)) * Step(pitch);
    WrapAtEnd();
}

}  // namespace OstrelKethra::Platform
