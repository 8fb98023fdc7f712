/*
 * Feeds numbered frames to a VoiceStream and tells from the mean level of the output which of them
 * was played. Push derives a tag from the sequence number, Frame turns it into a flat level, and
 * Listen turns the level back into the tag. On that rest the checks of start-up, order, loss and
 * overflow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "audio/voice/Frames.h"
#include "audio/voice/VoiceStream.h"

namespace OstrelKethra::Client {
namespace {

constexpr int FrameSamples = VoiceRules::FrameSamples;

// Plays back near (`tag` + 1) / 100, so that a test can tell which frame it hears.
std::vector<std::uint8_t> Frame(int tag) {
    // Tag 0 plays at 0.01 rather than 0, which keeps it apart from silence.
    return Testing::FlatFrame(static_cast<float>(tag + 1) / 100.0f);
}

void Push(VoiceStream& stream, std::initializer_list<int> seqs) {
    // The tag is the last two digits: 65534 plays as 34, and both 900 and 1000 as 0.
    for (const int seq : seqs) stream.Push(static_cast<std::uint16_t>(seq), Frame(seq % 100));
}

// Which frame each 40 ms of playback came from: its tag, or -1 for silence.
struct Heard {
    std::vector<int> Tags;
    int Received = 0;
};

Heard Listen(VoiceStream& stream, int frames) {
    Heard heard;
    std::vector<float> block(FrameSamples);
    for (int frame = 0; frame < frames; ++frame) {
        // Each read takes exactly one frame; a block across two frames would average their levels
        // into a wrong tag.
        heard.Received += stream.Read(block);
        const float mean = std::accumulate(block.begin(), block.end(), 0.0f) / FrameSamples;
        heard.Tags.push_back(std::abs(mean) < 0.002f ? -1 : static_cast<int>(std::lround(mean * 100.0f)) - 1);
    }
    return heard;
}

TEST(VoiceStream, WaitsForThreeFramesThenPlaysFromTheFirst) {
    VoiceStream stream(false);
    Push(stream, {10, 11});
    // Filled with 1 to prove that a stream still waiting writes zeros over the block.
    std::vector<float> block(256, 1.0f);
    EXPECT_EQ(stream.Read(block), 0);
    EXPECT_EQ(block, std::vector<float>(256, 0.0f));

    Push(stream, {12});
    EXPECT_TRUE(stream.Playing());
    const Heard heard = Listen(stream, 3);
    EXPECT_EQ(heard.Tags, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(heard.Received, 3 * FrameSamples);
}

TEST(VoiceStream, PutsFramesBackInOrder) {
    VoiceStream stream(false);
    Push(stream, {5, 3, 4});
    EXPECT_EQ(Listen(stream, 3).Tags, (std::vector<int>{3, 4, 5}));
}

TEST(VoiceStream, CountsOnAcrossTheWrapOfTheSequence) {
    VoiceStream stream(false);
    // Compared as plain numbers, 0 lies far behind 65535; counted modulo 65536 it is the next
    // frame.
    Push(stream, {65534, 65535, 0, 1});
    EXPECT_EQ(Listen(stream, 4).Tags, (std::vector<int>{34, 35, 0, 1}));
}

TEST(VoiceStream, DropsALateFrameAndIgnoresACopy) {
    VoiceStream stream(false);
    Push(stream, {5, 6, 7, 8, 9});
    Listen(stream, 2);  // Now at 7.
    Push(stream, {6});
    EXPECT_EQ(stream.Dropped(), 1);
    // 9 is still buffered, so its copy is neither stored nor counted as dropped: 7, 8 and 9
    // remain.
    Push(stream, {9});
    EXPECT_EQ(stream.Dropped(), 1);
    EXPECT_EQ(stream.Buffered(), 3);
}

TEST(VoiceStream, AFrameFarBehindStartsTheNumberingAfresh) {
    VoiceStream stream(false);
    Push(stream, {1000, 1001, 1002});
    // Unlike the late 6 above, a frame 100 behind clears the buffer and begins a new wait for
    // three. The count of 1 shows that the old frames are gone, as 1000 to 1002 carry the same
    // tags as 900 to 902.
    Push(stream, {900});
    EXPECT_EQ(stream.Buffered(), 1);
    EXPECT_FALSE(stream.Playing());
    Push(stream, {901, 902});
    EXPECT_EQ(Listen(stream, 3).Tags, (std::vector<int>{0, 1, 2}));
}

TEST(VoiceStream, OverflowKeepsTheNewestTen) {
    VoiceStream stream(false);
    for (int seq = 0; seq < 12; ++seq) Push(stream, {seq});
    EXPECT_EQ(stream.Buffered(), 10);
    EXPECT_EQ(stream.Dropped(), 2);
    EXPECT_EQ(Listen(stream, 1).Tags, (std::vector<int>{2}));
}

TEST(VoiceStream, BridgesALostFrameWithSilenceAndStopsWhenTheSpeakerDoes) {
    VoiceStream stream(false);
    Push(stream, {10, 12, 13});
    const Heard heard = Listen(stream, 6);
    // 11 is lost; after 13 nothing is buffered, so the first gap is bridged and the second ends playback.
    EXPECT_EQ(heard.Tags, (std::vector<int>{10, -1, 12, 13, -1, -1}));
    EXPECT_EQ(heard.Received, 3 * FrameSamples);
    EXPECT_FALSE(stream.Playing());
}

TEST(VoiceStream, ANonsenseFrameChangesNothing) {
    VoiceStream stream(false);
    stream.Push(1, std::vector<std::uint8_t>{1, 2, 3});
    std::vector<std::uint8_t> badIndex = Frame(1);
    // IMA ADPCM has 89 step sizes, 0 to 88, so an index of 200 would reach past the table.
    badIndex[2] = 200;
    stream.Push(2, badIndex);
    EXPECT_EQ(stream.Buffered(), 0);
    EXPECT_EQ(stream.Dropped(), 0);
}

TEST(VoiceStream, GainScalesAndRadioFilters) {
    VoiceStream plain(false), radio(true);
    plain.Gain = 0.5f;
    Push(plain, {50, 51, 52});
    Push(radio, {50, 51, 52});
    std::vector<float> block(FrameSamples);
    plain.Read(block);
    // Tag 50 plays near 0.51, and half of that, about 0.255, is just inside the tolerance.
    EXPECT_NEAR(block[300], 0.25f, 0.005f);
    radio.Read(block);
    EXPECT_LT(std::abs(block.back()), 0.1f) << "the radio's high-pass lets no steady level through";
}

}  // namespace
}  // namespace OstrelKethra::Client
