/*
 * Packs 16-bit samples into 4-bit codes and unpacks them again. Encoder and decoder step the same
 * Predictor with the same codes, so both pass through the same values and step indices. The
 * encoder measures each sample against that shared approximation, not against the previous true
 * sample, which keeps rounding errors from piling up. A change to Delta or Apply therefore changes
 * the format for both sides.
 */
#include "shared/audio/ImaAdpcm.h"

#include <cstdlib>

#include "base/Math.h"

namespace OstrelKethra::Shared::ImaAdpcm {

const std::array<std::int16_t, MaxIndex + 1> StepTable = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Codes for small moves shrink the step by one place, and those for large moves widen it by up to
// eight, so the step follows the signal.
const std::array<std::int8_t, 16> IndexTable = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

namespace {

constexpr int SignBit = 8;

// The predictor's state, which encoder and decoder step alike.
struct Predictor {
    int Value = 0;
    int Index = 0;

    // The predictor's move for a code at the current step.
    int Delta(int code) const {
        const int step = StepTable[static_cast<std::size_t>(Index)];
        // The eighth is added for every code and puts the move near the middle of the differences
        // that share the code. At step 16, code 5 stands for 20 to 23 and moves 2 + 16 + 4 = 22.
        int delta = step >> 3;
        if (code & 4) delta += step;
        if (code & 2) delta += step >> 1;
        if (code & 1) delta += step >> 2;
        return delta;
    }

    void Apply(int code) {
        const int delta = Delta(code);
        // The sum is formed as an int, so a move past the 16-bit range is clamped instead of
        // wrapping.
        Value = Clamp((code & SignBit) ? Value - delta : Value + delta, -32768, 32767);
        // The index moves last, because the code was chosen for the old step.
        Index = Clamp(Index + IndexTable[static_cast<std::size_t>(code)], 0, MaxIndex);
    }

    // The code that brings the predictor nearest the sample, by the standard's successive halving of the step.
    int CodeFor(int sample) const {
        // At step 16 a difference of -20 sets bit 4, leaves 4, skips the half step of 8 and sets
        // bit 1; with the sign bit the code is 13. A difference too large for the step gets 7, and
        // later samples catch up as the step widens.
        const int step = StepTable[static_cast<std::size_t>(Index)];
        const int diff = sample - Value;
        int left = std::abs(diff);
        int code = 0;
        if (left >= step) {
            code |= 4;
            left -= step;
        }
        if (left >= step >> 1) {
            code |= 2;
            left -= step >> 1;
        }
        if (left >= step >> 2) code |= 1;
        return diff < 0 ? code | SignBit : code;
    }
};

}  // namespace

int Encode(std::span<const std::int16_t> pcm, std::span<std::uint8_t> dst, int& index) {
    Predictor predictor{.Value = pcm[0], .Index = Clamp(index, 0, MaxIndex)};
    const auto first = static_cast<std::uint16_t>(pcm[0]);
    dst[0] = static_cast<std::uint8_t>(first & 0xFF);
    dst[1] = static_cast<std::uint8_t>(first >> 8);
    dst[2] = static_cast<std::uint8_t>(predictor.Index);
    // The first sample is coded as well, although the header holds it. Its difference is zero, so
    // its code is 0.
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const int code = predictor.CodeFor(pcm[i]);
        predictor.Apply(code);
        std::uint8_t& packed = dst[HeaderBytes + i / 2];
        // The even sample overwrites the whole byte, so the buffer need not be zeroed first, and
        // after an odd count the last high nibble is 0.
        packed = (i % 2 == 0) ? static_cast<std::uint8_t>(code) : static_cast<std::uint8_t>(packed | (code << 4));
    }
    index = predictor.Index;
    return EncodedSize(static_cast<int>(pcm.size()));
}

int Decode(std::span<const std::uint8_t> block, std::span<std::int16_t> pcm) {
    if (block.size() <= HeaderBytes || block[2] > MaxIndex) return 0;
    // The cast brings back the sign: the bytes FF FF join to 65535 and become -1.
    Predictor predictor{.Value = static_cast<std::int16_t>(block[0] | (block[1] << 8)), .Index = block[2]};
    const std::size_t count = Min(2 * (block.size() - HeaderBytes), pcm.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t packed = block[HeaderBytes + i / 2];
        predictor.Apply(i % 2 == 0 ? packed & 0x0F : packed >> 4);
        pcm[i] = static_cast<std::int16_t>(predictor.Value);
    }
    return static_cast<int>(count);
}

}  // namespace OstrelKethra::Shared::ImaAdpcm
