// The geometry under the node view: the trees that are built in code, the rocks' true surface and the ruins' pieces.

#include <gtest/gtest.h>

#include "meshes/art/ArtLibrary.h"
#include "meshes/builders/MeshBuilder.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "shared/world/ruins/Ruin.h"
#include "support/MeshChecks.h"
#include "support/SceneTest.h"
#include "worldview/nodes/EconomyView.h"
#include "worldview/nodes/rocks/RockSurface.h"
#include "worldview/nodes/trees/TreeKit.h"
#include "worldview/nodes/trees/TreeMeshes.h"

namespace OstrelKethra::Client {
namespace {

using NodeShapesTest = Testing::SceneTest;
using Testing::Near;

TEST_F(NodeShapesTest, BirchesKeepToTheirTriangleBudgets) {
    // Triangle counts indexed by level. The last level costs 64 triangles for both trees, so there
    // neither the variant nor the height adds any.
    const int smallest[] = {496, 178, 64}, tallest[] = {656, 214, 64};
    for (int lod = 0; lod < TreeMeshes::BirchLevels; ++lod) {
        const MeshPtr birch = TreeMeshes::Birch(0, 8.5f, lod);
        EXPECT_EQ(birch->TriangleCount(), smallest[lod]);
        EXPECT_EQ(TreeMeshes::Birch(3, 13.3f, lod)->TriangleCount(), tallest[lod]);
        EXPECT_TRUE(Testing::SolidsFaceOutwards(birch->Data()));
    }
}

TEST_F(NodeShapesTest, AConiferIsFittedOnceWithASleeveOnItsNearLevels) {
    const MaterialPtr lit = Material::Create("OstrelLit");
    Node* model = Node::Create("Fir");
    std::vector<LodLevel> levels;
    for (const float height : {0.3f, 0.1f, 0.01f})
        levels.push_back({height, {MeshRenderer::Create("Level", model, Primitives::Cube(), lit)}});
    model->AddComponent<LodGroup>(levels);
    // The bounds are a centre and a size: centred at 2.4 and 4.8 high, the model stands on its own
    // origin.
    const ModelEntry fir{.Template = model, .Bounds = {{0, 2.4f, 0}, {2, 4.8f, 2}}};

    TreeKit kit(Node::Create("World"), ArtLibrary{}, lit);
    const TreeKit::FittedConifer& fitted = kit.Conifer(fir);
    // Comparing addresses shows that the second call returns the stored fit and does not add a
    // second sleeve to the levels.
    EXPECT_EQ(&kit.Conifer(fir), &fitted);
    EXPECT_FLOAT_EQ(fitted.Scale, 2);
    const std::vector<LodLevel>& sleeved = fitted.Entry.Template->GetComponent<LodGroup>()->Levels();
    // Each level began with one renderer, so a count of two means a sleeve was added, and the
    // coarsest level has none.
    EXPECT_EQ(sleeved[1].Renderers.size(), 2u);
    EXPECT_EQ(sleeved[2].Renderers.size(), 1u);
    // The sleeve's mesh is in the model's units. At scale 2 its lower end lies at -0.175 there,
    // which is 0.35 m below the ground in the world.
    EXPECT_NEAR(sleeved[0].Renderers.back()->GetMesh()->LocalBounds().Min().Y * fitted.Scale, -0.35f, 1e-4f);
    // Variants wrap round in fours, below zero too, where a plain remainder would give -1.
    EXPECT_EQ(&kit.Entry(-1), &kit.Entry(3));
}

TEST_F(NodeShapesTest, AFlatRockIsStretchedOnlySoFar) {
    const ModelFit fit = RockFit::Fit({.Bounds = {{0, 1, 0}, {5, 0.5f, 3}}});
    EXPECT_TRUE(Near(fit.Scale, {0.5f, 0.8f, 0.5f}));
    // The rock's underside is at 1 - 0.25 = 0.75, or 0.6 once scaled by 0.8. An offset of -0.75
    // therefore leaves it 0.15 m under the ground.
    EXPECT_TRUE(Near(fit.Offset, {0, -0.15f - 0.75f * 0.8f, 0}));
}

TEST_F(NodeShapesTest, RaysFindTheNearestFaceOfScaledMeshesInWorldMetres) {
    Node* rock = Node::Create("Rock");
    // Three cubes about one centre, with faces at x = 0.5, 2 and 1. The widest is in the middle of
    // the list, so taking the first or last hit would fail.
    for (const float size : {1.0f, 4.0f, 2.0f})
        MeshRenderer::Create("Part", rock, Primitives::Cube(), MaterialPtr{})->GetNode()->SetLocalScale({size, 1, 1});
    // This one's face at x = 4.5 would stop the ray first if Lod0 did not leave it out.
    MeshRenderer::Create("Rock_LOD1", rock, Primitives::Cube(), MaterialPtr{})->GetNode()->SetLocalScale(9);
    const auto meshes = RockSurface::Lod0(*rock);

    // The direction is two units long, but the reach is in metres: the face at x = 2 is 3 m away,
    // so 3.1 finds it and 2.9 below does not.
    const auto outside = RockSurface::Raycast(meshes, {5, 0.1f, 0.2f}, {-2, 0, 0}, 3.1f);
    ASSERT_TRUE(outside);
    EXPECT_TRUE(Near(outside->Point, {2, 0.1f, 0.2f}));
    EXPECT_TRUE(Near(outside->Normal, Vector3::Right));
    EXPECT_FALSE(RockSurface::Raycast(meshes, {5, 0.1f, 0.2f}, Vector3::Left, 2.9f));
    // From inside the widest cube the ray meets the same face from behind, and the normal is
    // turned against the ray.
    EXPECT_TRUE(
        Near(RockSurface::Raycast(meshes, {1.5f, 0.1f, 0.2f}, Vector3::Right, 1).value().Normal, Vector3::Left));
    EXPECT_TRUE(Near(RockSurface::Snap(meshes, {0, 9, 0}, {}).Point, {0, 9, 0}));
}

TEST_F(NodeShapesTest, SandbagsAreStaggeredAndClippedToTheirWall) {
    constexpr int TrianglesPerBag = 24;
    // A one metre wall takes rows of two, three and two bags, the middle row being shifted. A wall
    // of 0.1 m has room for none.
    for (const auto& [length, bags] : {std::pair{1.0f, 2 + 3 + 2}, std::pair{0.1f, 0}}) {
        MeshBuilder builder;
        EconomyView::AddPiece(builder, {.SX = 0.05f, .SY = 0.5f, .SZ = length, .Mat = PropMat::Sandbag}, 1);
        EXPECT_EQ(builder.Data().TriangleCount(), bags * TrianglesPerBag);
        EXPECT_LE(builder.Data().ComputeBounds().Size().Z, length);
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
