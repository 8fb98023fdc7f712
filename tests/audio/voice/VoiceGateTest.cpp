/*
 * Drives the talk button logic and the speech detector one update at a time, with no microphone or
 * clock. Both keep state between calls, so the expected values depend on the order of the updates
 * before them.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <vector>

#include "audio/voice/MicSwitch.h"
#include "audio/voice/VoiceActivity.h"

namespace OstrelKethra::Client {
namespace {

std::vector<bool> Presses(MicSwitch& mic, std::initializer_list<bool> pressed) {
    std::vector<bool> on;
    for (const bool press : pressed) on.push_back(mic.Update(press));
    return on;
}

TEST(MicSwitch, EachModeReadsTheTalkControlItsOwnWay) {
    MicSwitch mic;
    EXPECT_EQ(Presses(mic, {true, false, true, false}), (std::vector<bool>{true, false, true, false}));

    mic.SetMode(MicMode::Toggle);
    // Press, release, press; holding down toggles once.
    EXPECT_EQ(Presses(mic, {true, false, true, true, false}), (std::vector<bool>{true, true, false, false, false}));

    // The latch means "on" in Toggle but "muted" in Open: here the press turns the microphone off
    // and the release leaves it off.
    mic.SetMode(MicMode::Open);
    EXPECT_EQ(Presses(mic, {false, true, false}), (std::vector<bool>{true, false, false}));
    mic.SetMode(MicMode::Open);
    EXPECT_TRUE(mic.Latched) << "the same mode again keeps it muted";
    mic.SetMode(MicMode::Toggle);
    mic.SetMode(MicMode::Open);
    EXPECT_TRUE(mic.Update(false)) << "a change of mode unmutes";
}

TEST(MicSwitch, PushToTalkForgetsTheLatch) {
    MicSwitch mic;
    mic.SetMode(MicMode::Toggle);
    mic.Update(true);
    ASSERT_TRUE(mic.Latched);
    // Writes Mode directly instead of calling SetMode, so the latch is still set and Update itself
    // has to clear it.
    mic.Mode = MicMode::PushToTalk;
    EXPECT_FALSE(mic.Update(false));
    EXPECT_FALSE(mic.Latched);
}

TEST(MicSwitch, GateForClampsItsThreshold) {
    const MicSwitch::Gate middle = MicSwitch::GateFor(0.35f);
    EXPECT_NEAR(middle.MinLevel, 0.01542f, 1e-5f);
    EXPECT_NEAR(middle.Ratio, 2.71f, 1e-5f);
    for (const auto& [outside, edge] : {std::pair(-1.0f, 0.0f), std::pair(2.0f, 1.0f)}) {
        EXPECT_EQ(MicSwitch::GateFor(outside).MinLevel, MicSwitch::GateFor(edge).MinLevel);
        EXPECT_EQ(MicSwitch::GateFor(outside).Ratio, MicSwitch::GateFor(edge).Ratio);
    }
    EXPECT_NEAR(MicSwitch::GateFor(1.0f).MinLevel, 0.063f, 1e-6f);
    EXPECT_NEAR(MicSwitch::GateFor(1.0f).Ratio, 4.4f, 1e-6f);
}

TEST(VoiceActivity, SpeechMustClearBothBounds) {
    VoiceActivity gate;
    // A level equal to MinLevel is not yet speech. The second check takes a new gate, since each
    // frame can move the floor.
    EXPECT_FALSE(gate.Process(gate.MinLevel));
    VoiceActivity fresh;
    EXPECT_TRUE(fresh.Process(Max(fresh.MinLevel, fresh.Floor * fresh.Ratio) + 1e-4f));
}

TEST(VoiceActivity, TheFloorSettlesWithinItsBounds) {
    // Silence settles at 0.0005, not 0, and a steady 0.2 at 0.05, so the floor neither vanishes
    // nor follows loud sound all the way up.
    for (const auto& [level, settled] : {std::pair(0.0f, 0.0005f), std::pair(0.2f, 0.05f)}) {
        VoiceActivity gate;
        for (int frame = 0; frame < 2000; ++frame) gate.Process(level);
        EXPECT_FLOAT_EQ(gate.Floor, settled) << level;
    }
}

TEST(VoiceActivity, OneWordHangsOnForSevenFrames) {
    VoiceActivity gate;
    std::vector<bool> speech{gate.Process(0.1f)};
    for (int frame = 0; frame < 9; ++frame) speech.push_back(gate.Process(0.0f));
    // Entry 0 is the loud frame and 1 to 7 are the hang, which makes eight; 8 and 9 are silent
    // again.
    EXPECT_EQ(std::ranges::count(speech, true), 8);
    EXPECT_FALSE(speech[8]);
    EXPECT_FALSE(speech[9]);
}

TEST(VoiceActivity, RmsOfNothingIsZero) {
    // An empty block has to give 0, not the NaN of 0 divided by 0.
    EXPECT_EQ(VoiceActivity::Rms({}), 0.0f);
    const std::vector<float> square{0.5f, -0.5f, 0.5f, -0.5f};
    EXPECT_FLOAT_EQ(VoiceActivity::Rms(square), 0.5f);
}

}  // namespace
}  // namespace OstrelKethra::Client
