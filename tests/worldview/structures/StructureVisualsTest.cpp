#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "shared/world/building/DoorLocks.h"
#include "worldview/WorldViewFixture.h"
#include "worldview/structures/StructureBatcher.h"

namespace OstrelKethra::Client {
namespace {

using enum StructureKind;

class StructureVisualsTest : public WorldViewFixture {
protected:
    int Batches() const { return View->GetNode()->Find("Merged structures")->ChildCount(); }
    // Merged meshes that draw more than one chunk.
    int JoinedBatches() const {
        int joined = 0;
        const Node& batches = *View->GetNode()->Find("Merged structures");
        for (int i = 0; i < batches.ChildCount(); ++i) {
            joined += batches.Child(i)->GetComponent<Renderer>()->GetMesh()->SubMeshCount() > 1;
        }
        return joined;
    }
    bool PlasterInFront(int wall) const { return Body(wall).GetMaterial(0)->Name == "Stone plaster"; }
};

TEST_F(StructureVisualsTest, FourPiecesMergeAfterThreeSecondsAndAnUpgradeSplitsThem) {
    const int first = Add(Foundation, {0, 0});
    Add(Foundation, {1, 0});
    Add(Wall, {0, 0});
    Add(Door, {1, 0});
    Run(4.0f);
    EXPECT_EQ(Batches(), 0);

    const int wall = Add(Wall, {0, 1});
    Run(2.9f);
    EXPECT_EQ(Batches(), 0);
    Run(0.2f);
    EXPECT_GT(Batches(), 0);
    EXPECT_FALSE(Body(first).Enabled());
    EXPECT_TRUE(StructureBatcher::Merged(Body(first)));

    Change(wall, [](auto& update) { update.Grade = BuildGrade::Stone; });
    EXPECT_TRUE(Body(first).Enabled());
    EXPECT_TRUE(Body(wall).Enabled());
    EXPECT_FALSE(StructureBatcher::Merged(Body(first)));
    Run(FrameSeconds);
    EXPECT_EQ(Batches(), 0);

    Run(3.1f);
    Add(Foundation, {-1, 0});  // In the chunk next door, where it changes none of these pieces.
    Run(FrameSeconds);
    EXPECT_FALSE(Body(first).Enabled());
}

TEST_F(StructureVisualsTest, AChangeNextDoorSplitsAMergedChunkWhosePiecesItChanges) {
    std::vector<int> roofs;
    for (int x = 0; x < 4; ++x) roofs.push_back(Add(Roof, {x, 0}, BuildGrade::Wood, 0, 1));
    Run(3.1f);
    ASSERT_FALSE(Body(roofs.back()).Enabled());

    const int beyond = Add(Roof, {4, 0}, BuildGrade::Wood, 0, 1);  // Joins the last roof of the merged chunk.
    Run(FrameSeconds);
    EXPECT_TRUE(Body(roofs.front()).Enabled());
    Run(3.1f);
    EXPECT_FALSE(Body(roofs.front()).Enabled());
    Remove(beyond);
    Run(FrameSeconds);
    EXPECT_TRUE(Body(roofs.front()).Enabled());
}

// Two chunks of one region: each merges, then the region joins their meshes, then a change in one leaves a gap in them.
TEST_F(StructureVisualsTest, AMergedBaseLooksTheSame) {
    int changed = 0;
    for (const int x : {2, 3, 4, 5}) {
        Add(Foundation, {x, 0}, BuildGrade::Stone);
        changed = Add(Wall, {x, 0}, x % 2 == 0 ? BuildGrade::Wood : BuildGrade::Metal);
    }
    LookFrom({12.0f, DeckY + 2.0f, -7.0f}, {12.0f, DeckY + 1.5f, 0.0f});
    Run(2.5f);
    const Testing::Picture apart = Testing::CaptureScreen(160, 160);
    Run(1.0f);
    ASSERT_TRUE(RunUntil([&] { return JoinedBatches() > 0; }));
    const Testing::Picture joined = Testing::CaptureScreen(160, 160);
    Change(changed, [](auto&) {});
    Run(FrameSeconds);
    EXPECT_TRUE(Body(changed).Enabled());
    const Testing::Picture gap = Testing::CaptureScreen(160, 160);

    for (const Testing::Picture* picture : {&joined, &gap}) {
        int differing = 0;
        for (int y = 50; y < 100; ++y) {  // The walls and the decks, without the swaying grass and the drifting clouds.
            for (int x = 0; x < 160; ++x) differing += (apart.At(x, y) - picture->At(x, y)).Rgb().Length() > 0.05f;
        }
        EXPECT_LT(differing, 50);
    }
}

// What a region and its chunks drew before a change is freed once they are merged and joined again; a mesh that the
// pool never got to free would stay for as long as the world.
TEST_F(StructureVisualsTest, TheMeshesThatAMergedBaseLetsGoAreFreed) {
    int changed = 0;
    for (const int x : {2, 3, 4, 5}) {
        Add(Foundation, {x, 0}, BuildGrade::Stone);
        changed = Add(Wall, {x, 0}, BuildGrade::Wood);
    }
    Run(3.1f);
    ASSERT_TRUE(RunUntil([&] { return JoinedBatches() > 0; }));
    std::vector<std::weak_ptr<Mesh>> before;
    const Node& batches = *View->GetNode()->Find("Merged structures");
    for (int i = 0; i < batches.ChildCount(); ++i)
        before.push_back(batches.Child(i)->GetComponent<Renderer>()->GetMesh());

    Change(changed, [](auto& update) { update.Grade = BuildGrade::Stone; });
    Run(3.1f);
    ASSERT_TRUE(RunUntil([&] { return JoinedBatches() > 0 && !Body(changed).Enabled(); }));
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(before, &std::weak_ptr<Mesh>::expired); }));
}

// Too few to merge on their own, pieces beside a merged chunk are merged all the same and drawn by their region's
// joined meshes; as few in a region of their own still draw themselves.
TEST_F(StructureVisualsTest, AFewPiecesBesideABaseJoinItsMeshes) {
    for (int x = 0; x < 4; ++x) Add(Foundation, {x, 0});
    const int beside = Add(Foundation, {4, 0});
    const int apart = Add(Foundation, {-2, 0});
    Run(3.1f);
    ASSERT_TRUE(RunUntil([&] { return JoinedBatches() > 0; }));
    EXPECT_FALSE(Body(beside).Enabled());
    EXPECT_TRUE(StructureBatcher::Merged(Body(beside)));
    EXPECT_TRUE(Body(apart).Enabled());
}

// Settled is what a measurement waits for: every chunk merged and joined as it will stay, a lone one in a region of
// its own too, and a change unsettles it at once.
TEST_F(StructureVisualsTest, TheWorldSettlesOnceEveryChunkIsMergedAndJoined) {
    int wall = 0;
    for (int x = 2; x < 6; ++x) {
        Add(Foundation, {x, 0});
        wall = Add(Wall, {x, 0});
    }
    for (int x = 40; x < 44; ++x) Add(Foundation, {x, 0});  // Alone in its region.
    Run(2.9f);
    EXPECT_FALSE(View->Settled());
    ASSERT_TRUE(RunUntil([&] { return View->Settled(); }));
    EXPECT_GT(JoinedBatches(), 0);
    EXPECT_FALSE(Body(wall).Enabled());

    Change(wall, [](auto& update) { update.Grade = BuildGrade::Stone; });
    EXPECT_FALSE(View->Settled());
    Run(2.9f);
    EXPECT_FALSE(View->Settled());
    EXPECT_TRUE(RunUntil([&] { return View->Settled(); }));
    EXPECT_FALSE(Body(wall).Enabled());
}

// The grass keeps clear of floors; a sack that goes beside them changes nothing that it keeps. What its frame allocates
// is the sack's own going, whatever the size of the base (7 KB here and 300 KB beside a base of 2,000 pieces, when the
// grass was given every floor's footprint again).
TEST_F(StructureVisualsTest, ASackGoneBesideABaseCostsTheGrassNothing) {
    for (int x = 0; x < 8; ++x) Add(Foundation, {x, 0});
    Run(1.0f);
    const int sack = Add(ItemSack, {0, 3});
    Run(1.0f);
    Remove(sack);
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    Run(FrameSeconds);
    EXPECT_LT(MemoryStats::BytesAllocatedByThisThread() - before, 1024);
}

// Sacks and bags, which the server adds within sight at any moment of play, take their records, solids, entries, nodes,
// renderers and pops from room made with the world, again and again as they come and go. What is left are the short
// lists that their solids and materials are handed over in (1.5 KB in the frame a sack arrived in before).
TEST_F(StructureVisualsTest, ASackAddedInSightAllocatesAlmostNothing) {
    for (int x = 0; x < 4; ++x) Add(Foundation, {x, 0});
    LookFrom({4.0f, DeckY + 2.0f, -8.0f}, {4.0f, DeckY, 3.0f});
    ASSERT_TRUE(RunUntil([&] { return View->Settled(); }));
    for (const StructureKind kind : {ItemSack, LootBag, ItemSack}) {
        ToClient::StructureRecord record = Record(kind, {1, 1});
        record.Id = 100 + static_cast<int>(kind);
        record.Hp = 100.0f;
        const PacketBytes arrival = BytesOf(ToClient::StructureAdd{record});
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        Server.Client.OnReceive(arrival);
        Run(FrameSeconds);
        const std::int64_t allocated = MemoryStats::BytesAllocatedByThisThread() - before;
        EXPECT_LE(allocated, 256) << NameOf(kind);
        ASSERT_NE(View->StructureObject(record.Id), nullptr);
        Remove(record.Id);
        Run(0.5f);
    }
}

TEST_F(StructureVisualsTest, WallsTurnTheirInnerFaceToTheBase) {
    const int south = Add(Wall, {0, 0}, BuildGrade::Stone);
    const int north = Add(Wall, {0, 1}, BuildGrade::Stone);
    EXPECT_FALSE(PlasterInFront(south));

    const int deck = Add(Foundation, {0, 0});
    Run(FrameSeconds);
    EXPECT_TRUE(PlasterInFront(south));
    EXPECT_FALSE(PlasterInFront(north));

    // With no deck beside them, both follow the rest of the base.
    Remove(deck);
    Add(Foundation, {0, 4});
    Run(FrameSeconds);
    EXPECT_TRUE(PlasterInFront(south));
    EXPECT_TRUE(PlasterInFront(north));
}

TEST_F(StructureVisualsTest, RoofsJoinAndPartAgain) {
    const int roof = Add(Roof, {0, 0}, BuildGrade::Wood, 0, 1);
    const MeshPtr alone = Body(roof).GetMesh();
    const int neighbour = Add(Roof, {1, 0}, BuildGrade::Wood, 0, 1);
    Run(FrameSeconds);
    EXPECT_NE(Body(roof).GetMesh(), alone);
    Remove(neighbour);
    Run(FrameSeconds);
    EXPECT_EQ(Body(roof).GetMesh(), alone);
}

TEST_F(StructureVisualsTest, DoorsSwingAboutTheirHingeAndKeepOneLockLight) {
    const Vector3 hinge{0.64f, 0.0f, -0.06f};
    const int door = Add(Door, {0, 0});
    const int garage = Add(GarageDoor, {1, 0});
    const Vector3 hingeAt = Object(door).TransformPoint(hinge);
    SetOpen(door, true);
    SetOpen(garage, true);
    Run(0.15f);
    EXPECT_NEAR(Object(door).Forward().Yaw(), -45.0f, 0.1f);
    EXPECT_LT(Vector3::Distance(Object(door).TransformPoint(hinge), hingeAt), 0.001f);
    const Node& curtain = *Object(garage).Find("Models/Curtain");
    EXPECT_NEAR(curtain.LocalPosition().Y, 1.25f, 0.01f);

    Change(door, [](auto& update) {
        update.Kind = MetalDoor;
        update.Lock = DoorLocks::HasCode;
    });
    Run(0.2f);
    EXPECT_NEAR(Object(door).Forward().Yaw(), -90.0f, 0.1f);
    EXPECT_FALSE(curtain.GetComponent<Renderer>()->Enabled());
    ASSERT_EQ(Object(door).ChildCount(), 1);
    EXPECT_EQ(Object(door).Find("LockLight")->GetComponent<Renderer>()->GetMaterial()->GetColor("_BaseColor").R, 1.0f);
}

TEST_F(StructureVisualsTest, ARepeatedAddReplacesTheOldVisualAndRemovalLeavesRubble) {
    const int id = Add(Furnace, {0, 0});
    SetOpen(id, true);
    EXPECT_TRUE(Object(id).Find("Fire")->ActiveSelf());
    Add({.Id = id, .Kind = Wall, .Pos{1.5f, DeckY, 0.0f}});
    Run(0.1f);
    EXPECT_EQ(CountActive("Furnace"), 0);
    EXPECT_EQ(CountActive("Wall"), 1);

    Remove(id);
    Remove(id);
    Run(FrameSeconds);
    EXPECT_EQ(View->StructureObject(id), nullptr);
    EXPECT_EQ(CountActive("Wall"), 0);
    EXPECT_EQ(CountActive("Debris"), 10);
}

TEST_F(StructureVisualsTest, TheSmelterBurstsOnce) {
    const int id = Add({.Kind = Smelter, .Pos{0.0f, DeckY, 6.0f}, .Open = true, .Lock = 99});
    Change(id, [](auto& update) {
        update.Open = false;
        update.Lock = 100;
    });
    Run(FrameSeconds);
    EXPECT_FLOAT_EQ(Object(id).GetComponentInChildren<Light>()->Intensity, 6.0f);
    Run(1.3f);
    EXPECT_EQ(Object(id).GetComponentInChildren<Light>()->Intensity, 0.0f);
    EXPECT_EQ(CountActive("Puff"), 16);
}

TEST_F(StructureVisualsTest, ABumpedSackGlidesSquashesAndComesToRest) {
    const int id = Add(ItemSack, {0, 0});
    Run(0.5f);
    const Vector3 target = Object(id).Position() + Vector3::Right;
    Server.Say(ToClient::SackMove{id, ToVec3(target), 3});
    Run(0.05f);
    const Vector3 scale = Object(id).LocalScale();
    EXPECT_LT(scale.Y, 0.9f);
    EXPECT_NEAR(scale.X * scale.Y * scale.Z, 1.0f, 0.001f);
    EXPECT_NEAR(Vector3::Distance(Object(id).Position(), target), 0.45f, 0.02f);
    Run(2.0f);
    EXPECT_EQ(Object(id).Position(), target);
    EXPECT_EQ(Object(id).LocalScale(), Vector3::One);
}

TEST_F(StructureVisualsTest, EveryKindIsDrawnWithAllItsMaterials) {
    int column = 0;
    for (const StructureKind kind : EnumValues<StructureKind>()) {
        if (kind == None || kind == WreckTrunkBox || kind == WreckCabinBox || kind == WreckStash) continue;
        int drawn = 0;
        Object(Add(kind, {column++, 0}, BuildGrade::Steel)).ForEachComponent<Renderer>([&](const Renderer& renderer) {
            if (!renderer.Enabled()) return;
            ++drawn;
            for (const MaterialPtr& material : renderer.Materials()) EXPECT_TRUE(material) << NameOf(kind);
        });
        EXPECT_GT(drawn, 0) << NameOf(kind);
    }
}

TEST(StructureBatcherTest, ChunksAreFourCellsWideOnBothSidesOfZero) {
    constexpr std::pair<int, int> CellAndChunk[] = {{-5, -2}, {-4, -1}, {-1, -1}, {0, 0}, {3, 0}, {4, 1}};
    for (const auto& [cell, chunk] : CellAndChunk) EXPECT_EQ(StructureBatcher::ChunkOf(cell), chunk) << cell;
}

}  // namespace
}  // namespace OstrelKethra::Client
