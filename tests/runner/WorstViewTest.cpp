/*
 * Feeds invented frames to WorstView and checks that each worst figure keeps the view it came
 * from, even after one record takes in another, and that figures equal to their limits still meet
 * the targets.
 */
#include <gtest/gtest.h>

#include "runner/stage/WorstView.h"

namespace OstrelKethra::Client {
namespace {

TEST(WorstView, EachFigureNamesTheViewOfItsOwnWorstFrame) {
    WorstView inside, outside;
    inside.Record({.View = "inside", .Yaw = 10, .X = 1, .Y = 2, .Z = 3}, 800, 2048, 0.002);
    inside.Record({.View = "inside", .Yaw = 20, .X = 1, .Y = 2, .Z = 3}, 950, 0, 0.001);
    outside.Record({.View = "north", .Yaw = 90, .X = 4, .Y = 5, .Z = 6}, 700, 100, 0.004);
    EXPECT_FALSE(inside.Met());
    // Only the main thread time is worse in the other record, 4 ms against 2 ms, so only that
    // figure changes its view, while the frames add up to 2 + 1.
    inside.Include(outside);
    EXPECT_EQ(inside.Frames(), 3);
    EXPECT_EQ(inside.Describe(),
              "worst draws 950 (inside 20° from 1,2,3), allocated 2048 B (inside 10° from 1,2,3), main thread 4.0 ms "
              "(north 90° from 4,5,6), 3 frames");
}

TEST(WorstView, MeetsTheTargetsAtTheirLimits) {
    WorstView worst;
    worst.Record({.View = "east"}, WorstView::MaxDraws, WorstView::MaxAllocatedBytes, 0.0);
    EXPECT_TRUE(worst.Met());
    WorstView none;
    none.Include(worst);
    EXPECT_TRUE(none.Met());
}

}  // namespace
}  // namespace OstrelKethra::Client
