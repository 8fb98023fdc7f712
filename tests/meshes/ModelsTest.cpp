/*
 * Checks the game's ready-made meshes: which way they face, how they are shared, and how their
 * shape follows building grade, ground, sea level and neighbouring roofs. Models hands out meshes
 * by key, so equal requests are compared by pointer and the mesh's name doubles as its key. Parts
 * are told apart by material slot, and most tests count the triangles in a slot or measure its
 * bounds. One sweep gathers the meshes of each family into a set and checks them all for
 * inside-out faces.
 */
#include "meshes/Models.h"

#include <gtest/gtest.h>

#include <set>

#include "meshes/props/AirdropModels.h"
#include "meshes/props/LootModels.h"
#include "meshes/props/WreckModels.h"
#include "platform/render/Mesh.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/FoundationLegs.h"
#include "shared/world/wrecks/Wrecks.h"
#include "support/MeshChecks.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;
using Kind = StructureKind;

constexpr int BoxTriangles = 12;

// Gives the four legs the same foot height. Feet are heights in the world, not below the deck: a
// foot at -1 under a deck at 2 makes a leg 3 long.
FoundationLegs OnLegs(float foot) {
    return {.Foot0 = foot, .Foot1 = foot, .Foot2 = foot, .Foot3 = foot};
}

int Triangles(const MeshPtr& mesh, int slot) {
    return TrianglesInSlot(mesh->Data(), slot);
}

// Covers both ways a foundation can meet the ground, on legs and as a solid block. The deck at 2
// with feet at -2 also brings in the parts under the sea line.
void AddBuildingMeshes(std::set<MeshPtr>& meshes, BuildGrade grade) {
    for (const Kind kind : EnumValues<Kind>()) meshes.insert(Models::Structure(kind, grade));
    for (const FoundationLegs& legs : {OnLegs(-2), FoundationLegs{.Solid = true, .GroundMin = -1}})
        meshes.insert({Models::Foundation(grade, legs, 2), Models::TriFoundation(grade, legs, 2)});
}

// Collects into a set because many requests give the same mesh, and each needs checking once.
std::set<MeshPtr> AllMeshes() {
    using namespace Models;
    std::set<MeshPtr> meshes{Stump(), Rubble(true),   Rubble(false), Blob(),    PlayerBody(),
                             Plate(), CampfireLogs(), Flame(),       Berries(0)};
    for (const BuildGrade grade : EnumValues<BuildGrade>()) AddBuildingMeshes(meshes, grade);
    // Times 17 repeats the four bits in the next four: 5 becomes 85, binary 0101 0101. The
    // triangular roof has three sides and so eight masks, which come round twice.
    for (int mask = 0; mask < 16; ++mask)
        meshes.insert({Roof(BuildGrade::Wood, mask * 17), TriRoof(BuildGrade::Wood, mask % 8)});
    for (const Kind kind : EnumValues<Kind>()) {
        meshes.insert({DoorPart(kind, 0), DoorPart(kind, 1), DoorFixed(kind), Oven(kind, true)});
        if (Loot::IsWorldLoot(kind) || Loot::IsDecor(kind)) meshes.insert(LootModels::Make(kind));
        for (int variant = 0; variant < 4; ++variant) meshes.insert(WreckModels::Mesh(kind, variant << 3));
    }
    for (const NodeKind kind : EnumValues<NodeKind>())
        for (int variant = 0; variant < 3; ++variant) meshes.insert({Models::Node(kind, variant), Chip(kind)});
    for (const ItemId item : EnumValues<ItemId>()) meshes.insert(Held(item));
    for (int part = 0; part < 4; ++part) meshes.insert(PlayerPart(static_cast<BodyPart>(part)));
    for (const auto kind : EnumValues<AirdropModels::Kind>()) meshes.insert(AirdropModels::Placeholder(kind));
    // Some kinds have no such part and give null; a door without separate leaves is one. All of
    // those collapse into a single entry, removed here before the meshes are read.
    meshes.erase(nullptr);
    return meshes;
}

TEST(Models, EveryClosedSolidFacesOutwards) {
    for (const MeshPtr& mesh : AllMeshes()) {
        EXPECT_GT(mesh->TriangleCount(), 0) << mesh->Name;
        EXPECT_TRUE(SolidsFaceOutwards(mesh->Data())) << mesh->Name;
    }
}

TEST(Models, MeshesAreSharedUnderTheirKeys) {
    using namespace Models;
    // Each row holds two requests that must give one mesh, and its key. Tree variant 4 wraps to 1.
    // The wooden foundations have legs of 1.37 and 1.33, and both round to 1.35 in steps of 0.05;
    // their decks at 10 and 5 do not separate them, as their feet are dry.
    const std::tuple<MeshPtr, MeshPtr, std::string> cases[] = {
        {Models::Structure(Kind::Wall, BuildGrade::Stone), Models::Structure(Kind::Wall, BuildGrade::Stone),
         "Wall/Stone"},
        {Models::Structure(Kind::GableWall, BuildGrade::Wood), PartMesh(Kind::GableWall, BuildGrade::Wood),
         "part/GableWall/Wood/cabin"},
        {Models::Structure(Kind::Roof, BuildGrade::Straw), Roof(BuildGrade::Straw, 0), "roof/Straw/0/cabin"},
        {Models::Structure(Kind::Workbench1, BuildGrade::Straw), Models::Structure(Kind::Workbench3, BuildGrade::Steel),
         "workbench"},
        {Models::Structure(Kind::Barrel, BuildGrade::Straw), Models::Structure(Kind::None, BuildGrade::Wood), "none"},
        {Oven(Kind::Furnace, true), Oven(Kind::Box, true), "furnaceTrue"},
        {Models::Node(NodeKind::Tree, 4), Models::Node(NodeKind::Tree, 1), "tree1"},
        {Foundation(BuildGrade::Wood, OnLegs(8.63f), 10), Foundation(BuildGrade::Wood, OnLegs(3.67f), 5),
         "fnd/Wood/-1.35/-1.35/-1.35/-1.35/-99"},
        {Models::Structure(Kind::TriFoundation, BuildGrade::Metal),
         TriFoundation(BuildGrade::Metal, {.Solid = true, .GroundMin = -0.7f}, 0.01f), "trifnd/Metal/solid/-0.7/0"},
    };
    for (const auto& [first, second, key] : cases) {
        EXPECT_EQ(first, second) << key;
        EXPECT_EQ(first->Name, key);
    }
    EXPECT_EQ(PartMesh(Kind::Wall, BuildGrade::Wood), nullptr);
    // Halves go to the even step: 0.125 is 2.5 steps of 0.05 and becomes 2, and -1.375 is -27.5
    // steps and becomes -28. Rounding away from zero would give 0.15 for the first.
    EXPECT_FLOAT_EQ(Q(0.125f), 0.1f);
    EXPECT_FLOAT_EQ(Q(-1.375f), -1.4f);
}

// The first request builds the mesh that later ones share, so a slot chosen by the first caller's
// grade would stick for everyone.
TEST(Models, UngradedDeployablesKeepTheirSlotsWhicheverGradeAsksFirst) {
    const MeshPtr box = Models::Structure(Kind::LargeBox, BuildGrade::Stone);
    EXPECT_EQ(Triangles(box, Models::SlotMain), BoxTriangles);
    EXPECT_EQ(Triangles(box, Models::SlotTrim), 2 * BoxTriangles);
    EXPECT_EQ(Triangles(Models::Structure(Kind::ItemSack, BuildGrade::Wood), Models::SlotExtra), 372);
}

TEST(Models, TheGraveIsStoneBaseAndPlate) {
    const MeshPtr grave = Models::Structure(Kind::Grave, BuildGrade::Straw);
    // The two slots counted below hold 68 of these triangles, so the other 44 lie in further
    // slots.
    EXPECT_EQ(grave->TriangleCount(), 112);
    EXPECT_EQ(Triangles(grave, 0), 40);
    EXPECT_EQ(Triangles(grave, 1), 28);
    EXPECT_NEAR(grave->LocalBounds().Max().Y, 0.851f, 0.001f);
}

TEST(Models, WallsGetTheDetailOfTheirGradeAndAnInnerFace) {
    constexpr int LogTriangles = 24;
    const std::tuple<Kind, BuildGrade, int> trimTriangles[] = {
        {Kind::Wall, BuildGrade::Metal, 0},
        {Kind::Wall, BuildGrade::Steel, 3 * BoxTriangles},
        {Kind::Wall, BuildGrade::Wood, 12 * LogTriangles},
        {Kind::LowWall, BuildGrade::Straw, BoxTriangles + 6 * LogTriangles},
        {Kind::WindowWall, BuildGrade::Stone, 2 * BoxTriangles},
        {Kind::WindowWall, BuildGrade::Metal, 5 * BoxTriangles},
    };
    for (const auto& [kind, grade, expected] : trimTriangles) {
        const MeshPtr wall = Models::Structure(kind, grade);
        EXPECT_EQ(Triangles(wall, Models::SlotTrim), expected) << wall->Name;
        // The inner face lies at the same depth in each of these walls, however much detail the
        // grade adds outside.
        EXPECT_FLOAT_EQ(BoundsOfSlot(wall->Data(), Models::SlotInner).Max().Z, -0.1f) << wall->Name;
    }
}

// The sea is at height 0 in the world and the mesh has its origin at the deck. With the deck at 2,
// the sea line is at -2 and the feet at -1 come to -3, so the wet part spans that last metre.
TEST(Models, FoundationsAreWetBelowTheSeaLineOnly) {
    const MeshData stone = Models::Foundation(BuildGrade::Stone, OnLegs(-1), 2)->Data();
    EXPECT_FLOAT_EQ(BoundsOfSlot(stone, Models::SlotWetExtra).Max().Y, -2);
    EXPECT_FLOAT_EQ(BoundsOfSlot(stone, Models::SlotWetExtra).Min().Y, -3);
    EXPECT_EQ(Triangles(Models::Foundation(BuildGrade::Wood, OnLegs(-1), 2), Models::SlotWetTrim), 4 * BoxTriangles);
    // With its feet at 1 the foundation stands clear of the sea, so nothing goes into the wet
    // slot.
    EXPECT_EQ(Triangles(Models::Foundation(BuildGrade::Wood, OnLegs(1), 4), Models::SlotWetTrim), 0);
}

// One box is the deck. Legs of 2 add eight braces, which makes 9, and legs of 3.6 add four ties,
// which makes 13. The deck is at 10 so that even the longest legs end above the sea and nothing
// moves to a wet slot.
TEST(Models, LongerLegsGetBracesAndThenTies) {
    // Of a wooden foundation, the deck, the braces and the ties are in the main colour.
    for (const auto& [foot, planks] : {std::pair{-1.5f, 1}, {-2.0f, 9}, {-3.6f, 13}})
        EXPECT_EQ(Triangles(Models::Foundation(BuildGrade::Wood, OnLegs(10 + foot), 10), Models::SlotMain),
                  planks * BoxTriangles)
            << foot;
}

// With no neighbours the covering overhangs the 3 m cell by 0.375 on each side and climbs one in
// three: from 0.025 at the eaves to 0.025 + 1.875 / 3 = 0.65 in the middle.
TEST(Models, RoofsFallTowardsTheirFreeSides) {
    const auto covering = [](const MeshPtr& roof) { return BoundsOfSlot(roof->Data(), Models::SlotExtra); };
    const MeshPtr alone = Models::Roof(BuildGrade::Stone, 0);
    EXPECT_TRUE(Near(covering(alone).Min(), {-1.875f, 0.025f, -1.875f}));
    EXPECT_TRUE(Near(covering(alone).Max(), {1.875f, 0.65f, 1.875f}));
    EXPECT_EQ(Triangles(alone, Models::SlotMain), 0);
    EXPECT_EQ(Triangles(alone, Models::SlotTrim), BoxTriangles + 400 + 80);

    // The low four bits stand for the sides with a neighbour. With all of them set there is no
    // side to fall to, so the covering lies flat at RoofTop and ends at the cell's edge, where the
    // next roof takes over.
    const MeshPtr surrounded = Models::Roof(BuildGrade::Stone, 15);
    EXPECT_TRUE(Near(covering(surrounded).Min(), {-1.5f, Models::RoofTop, -1.5f}));
    EXPECT_EQ(Triangles(surrounded, Models::SlotTrim), BoxTriangles + 256);
    EXPECT_FLOAT_EQ(covering(Models::Roof(BuildGrade::Stone, Models::RoofJoinPX)).Max().X, 1.5f);
    EXPECT_NEAR(covering(Models::TriRoof(BuildGrade::Stone, 7)).Min().Y, Models::RoofTop, 1e-4f);
}

// Bit n of the mask joins side n. The sides are 3 m long, so the middle of one is 1.5 * sin 60 =
// 1.3 m from either of the others. With side 0 joined, its wall peaks there, as the roof still
// rises from the two free sides. The wall stops one sheet's thickness below the covering.
TEST(Models, ATriangularRoofWallsInEachJoinedSideUpToItsSheet) {
    constexpr float Apothem = 0.8660254f, SlabTop = 0.1f;
    constexpr Vector3 Outward[] = {{0, 0, -1}, {-0.8660254f, 0, 0.5f}, {0.8660254f, 0, 0.5f}};
    // The highest point of the trim that faces out of a side, standing on that side's line.
    const auto wallTop = [&](int mask, int side) {
        const MeshData& data = Models::TriRoof(BuildGrade::Wood, mask)->Data();
        // Starts below any height expected here, so a side without a matching vertex fails the
        // comparison.
        float top = -1;
        // Goes through the slot's indices because the positions are one list for all slots, and
        // other parts may stand on the same line.
        for (const int vertex : data.SubMeshes[Models::SlotTrim].Indices) {
            const Vector3 at = data.Positions[vertex];
            if (std::abs(Vector3::Dot(at, Outward[side]) - Apothem) < 1e-3f &&
                Vector3::Dot(data.Normals[vertex], Outward[side]) > 0.99f)
                top = std::max(top, at.Y);
        }
        return top;
    };
    for (int side = 0; side < 3; ++side) {
        EXPECT_NEAR(wallTop(7, side), Models::RoofTop - Models::RoofSheet, 1e-4f) << side;
        EXPECT_NEAR(wallTop(0, side), SlabTop, 1e-4f) << side;  // A free side has an eave and no wall.
    }
    // Mid-side, 1.3 m in from the eaves, up a slope of one in three.
    EXPECT_NEAR(wallTop(1, 0), 1.3f / 3 + Models::RoofEave - Models::RoofSheet, 1e-3f);
    EXPECT_NEAR(wallTop(1, 1), SlabTop, 1e-4f);
}

TEST(Models, EveryRoofCoveringFacesUp) {
    std::vector<MeshPtr> roofs{Models::Structure(Kind::RoofPitch, BuildGrade::Stone),
                               Models::Structure(Kind::RoofHip, BuildGrade::Stone)};
    // Times 33 sets the low bits and the same bits five places up: 5 becomes 165, binary 1010
    // 0101. The upper four bits then differ from the lower four, unlike the masks used for the
    // sweep over all meshes.
    for (int mask = 0; mask < 8; ++mask)
        roofs.insert(roofs.end(),
                     {Models::Roof(BuildGrade::Stone, mask * 33), Models::TriRoof(BuildGrade::Stone, mask)});
    for (const MeshPtr& roof : roofs) {
        const MeshData& data = roof->Data();
        // An empty slot would pass the loop below without a single check.
        ASSERT_GT(Triangles(roof, Models::SlotExtra), 0) << roof->Name;
        for (const int vertex : data.SubMeshes[Models::SlotExtra].Indices)
            ASSERT_GE(data.Normals[vertex].Y, 0) << roof->Name;
    }
}

// A leaf is modelled round its own hinge. Moving the two leaves out to mirrored hinges must give
// the closed door vertex by vertex, in the same order; otherwise the door would jump when a leaf
// begins to swing.
TEST(Models, LeavesAtTheirHingesMatchTheClosedDoor) {
    for (const auto& [kind, hinge] :
         {std::pair{Kind::DoubleDoor, Vector3(1.24f, 0, 0.06f)}, {Kind::Shutters, Vector3(0.55f, 1, 0.025f)}}) {
        std::vector<Vector3> hung;
        for (const int part : {0, 1})
            for (const Vector3 point : Models::DoorPart(kind, part)->Data().Positions)
                hung.push_back(point + hinge.WithX(BothSides[part] * hinge.X));
        const std::vector<Vector3>& closed = Models::Structure(kind, BuildGrade::Wood)->Data().Positions;
        // Has to stop the test on a mismatch, as the loop below indexes both lists by the first
        // one's length.
        ASSERT_EQ(hung.size(), closed.size());
        for (size_t i = 0; i < hung.size(); ++i) ASSERT_TRUE(Near(hung[i], closed[i]));
    }
    EXPECT_TRUE(Near(Models::LockLightAt(Kind::DoubleDoor), {-0.94f, 1.29f, -0.06f}));
    EXPECT_TRUE(Near(Models::LockLightAt(Kind::Door), Models::DoorLockLight));
    // These doors do not open as a pair of leaves, so callers must be ready for null.
    EXPECT_EQ(Models::DoorPart(Kind::GarageDoor, 0), nullptr);
    EXPECT_EQ(Models::DoorPart(Kind::Door, 0), nullptr);
}

}  // namespace
}  // namespace OstrelKethra::Client
