// Resampling four frames of a clip at once, one SIMD lane each, for the playhead's steady stretch. Each lane works
// out what the playhead's frame-by-frame blend does, to the bit: the same levels, blended in the same order.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SampleLanes.h"

namespace OstrelKethra::Platform::FourFrames {

// A position in a clip is a frame number with 32 bits of fraction.
inline constexpr int FractionBits = 32;
inline constexpr double OneFrame = 1ull << FractionBits;

inline constexpr int FramesAtOnce = static_cast<int>(LaneCount);
using WordLanes = std::int32_t __attribute__((vector_size(FramesAtOnce * sizeof(std::int32_t))));
using FractionLanes = std::uint32_t __attribute__((vector_size(FramesAtOnce * sizeof(std::uint32_t))));

// Two neighbouring samples are read as one word, the earlier one in its low half.
static_assert(std::endian::native == std::endian::little);

inline std::int32_t TwoSamples(const std::int16_t* samples) {
    std::int32_t word;
    std::memcpy(&word, samples, sizeof(word));
    return word;
}

inline Lanes LowLevels(WordLanes words) {
    return __builtin_convertvector((words << 16) >> 16, Lanes) / SampleFullScale;
}

inline Lanes HighLevels(WordLanes words) {
    return __builtin_convertvector(words >> 16, Lanes) / SampleFullScale;
}

inline Lanes LerpLanes(Lanes from, Lanes to, Lanes between) {
    return from + (to - from) * between;
}

// Where four consecutive frames fall in the clip.
struct Positions {
    const std::int16_t* Frames[FramesAtOnce];
    Lanes Between;  // 0..1 from each frame's sample to the next.
};

// From the first of four frames to each of them, in the fraction's 32 bits.
inline FractionLanes FractionSteps(std::uint64_t step) {
    const auto fraction = static_cast<std::uint32_t>(step);
    return FractionLanes{0, fraction, 2 * fraction, 3 * fraction};
}

template <int Channels>
Positions PositionsOf(const std::int16_t* firstFrame, std::uint64_t position, std::uint64_t step,
                      FractionLanes fractionSteps) {
    const auto frameAt = [&](std::uint64_t at) { return firstFrame + (at >> FractionBits) * Channels; };
    // The fractions wrap in 32 bits as each frame's own position does.
    const FractionLanes fractions = static_cast<std::uint32_t>(position) + fractionSteps;
    return {{frameAt(position), frameAt(position + step), frameAt(position + 2 * step), frameAt(position + 3 * step)},
            __builtin_convertvector(fractions, Lanes) * static_cast<float>(1.0 / OneFrame)};
}

// The words of two samples at each of the four frames, `offset` samples in.
inline WordLanes WordsAt(const Positions& positions, int offset) {
    const auto& frames = positions.Frames;
    return WordLanes{TwoSamples(frames[0] + offset), TwoSamples(frames[1] + offset), TwoSamples(frames[2] + offset),
                     TwoSamples(frames[3] + offset)};
}

struct Levels {
    Lanes Left;
    Lanes Right;
};

template <int Channels>
Levels Blend(const Positions& positions);

template <>
inline Levels Blend<1>(const Positions& positions) {
    // A mono sample and its successor make one word, heard on both sides.
    const WordLanes words = WordsAt(positions, 0);
    const Lanes level = LerpLanes(LowLevels(words), HighLevels(words), positions.Between);
    return {level, level};
}

template <>
inline Levels Blend<2>(const Positions& positions) {
    // A stereo frame is one word of left and right.
    const WordLanes from = WordsAt(positions, 0);
    const WordLanes to = WordsAt(positions, 2);
    return {LerpLanes(LowLevels(from), LowLevels(to), positions.Between),
            LerpLanes(HighLevels(from), HighLevels(to), positions.Between)};
}

// The levels of four frames, the first at `position`. The last of them must still have a successor in the clip.
template <int Channels>
Levels At(const std::int16_t* firstFrame, std::uint64_t position, std::uint64_t step, FractionLanes fractionSteps) {
    return Blend<Channels>(PositionsOf<Channels>(firstFrame, position, step, fractionSteps));
}

}  // namespace OstrelKethra::Platform::FourFrames
