// The mixer: variants, the range and the marks, gunshots, voice stealing, ducking, the curves and the diagnostics.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "audio/mixer/DistanceCurves.h"
#include "support/Rendering.h"

namespace OstrelKethra::Client {
namespace {

// Plays silent clips through the fixture's GameAudio and checks what comes back: the source or
// null, the marks sent to this sink, and the text of the stats and of the recent clips. The sink
// keeps only each mark's category, in order of arrival. Time moves only when a test steps a frame,
// so sounds started in a row without a step overlap. The distance curves are checked on their own,
// without the fixture.
struct RecordedMarks final : SoundMarkSink {
    void Add(Vector3, SoundCat cat, float, float, int) override { Cats.push_back(cat); }
    std::vector<SoundCat> Cats;
};

class GameAudioTest : public AudioFixture {};

TEST_F(GameAudioTest, VariantsNeverRepeatAndStartWithTheSecond) {
    Start({"two_1", "two_2", "one"});
    std::vector<std::string> picks;
    for (int i = 0; i < 4; ++i) picks.push_back(Audio->Pick("two")->Name());
    EXPECT_EQ(picks, (std::vector<std::string>{"two_2", "two_1", "two_2", "two_1"}));
    EXPECT_EQ(Audio->Pick("one")->Name(), "one");
    EXPECT_EQ(Audio->Pick("one")->Name(), "one");
    EXPECT_EQ(ClipLibrary::GroupOf("step_grass_10"), "step_grass");
    // Cutting the number off here would leave an empty group name, so the name stays whole.
    EXPECT_EQ(ClipLibrary::GroupOf("_3"), "_3");
    EXPECT_EQ(ClipLibrary::GroupOf("engine_idle"), "engine_idle");
}

TEST_F(GameAudioTest, PlaysWithinRangeAndMarksBeforeOtherChecks) {
    Start({"one"});
    RecordedMarks marks;
    Audio->Marks = &marks;
    EXPECT_NE(Audio->Play("one", {.At = Vector3(10, 0, 0), .Range = 10.0f, .Mark = SoundCat::Step}), nullptr);
    // The ear stands at the origin. Exactly 10 m is still within a range of 10, while 10.5 m gives
    // neither a sound nor a mark.
    EXPECT_EQ(Audio->Play("one", {.At = Vector3(10.5f, 0, 0), .Range = 10.0f, .Mark = SoundCat::Step}), nullptr);
    EXPECT_EQ(marks.Cats.size(), 1u);
    // A quiet gunshot never plays, but its mark stays; without a point it is a plain sound.
    EXPECT_EQ(
        Audio->Play(
            "one", {.At = Vector3(1, 0, 0), .Volume = 0.019f, .Range = 50.0f, .Mark = SoundCat::Shot, .Gunshot = true}),
        nullptr);
    EXPECT_EQ(marks.Cats.size(), 2u);
    EXPECT_NE(Audio->Play("one", {.Volume = 0.019f, .Gunshot = true}), nullptr);
    EXPECT_EQ(Audio->Play("nothing", {.Tag = "lost"}), nullptr);
    const std::string stats = Audio->PlayedStats();
    EXPECT_TRUE(stats.starts_with("1 groups loaded; ")) << stats;
    EXPECT_NE(stats.find("MISSING:nothing\u00D71"), std::string::npos) << stats;
    // The escape takes four hex digits, so the last 1 is the count. Shot comes first although Step
    // was marked earlier, so this text does not follow the order of play.
    EXPECT_NE(stats.find("mark:Shot\u00D71 mark:Step\u00D71"), std::string::npos) << stats;
    EXPECT_TRUE(stats.ends_with("| loops 0")) << stats;
    EXPECT_TRUE(Audio->RecentClips().ends_with("lost -> nothing/MISSING @0m")) << Audio->RecentClips();
    // The sink is a local of this test and the audio outlives it, so the pointer must be cleared.
    Audio->Marks = nullptr;
}

TEST_F(GameAudioTest, PriorityOrdersTheEngineAndTheDuck) {
    Start({"one"});
    const std::array<std::pair<float, int>, 4> cases = {{{1.0f, 128}, {1.4f, 64}, {2.0f, 16}, {3.0f, 0}}};
    for (const auto& [priority, engine] : cases) {
        AudioSource* source = Audio->Play("one", {.Priority = priority});
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->Priority, engine) << priority;
    }
}

TEST_F(GameAudioTest, AFullPoolGivesWayOnlyToAMoreImportantSound) {
    Start({"one"}, 5.0f);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < GameAudio::PoolSize; ++i) sources.push_back(Audio->Play("one", {.Volume = 0.5f}));
    // The five-second clips still hold every voice. An equal sound is refused, while a louder one
    // takes over the first source of the equals.
    EXPECT_EQ(Audio->Play("one", {.Volume = 0.5f}), nullptr);
    EXPECT_EQ(Audio->Play("one", {.Volume = 0.6f}), sources.front());
}

TEST_F(GameAudioTest, DuckDropsAtOnceAndRecoversSlowly) {
    Start({"one"});
    Audio->Duck(0.5f, 0.18f);
    EXPECT_FLOAT_EQ(Audio->Ducking(), 0.7f);
    Testing::StepFrame(0.017f);
    EXPECT_NEAR(Audio->Ducking(), 0.5f, 0.01f);
    // With the first frame, 0.257 s have passed, about 0.077 s beyond the hold. At 0.8 a second
    // that adds some 0.06, giving about 0.56.
    for (int i = 0; i < 12; ++i) Testing::StepFrame(0.02f);  // Past the hold, then 0.8 a second upward.
    EXPECT_GT(Audio->Ducking(), 0.5f);
    EXPECT_LT(Audio->Ducking(), 0.6f);
}

TEST_F(GameAudioTest, TheRingKeepsTheLastSixtyOldestFirst) {
    Start({"one"});
    // Missing groups are noted too, and never run out of voices.
    for (int i = 0; i < 61; ++i) Audio->Play("gone", {.Tag = std::to_string(i)});
    const std::string recent = Audio->RecentClips();
    // Tags 0 to 60 make 61 entries, so tag 0 has dropped out.
    EXPECT_TRUE(recent.starts_with("1 -> gone/MISSING @0m | 2 -> ")) << recent.substr(0, 60);
    EXPECT_TRUE(recent.ends_with("60 -> gone/MISSING @0m"));
    Audio->ClearRecent();
    EXPECT_EQ(Audio->RecentClips(), "");
}

TEST_F(GameAudioTest, AnUnkeptLoopFadesOutAndGoes) {
    Start({"hum"});
    for (int i = 0; i < 10; ++i) {
        Audio->Keep(5, "hum", {}, 0.8f, 1.0f, 30.0f);
        // This key equals 5 in its low 32 bits, so the two loops would merge if keys were
        // narrowed.
        Audio->Keep(5 + (std::int64_t{1} << 41), "hum", {}, 0.8f, 1.0f, 30.0f);
        Testing::StepFrame(0.05f);
    }
    EXPECT_TRUE(Audio->PlayedStats().ends_with("| loops 2"));
    for (int i = 0; i < 30; ++i) Testing::StepFrame(0.05f);
    EXPECT_TRUE(Audio->PlayedStats().ends_with("| loops 0"));
    // Two starts are counted, not the twenty calls of Keep.
    EXPECT_NE(Audio->PlayedStats().find("loop:hum\u00D72"), std::string::npos);
}

TEST(DistanceCurves, GunshotCurveOfARange) {
    const Curve& curve = *DistanceCurves::Shot(45.0f);
    std::vector<float> metres;
    // Key times are fractions of the range, so 0.92 of 45 m reads as 41.4; rounding to a tenth
    // hides float error.
    for (const CurveKey& key : curve.Keys()) metres.push_back(std::round(key.Time * 45.0f * 10.0f) / 10.0f);
    EXPECT_EQ(metres, (std::vector<float>{0, 1, 2, 3, 5, 7, 10, 15, 20, 25, 35, 41.4f, 45}));
    EXPECT_EQ(curve.Keys().back().Value, 0.0f);
    // Nearby ranges share one curve object, hence the comparison of pointers.
    EXPECT_EQ(DistanceCurves::Shot(45.4f).get(), DistanceCurves::Shot(45.0f).get());
    EXPECT_FLOAT_EQ(DistanceCurves::Near()->Evaluate(0.04f), 0.8f);
    EXPECT_FLOAT_EQ(DistanceCurves::Far()->Evaluate(0.1f), 0.55f);
}

}  // namespace
}  // namespace OstrelKethra::Client
