/*
 * Checks that the structure table keeps stability, roof joins, slot lookups and collision in step
 * while pieces are added, changed, moved and removed. Tests hold on to the StructurePtr from Place
 * or Put, and the table updates that same object, so a value read again later shows the effect of
 * neighbours. Blocked asks the collision world instead of the table, which shows whether solids
 * followed.
 */
#include "shared/world/building/StructureTable.h"

#include <gtest/gtest.h>

#include "shared/core/Crafting.h"
#include "shared/world/SeededRandom.h"
#include "support/BuildSite.h"

namespace OstrelKethra::Shared {
namespace {

using enum StructureKind;

constexpr float Deck0 = 2.3f, Deck1 = 5.3f, Deck2 = 8.3f;

struct Building : testing::Test, BuildSite {
    bool Blocked(float x, float y, float z) const { return !World.FitsPlayer(x, y, z); }
};

TEST_F(Building, StabilityFallsUpWallsAndAlongFloors) {
    PlaceRoom({0, 0});
    EXPECT_EQ(Table.WallAt({1.5f, 0}, 0)->Stability, 100);
    const StructurePtr upperWall = Place(Wall, {1.5f, Deck1, 0});
    // A wall on a wall loses 35. The floor added next has 100 - 5 = 95 from the walls below and
    // offers the upper wall a better path, 95 - 10 = 85, so adding a piece can raise one that
    // already stands.
    EXPECT_EQ(upperWall->Stability, 65);
    EXPECT_EQ(Place(Floor, {1.5f, Deck1, 1.5f})->Stability, 95);
    EXPECT_EQ(upperWall->Stability, 85);
    EXPECT_EQ(Place(Floor, {1.5f, Deck2, 1.5f})->Stability, 80);
    Place(Doorway, {3, Deck1, 1.5f});
    EXPECT_EQ(Place(Door, {3, Deck1 + 1, 1.5f})->Stability, 85);

    // PutDeck skips the rules, so even a floor with stability 0 can be put down and read. Cell 1
    // rests on the room's wall; each further cell costs 30, and the value stops at 0.
    const std::pair<int, int> spans[] = {{1, 95}, {2, 65}, {3, 35}, {4, 5}, {5, 0}};
    for (const auto& [cell, stability] : spans) EXPECT_EQ(PutDeck(Floor, {0, cell}, 1, Deck1)->Stability, stability);
}

TEST_F(Building, RemovalReportsWhatLostItsLastSupport) {
    const StructurePtr first = Place(Foundation, {1.5f, Ground, 1.5f});
    const StructurePtr second = Place(Foundation, {4.5f, Ground, 1.5f});
    const StructurePtr wall = Place(Wall, {3, Deck0, 1.5f});
    const StructurePtr floor = Place(Floor, {1.5f, Deck1, 1.5f});
    const StructurePtr span = Place(Floor, {-1.5f, Deck1, 1.5f});
    // The wall stands on the side shared by both foundations, so the second still carries it and
    // everything that hangs on it.
    EXPECT_TRUE(Table.Remove(first->Id).empty());
    EXPECT_EQ(span->Stability, 65);
    // The whole chain is reported, each piece after the one that carried it: wall, floor, then the
    // span beside it.
    EXPECT_EQ(Table.Remove(second->Id), (std::vector{wall, floor, span}));
    EXPECT_FALSE(Build::IsSupported(*span));
    EXPECT_TRUE(Table.Remove(999).empty());
}

// Builds and demolishes at random, then compares with a table that is given the survivors in another order.
TEST_F(Building, StabilityAndRoofJoinsDoNotDependOnHistory) {
    constexpr StructureKind Kinds[] = {Foundation, TriFoundation, Wall, Wall,    Doorway, Door,   Floor,
                                       Floor,      TriFloor,      Roof, TriRoof, RoofHip, Stairs, GableWall};
    SeededRandom random(7);
    // Braced lists are evaluated from left to right, so the three draws of an aim come in a fixed
    // order and seed 7 builds the same site again.
    const auto upTo = [&](float limit) { return static_cast<float>(random.NextUnit()) * limit; };
    for (int turn = 0; turn < 3000; ++turn) {
        const StructureKind kind = Kinds[random.NextBetween(0, std::size(Kinds))];
        if (Try(kind, {upTo(24), Ground + upTo(12), upTo(24)}) == BuildResult::Ok) Put(Ghost.ToStructure());
        // The range reaches one past the last id, so removing an unknown piece is tried as well.
        if (turn % 5 == 0) Table.Remove(random.NextBetween(1, LastId + 2));
    }
    // Guards against a run that leaves too little standing to prove anything.
    ASSERT_GT(Table.All.size(), 300u);

    BuildSite fresh;
    for (auto entry = Table.All.rbegin(); entry != Table.All.rend(); ++entry)
        fresh.Table.Add(std::make_shared<Structure>(*entry->second));
    for (const auto& [id, piece] : Table.All) {
        EXPECT_EQ(piece->Stability, fresh.Table.Get(id)->Stability) << NameOf(piece->Kind);
        EXPECT_EQ(piece->Join, fresh.Table.Get(id)->Join) << NameOf(piece->Kind);
    }
}

TEST_F(Building, AddingAKnownIdReplacesTheOldStructure) {
    const StructurePtr old = PutDeck(Foundation, {0, 0}, 0, 3.0f);
    Table.Add(std::make_shared<Structure>(Structure{.Id = old->Id, .Kind = Box, .X = 20, .Y = Ground}));
    // The old deck must leave its cell, the collision world and the count, though the new piece
    // has a different kind and place.
    EXPECT_EQ(Table.Foundation({0, 0}), nullptr);
    EXPECT_FALSE(Blocked(1.5f, Ground, 1.5f));
    EXPECT_EQ(Table.All.size(), 1u);
}

TEST_F(Building, APieceWhosePlaceChangedIsStillRemovedCleanly) {
    Place(Foundation, {1.5f, Ground, 1.5f});
    const StructurePtr wall = Place(Wall, {1.5f, Deck0, 0});
    // The fields no longer name the slot the wall was filed under, so the table has to remember
    // that slot itself in order to clear it.
    wall->Edge = Build::EdgeAlongZ;
    wall->X = 30;
    Table.Refresh(*wall);
    Table.Remove(wall->Id);
    EXPECT_EQ(Table.Edge({0, 0}, Build::EdgeAlongX, 0), nullptr);
    EXPECT_EQ(Table.WallAt({1.5f, 0}, 0), nullptr);
    EXPECT_TRUE(Table.Walls().empty());
    EXPECT_FALSE(Blocked(30, Deck0, 0));
}

TEST_F(Building, AnOpenDoorLetsPlayersThrough) {
    Place(Foundation, {1.5f, Ground, 1.5f});
    Place(GarageFrame, {1.5f, Deck0, 0});
    const StructurePtr door = Place(GarageDoor, {1.5f, Deck0 + 1, 0});
    EXPECT_TRUE(Blocked(1.5f, Deck0, 0));
    Table.SetOpen(*door, true);
    EXPECT_FALSE(Blocked(1.5f, Deck0, 0));
    // Opening clears the passage, but this solid stays on, so an open door is not simply one
    // without collision.
    EXPECT_TRUE(door->Solid->Enabled) << "the roller box";
}

TEST_F(Building, LooseObjectsTakeTheirSolidsAlong) {
    const StructurePtr bench = Place(Workbench1, {0, Ground, 0});
    Table.MoveLoose(*bench, {20, Ground, 0});
    EXPECT_FALSE(Blocked(0, Ground, 0));
    EXPECT_TRUE(Blocked(20, Ground, 0));
    EXPECT_TRUE(Crafting::NearWorkbench(Table, {23.5f, Ground, 0}));
    // A bench 3.5 to the side is near. One 2 to the side and 3 below is about 3.6 away in a
    // straight line and is not.
    EXPECT_FALSE(Crafting::NearWorkbench(Table, {22, Ground + 3, 0}));
}

TEST_F(Building, RoofsJoinTheirNeighboursAtTheSameHeight) {
    const StructurePtr roof = PutDeck(Roof, {0, 0}, 1, 5.0f);
    PutDeck(Roof, {-1, 0}, 1, 5.06f);
    // 0.04 of difference still joins and 0.06 does not, so only this roof and the north one count.
    PutDeck(Roof, {1, 0}, 1, 5.04f);
    const StructurePtr north = PutDeck(Roof, {0, 1}, 1, 5.0f);
    EXPECT_EQ(roof->Join, 21);
    EXPECT_EQ(roof->Solids.size(), 4u);
    PutDeck(Roof, {1, 1}, 1, 5.0f);
    // Filling the corner between two joined neighbours takes 16 out of the value: 21 becomes 5.
    EXPECT_EQ(roof->Join, 5);
    Table.Remove(north->Id);
    EXPECT_TRUE(Build::RoofMitre(roof->Join, 0));
    EXPECT_EQ(roof->Solid->Poly.size(), 5u);
}

}  // namespace
}  // namespace OstrelKethra::Shared
