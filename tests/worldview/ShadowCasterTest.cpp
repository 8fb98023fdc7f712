/*
 * Builds small groups of cubes and checks how their shadows are merged into a single shadow-only
 * mesh. AddShadowCaster handles a whole group in one call, while ShadowGathering takes renderers
 * one by one and makes the caster when finished. ShadowShape reduces a mesh to what a shadow
 * needs, and serves here as the measure for the gathered result. Merging also changes the sources:
 * a renderer whose shadow was taken over stops casting its own.
 */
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
    // A separate material from stone, to show that plain surfaces are merged across materials.
    const MaterialPtr wood = Material::Create("OstrelLit");
    const MaterialPtr fence = Material::Create("OstrelLit");
    // With alpha clipping the shape of the shadow depends on the material's cut-outs, which a
    // merged mesh without texture coordinates cannot show.
    fence->SetFloat("_AlphaClip", 1.0f);
    ASSERT_TRUE(stone->CastsShadows());
    MeshRenderer* const group[] = {Cube(stone, {0, 0, 0}), Cube(wood, {4, 0, 0}), Cube(fence, {8, 0, 0})};

    const MeshRenderer* caster = AddShadowCaster("Shadow", Root, group);
    ASSERT_NE(caster, nullptr);
    EXPECT_EQ(caster->Shadows, ShadowMode::ShadowsOnly);
    EXPECT_EQ(caster->GetMesh()->TriangleCount(), 2 * Primitives::Cube()->TriangleCount());
    // The second cube is centred at 4 and reaches half a unit further, to 4.5. Had the fence been
    // merged too, this would be 8.5.
    EXPECT_FLOAT_EQ(caster->GetMesh()->Data().ComputeBounds().Max().X, 4.5f);
    // Left on, these would cast a second time beside the merged caster.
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
    // Merging points renumbers them, so the corners are compared by position and not by index. The
    // order of triangles and corners must stay the same.
    for (std::size_t corner = 0; corner < before.size(); ++corner)
        EXPECT_EQ(shape.Positions[after[corner]], cube.Positions[before[corner]]) << corner;
}

// Gathered one renderer at a time, a caster keeps every point once across the renderers, in the place that it has
// when all of their meshes are combined at once, mirrored parts rewound.
TEST_F(ShadowCasterTest, ACasterGatheredARendererAtATimeIsTheOneOfAllCombinedAtOnce) {
    const MaterialPtr stone = Material::Create("OstrelLit");
    MeshRenderer* const group[] = {Cube(stone, {0, 0, 0}), Cube(stone, {1, 0, 0}), Cube(stone, {0, 1, 0})};
    // A negative scale on one axis turns the triangles inside out, so their winding has to be
    // reversed. The cube is symmetric, so its corners stay in the same places.
    group[2]->GetNode()->SetLocalScale({-1, 1, 1});
    std::vector<CombinePart> parts;
    for (const MeshRenderer* cube : group)
        parts.push_back({&cube->GetMesh()->Data(), 0, cube->GetNode()->LocalToWorld()});
    // The reference result: all meshes are combined first, and repeated points are removed in one
    // go.
    const MeshData expected = ShadowShape(CombineMeshes(parts));

    ShadowGathering gathering(Root);
    for (MeshRenderer* cube : group) gathering.Take(*cube);
    const MeshRenderer* caster = gathering.Finish("Shadow");
    ASSERT_NE(caster, nullptr);
    const MeshData& shape = caster->GetMesh()->Data();
    // The first cube brings 8 corners; the second and the third each share a face of 4 with it and
    // add 4 more: 8 + 4 + 4 = 16.
    EXPECT_EQ(shape.VertexCount(), 16);  // The corners that the cubes share, once.
    // Compared in order, so the points must also be numbered alike; the triangle indices below
    // rely on that.
    EXPECT_EQ(std::vector<Vector3>(shape.Positions.Values()), std::vector<Vector3>(expected.Positions.Values()));
    EXPECT_EQ(shape.Triangles(), expected.Triangles());
}

TEST_F(ShadowCasterTest, NothingThatCastsGivesNoCaster) {
    MeshRenderer* const group[] = {Cube(Material::Create("OstrelLit"), {})};
    group[0]->Shadows = ShadowMode::Off;
    // Null is an ordinary answer here, so callers must check before using the caster.
    EXPECT_EQ(AddShadowCaster("Shadow", Root, group), nullptr);
}

TEST_F(ShadowCasterTest, WithoutShadowsEachSurfaceKeepsItsOwnForWhenTheyAreSwitchedOn) {
    MeshRenderer* const group[] = {Cube(Material::Create("OstrelLit"), {}),
                                   Cube(Material::Create("OstrelLit"), {4, 0, 0})};
    // The settings are shared by the whole process, so the old distance is kept and put back right
    // after the call, ahead of the checks.
    const float shadowDistance = std::exchange(QualitySettings::Current().ShadowDistance, 0.0f);
    const MeshRenderer* caster = AddShadowCaster("Shadow", Root, group);
    QualitySettings::Current().ShadowDistance = shadowDistance;

    EXPECT_EQ(caster, nullptr);
    // Since no caster was made, turning these off would leave the cubes without shadows once the
    // distance is raised again.
    EXPECT_EQ(group[0]->Shadows, ShadowMode::On);
    EXPECT_EQ(group[1]->Shadows, ShadowMode::On);
}

}  // namespace
}  // namespace OstrelKethra::Client
