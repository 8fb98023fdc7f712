/*
 * Checks the leg figures on small inputs: the quantile's rounding, the counting of knee swings and
 * turns, and the naming of a gait.
 */
#include <gtest/gtest.h>

#include "runner/checks/LegCheck.h"
#include "runner/checks/LegStats.h"

namespace OstrelKethra::Client {
namespace {

TEST(LegStats, QuantileRoundsHalvesToEven) {
    EXPECT_EQ(LegStats::P({}, 0.95f), 0.0f);
    EXPECT_EQ(LegStats::P({3.0f, 1.0f}, 0.95f), 3.0f);
    // The share falls at index 0.5, and the half goes to the even index 0, the smaller value once
    // sorted.
    EXPECT_EQ(LegStats::P({3.0f, 1.0f}, 0.5f), 1.0f);
    EXPECT_EQ(LegStats::P({5.0f, 1.0f, 3.0f}, 0.5f), 3.0f);
    EXPECT_EQ(LegStats::P({5.0f, 1.0f, 3.0f}, 1.0f), 5.0f);
}

TEST(LegStats, KneeTurnsNeedTwoDegreesBack) {
    LegStats small;
    for (int frame = 0; frame < 20; ++frame) small.AddKneeSwing(frame % 2 ? 1.5f : 0.0f, 1.0f / 60.0f);
    EXPECT_EQ(small.Turns, 0);
    EXPECT_NEAR(small.Delta / static_cast<float>(small.DeltaN), 1.5f, 1e-4f);

    LegStats wide;
    for (const float angle : {0.0f, 5.0f, 10.0f, 4.0f, 2.0f, 9.0f, NaN, 20.0f}) wide.AddKneeSwing(angle, 1.0f / 60.0f);
    EXPECT_EQ(wide.Turns, 2);  // Down from 10, up from 2; the gap breaks the swing but not the direction.
    // Steps of 5, 5, 6, 2 and 7 degrees; neither the step into the NaN nor the one out of it
    // counts.
    EXPECT_EQ(wide.DeltaN, 5);
}

TEST(LegCheck, GaitFoldsBackwardsIntoStraight) {
    EXPECT_EQ(LegCheck::Gait(0.4f, 90.0f), "still");
    // 170 degrees folds to 10 off straight back, and 100 below folds to 80, still a strafe.
    EXPECT_EQ(LegCheck::Gait(2.0f, 170.0f), "straight");
    EXPECT_EQ(LegCheck::Gait(2.0f, 45.0f), "diagonal");
    EXPECT_EQ(LegCheck::Gait(2.0f, 100.0f), "strafe");
}

}  // namespace
}  // namespace OstrelKethra::Client
