#include "worldview/monuments/TableItems.h"

#include <gtest/gtest.h>

#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

constexpr float CullHeight = 0.004f;

class TableItemsTest : public Testing::SceneTest {
protected:
    // An item of two cubes, the second of `second`, standing at `at`.
    Node* Item(Vector3 at, const MaterialPtr& second) {
        Node* item = Node::Create("Item", Hall, at);
        MeshRenderer::Create("Body", item, Primitives::Cube(), Metal);
        MeshRenderer::Create("Grip", item, Primitives::Cube(), second)->GetNode()->SetLocalPosition({0, 1, 0});
        return item;
    }

    // The calls that it took.
    int JoinAll() {
        int calls = 1;
        while (!Items.JoinSome(Hall)) ++calls;
        return calls;
    }

    int Drawn() const {
        return static_cast<int>(
            std::ranges::count_if(Hall->GetComponentsInChildren<Renderer>(),
                                  [](const Renderer* renderer) { return !renderer->ForceRenderingOff; }));
    }

    Handle<Node> Hall = Node::Create("Hall");
    MaterialPtr Metal = Material::Create("OstrelLit");
    MaterialPtr Wood = Material::Create("OstrelLit");
    TableItems Items{CullHeight};
};

TEST_F(TableItemsTest, TheHallsItemsAreDrawnByOneMeshPerMaterialAndOneShadow) {
    Items.Add(*Item({1, 0, 1}, Wood));
    Items.Add(*Item({5, 0, 3}, Metal));
    Items.Add(*Item({90, 0, 1}, Wood));
    EXPECT_GT(JoinAll(), 2);  // A mesh at a time.

    int meshes = 0, casters = 0, cubes = 0;
    for (const Renderer* renderer : Hall->GetComponentsInChildren<Renderer>()) {
        if (renderer->Shadows == ShadowMode::ShadowsOnly) {
            ++casters;
        } else {
            ++meshes;
            cubes += renderer->GetMesh()->TriangleCount() / Primitives::Cube()->TriangleCount();
        }
    }
    EXPECT_EQ(meshes, 2);  // Metal and wood.
    EXPECT_EQ(casters, 1);
    EXPECT_EQ(cubes, 6);
}

TEST_F(TableItemsTest, TheItemsGoOutOfSightOnlyWhereTheLargestWould) {
    Items.Add(*Item({1, 0, 1}, Wood));
    Items.Add(*Item({9, 0, 9}, Wood));
    JoinAll();
    const auto* group = Hall->GetComponentInChildren<LodGroup>();
    ASSERT_NE(group, nullptr);
    const float largest = 2.0f;  // Each item is two cubes high.
    EXPECT_NEAR(group->Levels()[0].ScreenHeight, CullHeight * group->Size / largest, 1e-5f);
}

TEST_F(TableItemsTest, SurfacesThatDependOnWhereTheyStandKeepTheirOwnRenderers) {
    const MaterialPtr swaying = Material::Create("OstrelLit");
    swaying->EnableKeyword("_WIND");
    const MaterialPtr glass = Material::Create("OstrelTransparent");
    for (const MaterialPtr& own : {swaying, glass}) {
        Node* item = Item({1, 0, 1}, own);
        const Renderer* kept = item->Child(1)->GetComponent<Renderer>();
        EXPECT_FALSE(TableItems::Joinable(*kept));
        EXPECT_TRUE(TableItems::Joinable(*item->Child(0)->GetComponent<Renderer>()));
    }
}

// Until the last call the items are drawn as they were and no joined mesh is, so that none is drawn twice or missing.
TEST_F(TableItemsTest, WhileTheHallIsJoinedItsItemsAreDrawnAsTheyWere) {
    Items.Add(*Item({1, 0, 1}, Wood));
    Items.Add(*Item({5, 0, 3}, Metal));
    const int pieces = Drawn();
    ASSERT_EQ(pieces, 4);
    while (!Items.JoinSome(Hall)) EXPECT_EQ(Drawn(), pieces);
    EXPECT_EQ(Drawn(), 3);              // Metal, wood and their shadow.
    EXPECT_TRUE(Items.JoinSome(Hall));  // Nothing more to join.
}

// An item shares its mesh with others of its kind in the world, which may be drawn while the hall is joined and let go
// of the vertices that the join has still to read.
TEST_F(TableItemsTest, AnItemWhoseMeshIsDrawnAndLetGoBeforeTheJoinIsJoinedWhole) {
    const MeshPtr shared = Mesh::Create("Shared", Primitives::Cube()->Data());
    shared->DropCpuCopy();
    Items.Add(*Item({5, 0, 3}, Metal));
    Node* item = Node::Create("Item", Hall, {1, 0, 1});
    MeshRenderer::Create("Body", item, shared, Wood);  // Joined in a later call than the metal.
    Items.Add(*item);
    for (bool joined = false; !joined;) {
        joined = Items.JoinSome(Hall);
        shared->NoteUploaded();  // As the driver does once it has the mesh.
    }
    ASSERT_FALSE(shared->IsReadable());

    int cubes = 0;
    for (const Renderer* renderer : Hall->GetComponentsInChildren<Renderer>()) {
        if (renderer->Shadows != ShadowMode::ShadowsOnly)
            cubes += renderer->GetMesh()->TriangleCount() / Primitives::Cube()->TriangleCount();
    }
    EXPECT_EQ(cubes, 3);
}

// Each joined mesh goes to the GPU before the next is made, its shadow already taken, so that the hall never holds
// more than one joined copy beside the driver's.
TEST_F(TableItemsTest, NoMoreThanOneJoinedMeshHoldsItsVerticesAtATime) {
    const MaterialPtr stone = Material::Create("OstrelLit");
    Items.Add(*Item({1, 0, 1}, Wood));
    Items.Add(*Item({5, 0, 3}, stone));
    Items.Add(*Item({9, 0, 5}, Metal));
    int mostReadable = 0;
    for (bool joined = false; !joined;) {
        joined = Items.JoinSome(Hall);
        int readable = 0;
        for (const Renderer* renderer : Hall->GetComponentsInChildren<Renderer>()) {
            if (renderer->GetNode()->Parent()->Name() != "Table items") continue;
            renderer->GetMesh()->NoteUploaded();  // As the driver does once it has what was sent.
            readable += renderer->GetMesh()->IsReadable() ? 1 : 0;
        }
        mostReadable = Max(mostReadable, readable);
    }
    EXPECT_EQ(mostReadable, 1);

    const Renderer* caster = nullptr;
    for (const Renderer* renderer : Hall->GetComponentsInChildren<Renderer>()) {
        if (renderer->Shadows == ShadowMode::ShadowsOnly) caster = renderer;
    }
    ASSERT_NE(caster, nullptr);
    EXPECT_EQ(caster->GetMesh()->TriangleCount(), 6 * Primitives::Cube()->TriangleCount());
}

}  // namespace
}  // namespace OstrelKethra::Client
