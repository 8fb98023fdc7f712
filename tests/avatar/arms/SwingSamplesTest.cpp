/*
 * Checks depth samples taken over swing angles, using one small made-up profile for both the area
 * between two swings and the picking of lowest samples.
 */
#include "avatar/arms/SwingSamples.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Testing {
namespace {

using Client::SwingSamples;

// A stock 2 cm deep between swings of 0 and 30 degrees, clear at 45, 1 cm deep again at 60.
SwingSamples AStockBetween() {
    SwingSamples samples;
    for (const auto& [swing, depth] : {std::pair{-15.0f, 0.0f}, std::pair{0.0f, 0.0f}, std::pair{15.0f, 0.02f},
                                       std::pair{30.0f, 0.0f}, std::pair{45.0f, 0.0f}, std::pair{60.0f, 0.01f}})
        samples.Add(swing, depth);
    return samples;
}

TEST(SwingSamplesTest, TheStockBetweenTwoSwingsIsTheAreaUnderTheLinesEitherWayRound) {
    const SwingSamples samples = AStockBetween();
    struct Way {
        float From, To, Area;
    };
    // Areas are degrees times metres: 7.5 to 15 averages 0.015 deep, giving 0.1125; 45 to 90 gives
    // 0.075 up to the last sample, whose depth then carries on for 30 * 0.01 = 0.3.
    for (const Way way :
         {Way{0.0f, 30.0f, 0.3f}, Way{30.0f, 0.0f, 0.3f}, Way{7.5f, 15.0f, 0.1125f}, Way{30.0f, 45.0f, 0.0f},
          Way{-40.0f, 0.0f, 0.0f}, Way{45.0f, 90.0f, 0.375f}, Way{10.0f, 10.0f, 0.0f}})
        EXPECT_NEAR(samples.Between(way.From, way.To), way.Area, 1e-5f) << way.From << " to " << way.To;
}

TEST(SwingSamplesTest, ASwingIsLowestWhereNeitherNeighbourLiesShallower) {
    const SwingSamples samples = AStockBetween();
    // Ties count as lowest, and an end sample is compared with its single neighbour.
    const bool lowest[]{true, true, false, true, true, false};
    // A larger count would make the loop read past the array.
    ASSERT_EQ(samples.Count(), std::size(lowest));
    for (std::size_t index = 0; index < samples.Count(); ++index)
        EXPECT_EQ(samples.Lowest(index), lowest[index]) << samples.Swing(index);
}

}  // namespace
}  // namespace OstrelKethra::Testing
