/*
 * Checks three helpers on hand-made input: the search for a slope to stand on, the report on how a
 * bow is held, and the verdict on whether an arrow struck an animal. The searches run on height
 * fields given as formulas, so the expected spot can be worked out by hand. A bow check is told of
 * a frame, given that frame's samples and then judged by the text it reports. The hunt's verdict
 * follows from figures taken before and after alone.
 */
#include <gtest/gtest.h>

#include <map>

#include "runner/checks/BowCheck.h"
#include "runner/checks/Hunt.h"
#include "runner/stage/HillFinder.h"
#include "shared/world/nodes/NodeSpawn.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Dry ground that rises northwards at `slope` north of z = 20 and is level south of it.
HeightField NorthSlope(float slope) {
    // At a slope of 0.3 the ground at z = 30 is 5 + 10 * 0.3 = 8 high. The base of 5 keeps the
    // whole field above the 1.5 that the water test asks for, so water plays no part here.
    return HeightField([slope](float, float z) { return 5.0f + (z > 20.0f ? (z - 20.0f) * slope : 0.0f); });
}

TEST(HillFinder, TakesTheNearestSlopeThatGoesOnBothWays) {
    const HeightField field = NorthSlope(0.3f);
    const std::optional<Hill> hill = FindHill(field, {}, {0.0f, 0.0f, 0.0f}, 0.3f);
    ASSERT_TRUE(hill);
    // 6 m downhill of the spot must still be slope, so it lies at least 26 m north.
    EXPECT_GE(hill->Point.Z, 26.0f);
    // The same slope runs on northwards without end, so this upper bound is what shows that the
    // nearest fitting spot is taken.
    EXPECT_LE(hill->Point.Z, 30.0f);
    EXPECT_NEAR(hill->Point.X, 0.0f, 0.01f);
    // The ground rises towards positive z, which is yaw 0.
    EXPECT_NEAR(hill->UphillYaw(), 0.0f, 1.0f);
}

TEST(HillFinder, RefusesTooSteepTooFlatAndCrowdedGround) {
    const HeightField field = NorthSlope(0.3f);
    EXPECT_FALSE(FindHill(field, {}, {}, 0.5f));   // Too flat for the slope asked.
    // 1.6 * 0.15 = 0.24, and the ground rises 0.3.
    EXPECT_FALSE(FindHill(field, {}, {}, 0.15f));  // Steeper than 1.6 times it.

    const std::optional<Hill> open = FindHill(field, {}, {}, 0.3f);
    ASSERT_TRUE(open);
    std::map<int, NodeSpawn> nodes;
    // The node stands exactly on the spot found on open ground, so the second search has to give
    // that spot up and move at least 4 m away in plan.
    nodes[1] = NodeSpawn{.Id = 1, .X = open->Point.X, .Z = open->Point.Z};
    const std::optional<Hill> moved = FindHill(field, nodes, {}, 0.3f);
    ASSERT_TRUE(moved);
    EXPECT_GE((PlanVec{moved->Point.X, moved->Point.Z} - PlanVec{open->Point.X, open->Point.Z}).Length(), 4.0f);
}

TEST(HillFinder, NeverStandsInTheWater) {
    const HeightField sea([](float, float z) { return z > 20.0f ? -5.0f + (z - 20.0f) * 0.3f : -5.0f; });
    const std::optional<Hill> hill = FindHill(sea, {}, {}, 0.3f);
    ASSERT_TRUE(hill);
    // The slope starts under water: at z = 26, where the dry field has its hill, the ground is
    // still at -3.2. A height of 1.5 is reached only from about z = 41.7, so the search has to
    // pass over the nearer slope.
    EXPECT_GE(sea.Sample(hill->Point.X, hill->Point.Z), 1.5f);
}

TEST(BowCheck, NoFramesReportsEveryGroupUnmeasured) {
    const BowCheck check("idle", "self");
    const std::string text = check.Report("Swat, hold Bow", true);
    // Searching backwards from position 0 can match only at the start, so this asks that the
    // report begins with the header.
    EXPECT_EQ(text.rfind("bowcheck idle (self, 0 frames, Swat, hold Bow, draw up to 0.00):\n", 0), 0u) << text;
    for (const char* line : {"third person string: hand never on it", "third person arrow: never drawn",
                             "first person string: hand never on it", "first person arrow: never drawn",
                             "first person bow hand: not shown"})
        EXPECT_TRUE(Has(text, line)) << line;
    // A group without samples is reported as unmeasured and must not count as a failure.
    EXPECT_FALSE(Has(text, "FAIL"));
    EXPECT_FALSE(Has(text, "crosshair"));
    EXPECT_NE(text.back(), '\n');
}

TEST(BowCheck, ThirdPersonFailsByBadFramesFirstPersonByTheWorst) {
    BowCheck check("draw", "self");
    // The third person string is 0.5 cm off in one frame and 2 cm in the other: 1.25 cm on
    // average, with one frame of the two over 1 cm, which is enough to fail. The first person
    // figures are the same in both frames, so their worst is also their mean.
    for (const float off : {0.005f, 0.02f}) {
        check.CountFrame();
        check.Sample(BowCheck::ThirdPerson{.Draw = 0.8f, .StringOff = off, .ArrowOff = 0.5f, .ArmInTorso = 0.0f});
        check.Sample(BowCheck::FirstPerson{
            .StringOff = 0.005f, .ArrowOff = 2.0f, .CrosshairClear = 3.0f, .TipRight = 1.0f, .TipUp = -1.0f});
    }
    const std::string text = check.Report("Swat, hold Bow", true);
    EXPECT_TRUE(Has(text, "1.25 cm mean, 2.00 cm worst off the fingers over 2 frames (1 over 1 cm)")) << text;
    EXPECT_TRUE(Has(text, "FAIL draw: the string left the fingers (2.0 cm)"));
    EXPECT_FALSE(Has(text, "FAIL draw: the drawn arrow"));
    EXPECT_FALSE(Has(text, "first person string off"));
    EXPECT_TRUE(Has(text, "FAIL draw: first person arrow off the aim (2.0°)"));
    EXPECT_TRUE(Has(text, "crosshair clear of the bow by 3.0° at least, arrow point 1.0° right -1.0° up of it"));
}

TEST(BowCheck, WithoutTheAvatarOnlyTheFirstPersonLinesStay) {
    BowCheck check("gone", "self");
    check.CountFrame();
    // Both figures lie far beyond the 2 cm that fails in the other tests, so a third person
    // verdict that slipped through without an avatar would show as a FAIL.
    check.Sample(BowCheck::ThirdPerson{.StringOff = 0.5f, .ArmInTorso = 0.2f});
    const std::string text = check.Report(std::nullopt, true);
    EXPECT_EQ(text.rfind("bowcheck gone (self, 1 frames):\n", 0), 0u) << text;
    EXPECT_FALSE(Has(text, "third person"));
    EXPECT_FALSE(Has(text, "FAIL"));
}

TEST(BowCheck, TheDeepestArmIsDescribed) {
    BowCheck check("torso", "bot");
    check.CountFrame();
    // Only the left arm is inside, so the report has to name it and its place along the arm, not
    // the right one.
    check.Sample(BowCheck::ThirdPerson{
        .ArmInTorso = 0.02f, .RightInTorso = 0.0f, .LeftInTorso = 0.02f, .LeftInTorsoAt = 0.4f, .State = "idle"});
    const std::string text = check.Report("Swat, hold Bow", false);
    EXPECT_TRUE(Has(text, "arms in the torso: 2.0 cm worst (1/1 frames over 1 cm)")) << text;
    EXPECT_TRUE(Has(text, "    worst: left arm at 0.40 (0 shoulder"));
    EXPECT_TRUE(Has(text, "FAIL torso: an arm goes through the torso (2.0 cm)"));
    EXPECT_FALSE(Has(text, "first person"));
}

TEST(Hunt, EveryStopCountsAndAKillIsAHit) {
    struct Case {
        float Before, After;
        bool Dead;
        int StopsBefore, StopsNow;
        bool Stopped, Hurt;
    };
    // A stop is a rise in the count, not a count above zero: 4 before and 4 after is a miss. A
    // health loss of 0.0005 is too small to count as hurt, while a dead animal is hurt even with
    // its health unchanged.
    for (const Case& c :
         {Case{1.0f, 0.7f, false, 3, 4, true, true},  // A second arrow in the same animal.
          Case{1.0f, 1.0f, false, 4, 4, false, false}, Case{0.3f, 0.0f, true, 4, 5, true, true},  // The killing shot.
          Case{0.3f, 0.3f, true, 4, 4, false, true},  // Dead counts, whatever the health says.
          Case{1.0f, 0.9995f, false, 0, 0, false, false}}) {
        const Hunt::Verdict verdict = Hunt::Judge(c.Before, c.After, c.Dead, c.StopsBefore, c.StopsNow);
        EXPECT_EQ(verdict.Stopped, c.Stopped) << c.Before << " " << c.After;
        EXPECT_EQ(verdict.Hurt, c.Hurt) << c.Before << " " << c.After;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
