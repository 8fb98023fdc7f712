// The tiling surfaces baked one after another, for a world that is shown already, come out as those baked together,
// each packed into its blocks before the next is begun.
#include <gtest/gtest.h>

#include <array>

#include "content/world/surfaces/Surfaces.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

std::array<const SurfaceMaps*, 14> AllOf(const Surfaces& surfaces) {
    return {&surfaces.Bark,       &surfaces.Planks,   &surfaces.Timber,  &surfaces.Wicker, &surfaces.Rock,
            &surfaces.Masonry,    &surfaces.Concrete, &surfaces.Asphalt, &surfaces.Metal,  &surfaces.RustySheet,
            &surfaces.Corrugated, &surfaces.Tread,    &surfaces.Cloth,   &surfaces.Canvas};
}

TEST(Surfaces, BakedOneAfterAnotherTheyComeOutAsBakedTogetherAndPacked) {
    constexpr int LevelsSkipped = 2;  // Sides of 128, for a quick bake.
    const Surfaces together = Surfaces::BakeAll(LevelsSkipped);
    const Surfaces each = Surfaces::BakeEach(LevelsSkipped);
    for (std::size_t index = 0; index < AllOf(each).size(); ++index) {
        const SurfaceMaps& baked = *AllOf(each)[index];
        const SurfaceMaps& expected = *AllOf(together)[index];
        for (const auto& [map, like] : {std::pair{baked.Albedo, expected.Albedo}, {baked.Normal, expected.Normal}}) {
            ASSERT_NE(map, nullptr) << index;
            EXPECT_EQ(map->Name, like->Name);
            EXPECT_EQ(map->Width(), like->Width()) << map->Name;
            EXPECT_EQ(map->Compression(), like->Compression()) << map->Name;
            EXPECT_FALSE(map->Compressing()) << map->Name << " is packed before the next surface is begun";
        }
        EXPECT_EQ(baked.Metres, expected.Metres);
    }
}

}  // namespace
}  // namespace OstrelKethra::Client::WorldArt
