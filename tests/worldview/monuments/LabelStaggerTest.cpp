#include "worldview/monuments/LabelStagger.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Client {
namespace {

constexpr float Top = 1.34f;  // A big label: its name and the number over it.

LabelSpan At(float x, float halfWidth, float z = 9.0f) {
    return {.X = x, .Z = z, .Bottom = 0.0f, .Top = Top, .HalfWidth = halfWidth};
}

TEST(LabelStagger, ALabelThatWouldRunIntoTheOneBeforeItStandsAboveIt) {
    // Three masks 3.5 m apart with long names: only the middle one is in the way of both.
    const std::vector<float> rises = StaggerLabels(std::vector{At(48.0f, 1.4f), At(41.0f, 1.6f), At(44.5f, 2.1f)});
    EXPECT_EQ(rises[0], 0.0f);
    EXPECT_EQ(rises[1], 0.0f);
    EXPECT_GE(rises[2], Top);
}

TEST(LabelStagger, LabelsApartOrInOtherRowsStayWhereTheyAre) {
    const std::vector<float> rises =
        StaggerLabels(std::vector{At(0.0f, 1.5f), At(3.5f, 1.5f), At(1.0f, 1.5f, 16.0f), At(1.0f, 1.5f, 23.0f)});
    for (const float rise : rises) EXPECT_EQ(rise, 0.0f);
}

TEST(LabelStagger, ALabelInTheWayOnTwoTiersClimbsToAThird) {
    const std::vector<float> rises = StaggerLabels(std::vector{At(0.0f, 2.0f), At(1.0f, 2.0f), At(2.0f, 2.0f)});
    EXPECT_EQ(rises[0], 0.0f);
    EXPECT_GE(rises[1], Top);
    EXPECT_GE(rises[2], rises[1] + Top);
}

}  // namespace
}  // namespace OstrelKethra::Client
