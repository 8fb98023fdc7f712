/*
 * Round-trips sample vectors through the speech codec, then checks the edge of the voice proximity
 * rule. EncodeAll sizes a block, runs the encoder and returns the bytes; Tone supplies the signal
 * and SignalToNoiseDb scores the result. The step index goes through EncodeAll by reference, so a
 * test that keeps one variable across calls carries encoder state from block to block. Decode
 * takes no such state: what it needs sits in the three-byte header of the block.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <cmath>
#include <numbers>
#include <vector>

#include "base/Math.h"
#include "shared/audio/ImaAdpcm.h"
#include "shared/audio/VoiceRules.h"

namespace OstrelKethra::Shared {
namespace {

using Samples = std::vector<std::int16_t>;
using Bytes = std::vector<std::uint8_t>;

// The block starts out filled with 0xEE, so a byte the encoder leaves unwritten does not pass for
// a zero.
Bytes EncodeAll(const Samples& pcm, int& index) {
    Bytes block(static_cast<std::size_t>(ImaAdpcm::EncodedSize(static_cast<int>(pcm.size()))), 0xEE);
    EXPECT_EQ(ImaAdpcm::Encode(pcm, block, index), std::ssize(block));
    return block;
}

// A voice-like tone: two harmonics under a slow swell.
Samples Tone(int count, int phase = 0) {
    Samples pcm(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The phase counts samples, so frames generated with consecutive phases join into one
        // continuous wave.
        const double t = (i + phase) / 16000.0;
        const double swell = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 3 * t);
        const double v = std::sin(2 * std::numbers::pi * 180 * t) + 0.5 * std::sin(2 * std::numbers::pi * 900 * t);
        // The two harmonics sum to at most 1.5 and the swell to 1, so the peak stays within 18000
        // and the cast cannot overflow.
        pcm[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(12000 * swell * v);
    }
    return pcm;
}

double SignalToNoiseDb(const Samples& original, const Samples& decoded) {
    double signal = 0.0, noise = 0.0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        signal += Square(static_cast<double>(original[i]));
        noise += Square(static_cast<double>(original[i] - decoded[i]));
    }
    // An exact round trip has zero noise; the floor of 1 keeps the division finite.
    return 10.0 * std::log10(signal / Max(noise, 1.0));
}

TEST(ImaAdpcm, TablesAreTheStandardOnes) {
    EXPECT_EQ(ImaAdpcm::StepTable.front(), 7);
    EXPECT_EQ(ImaAdpcm::StepTable[44], 494);
    EXPECT_EQ(ImaAdpcm::StepTable.back(), 32767);
    // Strictly rising, so no entry was left out.
    EXPECT_TRUE(std::ranges::adjacent_find(ImaAdpcm::StepTable, std::greater_equal<>()) == ImaAdpcm::StepTable.end());
    // Codes 8 to 15 are codes 0 to 7 with the sign bit set, and the sign must not change how the
    // index moves.
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(ImaAdpcm::IndexTable[static_cast<std::size_t>(code)],
                  ImaAdpcm::IndexTable[static_cast<std::size_t>(code + 8)]);
    }
}

TEST(ImaAdpcm, BlockSizes) {
    EXPECT_EQ(ImaAdpcm::EncodedSize(VoiceRules::FrameSamples), VoiceRules::FrameBytes);
    // Three header bytes plus half a byte per sample, rounded up: one sample takes 3 + 1 = 4.
    EXPECT_EQ(ImaAdpcm::EncodedSize(1), 4);
    EXPECT_EQ(ImaAdpcm::EncodedSize(0), 3);
    EXPECT_LE(VoiceRules::FrameBytes, VoiceRules::MaxPayload);
}

TEST(ImaAdpcm, AFlatFrameKeepsItsValueInTheHeader) {
    const Samples flat(640, -1234);
    int index = 0;
    const Bytes block = EncodeAll(flat, index);
    // As unsigned 16 bits, -1234 is 64302, stored low byte first: 0x2E, then 0xFB.
    EXPECT_EQ(block[0] | (block[1] << 8), static_cast<std::uint16_t>(-1234));
    EXPECT_EQ(block[2], 0);
    Samples decoded(640);
    ASSERT_EQ(ImaAdpcm::Decode(block, decoded), 640);
    for (const std::int16_t sample : decoded) EXPECT_NEAR(sample, -1234, 2);
}

TEST(ImaAdpcm, TheCarriedIndexIsClampedIntoTheHeader) {
    for (const auto& [carried, written] : {std::pair(95, 88), std::pair(-3, 0), std::pair(40, 40)}) {
        int index = carried;
        const Bytes block = EncodeAll(Samples(4, 0), index);
        EXPECT_EQ(block[2], written) << carried;
    }
}

TEST(ImaAdpcm, SpeechSurvivesFrameAfterFrame) {
    // Each block decodes alone, yet the index carried across blocks keeps the step fitted to the signal.
    int index = 0;
    Samples original, decoded;
    for (int frame = 0; frame < 10; ++frame) {
        const Samples pcm = Tone(VoiceRules::FrameSamples, frame * VoiceRules::FrameSamples);
        const Bytes block = EncodeAll(pcm, index);
        Samples out(1280);
        ASSERT_EQ(ImaAdpcm::Decode(block, out), VoiceRules::FrameSamples);
        original.insert(original.end(), pcm.begin(), pcm.end());
        decoded.insert(decoded.end(), out.begin(), out.begin() + VoiceRules::FrameSamples);
    }
    // At 20 dB the signal has 100 times the power of the noise.
    EXPECT_GT(SignalToNoiseDb(original, decoded), 20.0);
}

TEST(ImaAdpcm, DecodingStopsWhereItMust) {
    int index = 10;
    const Bytes block = EncodeAll(Tone(640), index);
    Samples pcm(1280);
    EXPECT_EQ(ImaAdpcm::Decode(block, pcm), 640);
    EXPECT_EQ(ImaAdpcm::Decode(block, std::span(pcm).first(100)), 100);

    Bytes badIndex = block;
    // One past 88, the highest index the encoder writes. The decoder refuses it instead of
    // clamping.
    badIndex[2] = 89;
    EXPECT_EQ(ImaAdpcm::Decode(badIndex, pcm), 0);
    EXPECT_EQ(ImaAdpcm::Decode(std::span(block).first(3), pcm), 0);
    EXPECT_EQ(ImaAdpcm::Decode({}, pcm), 0);
}

TEST(ImaAdpcm, AnOddCountLeavesOneSpareSample) {
    int index = 0;
    const Bytes block = EncodeAll(Samples{100, 200, 300}, index);
    ASSERT_EQ(block.size(), 5u);
    // The third sample fills the low half of the last byte; the high half must be cleared from its
    // 0xEE filler.
    EXPECT_EQ(block[4] & 0xF0, 0);
    Samples pcm(8);
    // Padding looks like a sample to the decoder: (5 - 3) * 2 = 4. The caller has to remember an
    // odd count.
    EXPECT_EQ(ImaAdpcm::Decode(block, pcm), 4);
}

TEST(VoiceRules, ProximityIncludesItsEdge) {
    EXPECT_TRUE(VoiceRules::InProximity(40.0f, 0.0f, 0.0f));
    EXPECT_FALSE(VoiceRules::InProximity(40.01f, 0.0f, 0.0f));
    // The distance is sqrt(900 + 676), about 39.7, just within 40.
    EXPECT_TRUE(VoiceRules::InProximity(0.0f, -30.0f, 26.0f));
}

}  // namespace
}  // namespace OstrelKethra::Shared
