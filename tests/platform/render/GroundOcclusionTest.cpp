// What the ground hides from the eye, on a made-up terrain with one long ridge.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/pipeline/GroundOcclusion.h"

namespace OstrelKethra::Platform {
namespace {

// The grid runs from -200 to -200 + 200 * 2 = 200 along both axes, so point 100 lies at world 0.
constexpr int Resolution = 201;
constexpr float Spacing = 2.0f, Origin = -200.0f;
constexpr float RidgeHeight = 20.0f;

// Flat at 0, with a ridge from x = 30 to x = 90 running the whole length of z, and deep sea floor beyond x = 170.
std::vector<float> RidgeHeights(float ridgeHeight) {
    std::vector<float> heights(Resolution * Resolution, 0.0f);
    for (int z = 0; z < Resolution; ++z) {
        for (int x = 0; x < Resolution; ++x) {
            const float worldX = Origin + x * Spacing;
            float& height = heights[static_cast<std::size_t>(z) * Resolution + x];
            // Points 115 (x = 30) to 145 (x = 90) rise, both ends included. The drop to -50 starts
            // at point 186 (x = 172), as 170 itself stays flat.
            if (worldX >= 30.0f && worldX <= 90.0f) height = ridgeHeight;
            if (worldX > 170.0f) height = -50.0f;
        }
    }
    return heights;
}

// The default floor of -10 lies between the flat ground at 0 and the sea bed at -50, so of the
// three heights only the sea bed falls under it.
GroundOcclusion OcclusionOf(const std::vector<float>& heights, float floor = -10.0f) {
    return GroundOcclusion(
        {.Heights = heights, .Resolution = Resolution, .Origin = Origin, .Spacing = Spacing, .Floor = floor});
}

Bounds BoxAt(float x, float top, float halfSide = 5.0f) {
    return Bounds::FromMinMax({x - halfSide, 0.0f, -halfSide}, {x + halfSide, top, halfSide});
}

TEST(GroundOcclusionTest, HidesOnlyWhatTheRidgeCoversWhole) {
    const std::vector<float> heights = RidgeHeights(RidgeHeight);
    const GroundOcclusion ground = OcclusionOf(heights);
    const Vector3 eye{0.0f, 2.0f, 0.0f};
    struct Case {
        const char* Name;
        Vector3 Eye;
        Bounds Box;
        bool Hidden;
    };
    // From the eye at height 2 the ridge's near edge rises 18 over 30, a slope of 0.6. A top at
    // 120 seen at x = 155 has a slope of 118 / 155 = 0.76 and shows, while a top at 10 has about
    // 0.06 and cannot. From height 60 the line to the box's near foot passes x = 90 at 22.8, above
    // the ridge's 20.
    const Case cases[] = {
        {"low box behind the ridge", eye, BoxAt(150.0f, 10.0f), true},
        {"wide box behind the ridge", eye, BoxAt(150.0f, 10.0f, 30.0f), true},
        {"top shows over the ridge", eye, BoxAt(150.0f, 120.0f), false},
        {"eye above the ridge", {0.0f, 60.0f, 0.0f}, BoxAt(150.0f, 10.0f), false},
        {"eye on the far side", {160.0f, 2.0f, 0.0f}, BoxAt(120.0f, 10.0f), false},
        {"box in front of the ridge", eye, BoxAt(20.0f, 10.0f), false},
        {"box seen along the ridge", {100.0f, 2.0f, -150.0f}, BoxAt(120.0f, 10.0f), false},
        {"small box behind the ridge", eye, BoxAt(150.0f, 1.5f, 0.5f), true},
        {"small box that shows between ridge and eye", eye, BoxAt(25.0f, 1.5f, 0.5f), false},
        {"thin mast whose top shows over the ridge", eye, BoxAt(150.0f, 120.0f, 0.5f), false},
        {"eye inside the box's footprint", {150.0f, 2.0f, 0.0f}, BoxAt(150.0f, 10.0f), false},
        {"eye under the ground", {60.0f, 5.0f, 0.0f}, BoxAt(150.0f, 10.0f), false},
        {"off the grid", {-300.0f, 2.0f, 0.0f}, BoxAt(-250.0f, 10.0f), false},
    };
    for (const Case& test : cases) EXPECT_EQ(ground.Hides(test.Eye, test.Box), test.Hidden) << test.Name;
}

TEST(GroundOcclusionTest, NarrowGapsAndGroundThatIsNotDrawnHideNothing) {
    std::vector<float> heights = RidgeHeights(RidgeHeight);
    // A notch two points wide through the ridge, in line with the box.
    for (int x = 0; x < Resolution; ++x) {
        // Rows 100 and 101 lie at z = 0 and z = 2, straight ahead of the eye, so part of the box
        // shows although the ridge still covers the rest.
        for (int z = 100; z < 102; ++z) heights[static_cast<std::size_t>(z) * Resolution + x] = 0.0f;
    }
    EXPECT_FALSE(OcclusionOf(heights).Hides({0.0f, 2.0f, 0.0f}, BoxAt(150.0f, 10.0f)));

    const float aboveTheRidge = RidgeHeight + 1.0f;  // So that no ground is drawn.
    EXPECT_FALSE(OcclusionOf(RidgeHeights(RidgeHeight), aboveTheRidge).Hides({0.0f, 2.0f, 0.0f}, BoxAt(150.0f, 10.0f)));

    GroundOcclusion switchedOff = OcclusionOf(RidgeHeights(RidgeHeight));
    // The same eye and box are hidden by this ground in the first test, so the switch alone
    // changes the answer.
    switchedOff.Enabled = false;
    EXPECT_FALSE(switchedOff.Hides({0.0f, 2.0f, 0.0f}, BoxAt(150.0f, 10.0f)));
    EXPECT_FALSE(GroundOcclusion().Hides({0.0f, 2.0f, 0.0f}, BoxAt(150.0f, 10.0f)));
}

}  // namespace
}  // namespace OstrelKethra::Platform
