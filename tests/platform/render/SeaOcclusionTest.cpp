// Whether the ground hides a whole sea round an island: a valley walled by a ridge, with one low rise through it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/pipeline/GroundOcclusion.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int Resolution = 201;
constexpr float Spacing = 2.0f, Origin = -200.0f;
constexpr float Valley = 5.0f, Ridge = 20.0f, Rise = Valley + 0.5f;

// A square valley, a ridge round it from 100 to 140 m out, a strip of coast and then deep water that is not drawn;
// towards +x, within 10 m of the axis, the ridge stands only `pass` high.
std::vector<float> IslandHeights(float pass) {
    std::vector<float> heights(Resolution * Resolution);
    for (int z = 0; z < Resolution; ++z) {
        for (int x = 0; x < Resolution; ++x) {
            const float worldX = Origin + x * Spacing, worldZ = Origin + z * Spacing;
            const float out = std::max(std::abs(worldX), std::abs(worldZ));
            const bool throughTheRise = worldX > 0.0f && std::abs(worldZ) <= 10.0f;
            float height = out > 170.0f ? -50.0f : Valley;
            if (out >= 100.0f && out <= 140.0f) height = throughTheRise ? pass : Ridge;
            heights[static_cast<std::size_t>(z) * Resolution + x] = height;
        }
    }
    return heights;
}

GroundOcclusion OcclusionOf(const std::vector<float>& heights) {
    return GroundOcclusion(
        {.Heights = heights, .Resolution = Resolution, .Origin = Origin, .Spacing = Spacing, .Floor = -10.0f});
}

const Bounds Sea = Bounds::FromMinMax({-1200.0f, 0.0f, -1200.0f}, {1200.0f, 0.0f, 1200.0f});

ViewReach Facing(float bearing, float farthest = 1000.0f) {
    return {.From = bearing - 0.8f, .To = bearing + 0.8f, .Farthest = farthest, .Nearest = 0.4f};
}

TEST(SeaOcclusionTest, HidesTheSeaOnlyWhereNoRayCanReachIt) {
    const std::vector<float> heights = IslandHeights(Rise);
    const GroundOcclusion ground = OcclusionOf(heights);
    const Vector3 valley{-20.0f, Valley + 1.7f, 0.0f};
    struct Case {
        const char* Name;
        Vector3 Eye;
        ViewReach View;
        bool Hidden;
    };
    const Case cases[] = {
        {"looking all round, the rise among the rest", valley, {.Nearest = 0.4f}, false},
        {"behind the ridge, looking away from the rise", valley, Facing(Pi), true},
        {"seen over the low rise", valley, Facing(0.0f), false},
        {"the rise's sea beyond what the view draws", valley, Facing(0.0f, 150.0f), true},
        {"from the ridge's top", {-120.0f, Ridge + 1.7f, 0.0f}, Facing(Pi), false},
        {"from high above the valley", {-20.0f, 80.0f, 0.0f}, Facing(Pi), false},
        {"from the coast", {-160.0f, Valley + 1.7f, 0.0f}, Facing(Pi), false},
        {"eye close enough to the ground for the near plane to cut it",
         {-20.0f, Valley + 0.2f, 0.0f},
         Facing(Pi),
         false},
        {"eye under the sea", {-190.0f, -1.0f, 0.0f}, Facing(Pi), false},
        {"eye off the island's grid", {-300.0f, 10.0f, 0.0f}, Facing(0.0f), false},
    };
    for (const Case& test : cases) EXPECT_EQ(ground.Hides(test.Eye, Sea, test.View), test.Hidden) << test.Name;
}

TEST(SeaOcclusionTest, AWholeRidgeHidesItAllRoundButANarrowCutShowsIt) {
    const Vector3 eye{-20.0f, Valley + 1.7f, 0.0f};
    const ViewReach allRound{.Nearest = 0.4f};
    std::vector<float> heights = IslandHeights(Ridge);
    EXPECT_TRUE(OcclusionOf(heights).Hides(eye, Sea, allRound));

    // Two points wide from 40 m off the eye through the ridge and the coast towards -z, down to the deep water.
    for (int z = 0; z < 80; ++z) {
        for (int x = 89; x < 91; ++x) heights[static_cast<std::size_t>(z) * Resolution + x] = -50.0f;
    }
    EXPECT_FALSE(OcclusionOf(heights).Hides(eye, Sea, allRound));
}

}  // namespace
}  // namespace OstrelKethra::Platform
