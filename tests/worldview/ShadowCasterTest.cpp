#include "worldview/ShadowCaster.h"

#include <utility>

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

class ShadowCasterTest : public Testing::SceneTest {
protected:
    MeshRenderer* Cube(const MaterialPtr& material, Vector3 at) {
        MeshRenderer* cube = MeshRenderer::Create("Cube", Root, Primitives::Cube(), material);
        cube->GetNode()->SetLocalPosition(at);
        return cube;
    }

    Handle<Node> Root = Node::Create("Group");
};

TEST_F(ShadowCasterTest, PlainSurfacesShareOneShadowAndCutOutsKeepTheirOwn) {
    const MaterialPtr stone = Material::Create("OstrelLit");
    const MaterialPtr wood = Material::Create("OstrelLit");
    const MaterialPtr fence = Material::Create("OstrelLit");
    fence->SetFloat("_AlphaClip", 1.0f);
    ASSERT_TRUE(stone->CastsShadows());
    MeshRenderer* const group[] = {Cube(stone, {0, 0, 0}), Cube(wood, {4, 0, 0}), Cube(fence, {8, 0, 0})};

    const MeshRenderer* caster = AddShadowCaster("Shadow", Root, group);
    ASSERT_NE(caster, nullptr);
    EXPECT_EQ(caster->Shadows, ShadowMode::ShadowsOnly);
    EXPECT_EQ(caster->GetMesh()->TriangleCount(), 2 * Primitives::Cube()->TriangleCount());
    EXPECT_FLOAT_EQ(caster->GetMesh()->Data().ComputeBounds().Max().X, 4.5f);
    EXPECT_EQ(group[0]->Shadows, ShadowMode::Off);
    EXPECT_EQ(group[1]->Shadows, ShadowMode::Off);
    EXPECT_EQ(group[2]->Shadows, ShadowMode::On);
}

TEST_F(ShadowCasterTest, AShadowKeepsEachPointOnceAndEveryTriangleWhereItWas) {
    const MeshData cube = Primitives::Cube()->Data();
    const MeshData shape = ShadowShape(cube);

    EXPECT_EQ(shape.VertexCount(), 8);  // The cube's corners, where its faces repeat each three times.
    EXPECT_TRUE(shape.Normals.empty() && shape.Uv0.empty() && shape.Tangents.empty());
    const std::vector<int> before = cube.Triangles(), after = shape.Triangles();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t corner = 0; corner < before.size(); ++corner)
        EXPECT_EQ(shape.Positions[after[corner]], cube.Positions[before[corner]]) << corner;
}

TEST_F(ShadowCasterTest, NothingThatCastsGivesNoCaster) {
    MeshRenderer* const group[] = {Cube(Material::Create("OstrelLit"), {})};
    group[0]->Shadows = ShadowMode::Off;
    EXPECT_EQ(AddShadowCaster("Shadow", Root, group), nullptr);
}

TEST_F(ShadowCasterTest, WithoutShadowsEachSurfaceKeepsItsOwnForWhenTheyAreSwitchedOn) {
    MeshRenderer* const group[] = {Cube(Material::Create("OstrelLit"), {}),
                                   Cube(Material::Create("OstrelLit"), {4, 0, 0})};
    const float shadowDistance = std::exchange(QualitySettings::Current().ShadowDistance, 0.0f);
    const MeshRenderer* caster = AddShadowCaster("Shadow", Root, group);
    QualitySettings::Current().ShadowDistance = shadowDistance;

    EXPECT_EQ(caster, nullptr);
    EXPECT_EQ(group[0]->Shadows, ShadowMode::On);
    EXPECT_EQ(group[1]->Shadows, ShadowMode::On);
}

}  // namespace
}  // namespace OstrelKethra::Client
