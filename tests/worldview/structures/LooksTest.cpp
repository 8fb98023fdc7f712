/*
 * Checks how the building surfaces are baked: the noise beneath them, the packing into bytes, the
 * work shared between threads and the later compression, and the shape of the rivets.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "base/Tasks.h"

#include "platform/render/Texture.h"
#include "worldview/structures/looks/GradeTexels.h"
#include "worldview/structures/looks/Ornaments.h"

namespace OstrelKethra::Client {
namespace {

using BuildingSkins::BakePixels;

TEST(SurfaceBaker, NoiseMeetsItsLatticeAndRepeats) {
    EXPECT_EQ(BuildingSkins::Hash(0, 0), 0.0f);
    // At whole coordinates there is nothing to blend, so the noise is the lattice's own value.
    EXPECT_EQ(BuildingSkins::Noise(3.0f, 2.0f, 4, 5), BuildingSkins::Hash(3, 2));
    // The periods are 4 and 5: -0.75 + 4 = 3.25 and 1.5 - 5 = -3.5.
    EXPECT_EQ(BuildingSkins::Noise(-0.75f, 1.5f, 4, 5), BuildingSkins::Noise(3.25f, -3.5f, 4, 5));
}

TEST(SurfaceBaker, PacksAndClampsTheChannels) {
    const SurfacePixels maps = BakePixels(
        4,
        [](float, float) {
            return Texel{{0.5f, 2.0f, -1.0f}, 7.0f, 1.2f, -0.1f, 0.5f};
        },
        3.0f);
    // Albedo is rounded, so 0.5 gives 128, while the normal and the mask cut 127.5 down to 127.
    EXPECT_EQ(maps.Albedo[5], Color32(128, 255, 0, 255));
    // The height is the same everywhere, so there is no slope and the normal points straight out.
    EXPECT_EQ(maps.Normal[5], Color32(127, 127, 255, 255));
    EXPECT_EQ(maps.Mask[5], Color32(127, 255, 0, 0));
}

TEST(SurfaceBaker, ThreadsBakeWhatOneThreadWould) {
    constexpr int Size = 64;
    const SurfacePixels maps = BakePixels(Size, GradeTexels::ScrapOuter, 1.0f);
    for (int i = 0; i < Size * Size; ++i) {
        const int column = i % Size, row = i / Size;
        // Texels are sampled at their centres: number 65 is column 1, row 1, at 1.5 / 64 both
        // ways.
        const Color expected = GradeTexels::ScrapOuter((column + 0.5f) / Size, (row + 0.5f) / Size).Albedo;
        ASSERT_EQ(maps.Albedo[i].R, RoundToInt(Clamp01(expected.R) * 255.0f)) << i;
    }
}

// The maps' blocks are made on the worker pool after the bake returns: sending them before would hold the caller.
TEST(SurfaceBaker, MapsReadAsPackingUntilTheirBlocksAreMade) {
    constexpr int MoreThanTheWorkers = 64;
    std::atomic<bool> released = false;
    std::vector<Job> holding;
    // There must be more jobs than workers, or a free worker could make blocks before the check.
    for (int i = 0; i < MoreThanTheWorkers; ++i) holding.emplace_back([&released] { released.wait(false); });

    const SurfaceMaps maps = BuildingSkins::Bake(16, GradeTexels::ScrapOuter, 1.0f);
    ASSERT_TRUE(maps.Normal->IsCompressed());
    EXPECT_TRUE(maps.Compressing()) << "the pool is held, so no block can have been made";

    // Set before the notification, because a woken job looks at the value again and sleeps on if
    // it is unchanged.
    released = true;
    released.notify_all();
    for (const Job& job : holding) job.Wait();
    for (const TexturePtr& map : {maps.Albedo, maps.Normal, maps.Mask}) map->FinishCompressing();
    EXPECT_FALSE(maps.Compressing());
}

TEST(Ornaments, RivetsAreRoundAndKeepToThePanelsEdges) {
    const auto height = [](float x, float y) {
        return Ornaments::PanelPoint{{x, y}, {1.0f, 1.0f}}.EdgeRivets({0.1f, 0.2f, 0.01f});
    };
    EXPECT_NEAR(height(0.3f, 0.1f), 1.0f, 0.001f);
    EXPECT_NEAR(height(0.295f, 0.1f), height(0.305f, 0.1f), 0.001f);
    // 0.02 from the rivet's centre, beyond its radius of 0.01.
    EXPECT_EQ(height(0.28f, 0.1f), 0.0f);
    // In step with the rivets both ways, but away from the edges.
    EXPECT_EQ(height(0.3f, 0.3f), 0.0f);
    EXPECT_NEAR(height(0.9f, 0.5f), 1.0f, 0.001f);
}

}  // namespace
}  // namespace OstrelKethra::Client
