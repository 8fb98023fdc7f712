#include "worldview/landscape/TerrainMaterials.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/world/WorldContent.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/system/Device.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

// Photographing opens the process's graphics context, which writes the processor rasteriser's name into the device
// info; every later view in the process would then choose the low tier. The info is put back as it was.
class TerrainMaterialsTest : public SceneTest {
protected:
    ~TerrainMaterialsTest() override { Device::Info() = _device; }

private:
    DeviceInfo _device = Device::Info();
};

// A rolling patch of ground whose every vertex holds `shares` (forest, sand, rock, dirt) and `damp`, but one
// vertex in the middle, which holds `odd` and `oddDamp`.
MeshData Patch(Color shares, float damp, Color odd = {}, float oddDamp = 0) {
    constexpr int Side = 9;
    MeshData data;
    for (int z = 0; z < Side; ++z) {
        for (int x = 0; x < Side; ++x) {
            const bool middle = x == Side / 2 && z == Side / 2;
            data.Positions.push_back({x - 4.0f, 0.4f * std::sin(0.9f * x) * std::cos(0.7f * z), z - 4.0f});
            data.Normals.push_back(Vector3::Up);
            data.Colors.push_back(middle ? odd : shares);
            data.Uv0.push_back({middle ? oddDamp : damp, 0.5f});
        }
    }
    std::vector<int> indices;
    for (int z = 0; z + 1 < Side; ++z) {
        for (int x = 0; x + 1 < Side; ++x) {
            const int corner = z * Side + x;
            indices.insert(indices.end(),
                           {corner, corner + Side + 1, corner + 1, corner, corner + Side, corner + Side + 1});
        }
    }
    data.SubMeshes.push_back({indices});
    return data;
}

TEST_F(TerrainMaterialsTest, OnlyChunksWithoutRockAtAnyVertexLeaveItOut) {
    const MaterialPtr full = Material::Create("OstrelTerrain");
    TerrainMaterials materials(full);
    const Color dirt{0, 0, 0, 0.6f}, everything{0.2f, 0.2f, 0.2f, 0.2f};
    const MaterialPtr& rockless = materials.For(Patch(dirt, 0));
    ASSERT_NE(rockless, full);
    EXPECT_TRUE(rockless->IsKeywordEnabled("NO_ROCK"));
    EXPECT_FALSE(full->IsKeywordEnabled("NO_ROCK"));
    EXPECT_EQ(materials.For(Patch({0.4f, 0.3f, 0, 0.3f}, 0.5f)), rockless);
    EXPECT_EQ(materials.For(Patch(dirt, 0, {0, 0, 0.01f, 0.6f})), full);
    EXPECT_EQ(materials.For(Patch(everything, 0)), full);
}

// Leaving out what has no share anywhere changes no pixel: ground of grass, forest floor, sand and dirt drawn with the
// full material and with the copy that does not read the rock.
TEST_F(TerrainMaterialsTest, GroundWithoutRockLooksTheSameWithoutReadingIt) {
    RegisterWorldContent();
    const MaterialPtr& full = ArtLibrary::Instance()->Terrain;
    ASSERT_NE(full, nullptr);
    TerrainMaterials materials(full);
    const MeshPtr ground = Mesh::Create("ground", Patch({0.2f, 0.1f, 0, 0.3f}, 0.1f, {0.6f, 0, 0, 0.4f}, 0));
    const MaterialPtr& rockless = materials.For(ground->Data());
    ASSERT_NE(rockless, full);
    const PhotoOptions options{.Width = 160, .Height = 120, .Pitch = 35.0f};
    const Picture before = Photograph(ground, {full}, options), after = Photograph(ground, {rockless}, options);
    EXPECT_GT(before.Coverage(), 0.3f);
    ASSERT_EQ(before.Pixels.size(), after.Pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < before.Pixels.size(); ++i) differing += before.Pixels[i] != after.Pixels[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace OstrelKethra::Client
