/*
 * Checks where an aimed piece ends up and which BuildResult a refused one gets. Each test runs on
 * its own BuildSite: Try resolves an aim into Ghost without building, Place resolves and builds or
 * throws, and PutDeck builds without asking the rules. Because pieces stay in the table, the order
 * of calls within a test matters, and a repeated aim can give a different answer. Ghost holds the
 * outcome of the latest Try or Place.
 */
#include <gtest/gtest.h>

#include "shared/world/building/BuildMenu.h"
#include "support/BuildSite.h"

namespace OstrelKethra::Shared {
namespace {

using enum StructureKind;
using enum BuildResult;

// A foundation's top lies 0.3 above the flat ground at 2.0, and a storey is 3 high.
constexpr float Deck0 = 2.3f, Deck1 = 5.3f;

struct Placing : testing::Test, BuildSite {};

TEST_F(Placing, AFoundationAimedAtATakenCellSnapsBesideIt) {
    Place(Foundation, {1.5f, Ground, 1.5f});
    // Lies in the taken cell {0, 0}, 0.4 from its side at x = 3 and 0.5 from its side at z = 3.
    // The same aim fills the diagonal cell first, then the one across x, then the one across z.
    const Vec3 nearCorner{2.6f, Deck0, 2.5f};
    EXPECT_EQ(Place(Foundation, nearCorner)->Cell(), (GridCell{1, 1}));
    EXPECT_EQ(Place(Foundation, nearCorner)->Cell(), (GridCell{1, 0}));
    EXPECT_EQ(Place(Foundation, nearCorner)->Cell(), (GridCell{0, 1}));
    EXPECT_EQ(Try(Foundation, nearCorner), Occupied);
    // After a refusal the ghost rests on the foundation that is in the way.
    EXPECT_EQ(Ghost.Position(), Table.Foundation({0, 0})->Position());
}

TEST_F(Placing, AFoundationMeetsItsNeighbourOrSaysWhyNot) {
    // Each row holds the neighbour's top, the top the new foundation gets and the note. A
    // neighbour at 2.2 is matched; one at 1.5 or 6.5 is not, and the piece returns to its own 2.3
    // with a note telling why.
    const std::tuple<float, float, int> cases[] = {
        {2.2f, 2.2f, Build::NoteNone}, {1.5f, 2.3f, Build::NoteGroundHigh}, {6.5f, 2.3f, Build::NoteLegsShort}};
    for (const auto& [neighbourTop, top, note] : cases) {
        const int neighbour = PutDeck(Foundation, {1, 0}, 0, neighbourTop)->Id;
        EXPECT_EQ(Try(Foundation, {1.5f, Ground, 1.5f}), Ok);
        EXPECT_FLOAT_EQ(Ghost.Y, top);
        EXPECT_EQ(Ghost.Note, note);
        // Without this the next row would find the old neighbour still in the cell.
        Table.Remove(neighbour);
    }
}

TEST_F(Placing, LookingHigherRaisesAFoundation) {
    // From halfway back, the line of sight enters the cell at half the height of the aim above the ground.
    const std::pair<float, float> cases[] = {{0.06f, 2.3f}, {0.2f, 2.7f}, {5.0f, 6.0f}};
    for (const auto& [aboveGround, top] : cases) {
        // Calls Resolve directly because Try passes no eye position. The raise is not in
        // proportion to the aim: 0.2 above the ground adds 0.4 to the plain 2.3, but 5.0 adds only
        // 3.7.
        EXPECT_EQ(
            Build::Resolve({Foundation, {1.5f, Ground + aboveGround, 1.5f}, 0, {1.5f, 3.6f, -1.5f}}, Table, Ghost), Ok);
        EXPECT_FLOAT_EQ(Ghost.Y, top);
    }
}

TEST(PlacingOnSlopes, FoundationsWadeOutFromTheShoreUntilItIsTooDeep) {
    // The ground falls by 0.5 per metre: 0.25 at x = 1.5, -1.25 at 4.5, -2.75 at 7.5 and -4.25 at
    // 10.5. The same aim at x = 4.5 that needs a shore at first would be within reach once the
    // foundations below lead out to it.
    BuildSite beach([](float x, float) { return 1.0f - 0.5f * x; });
    EXPECT_EQ(beach.Try(Foundation, {4.5f, 0, 1.5f}), NeedShore);
    EXPECT_EQ(beach.Try(TriFoundation, {4.5f, 0, 1.5f}), NeedShore);
    EXPECT_EQ(beach.Try(Box, {4.5f, 0, 1.5f}), BadGround);
    beach.Place(Foundation, {1.5f, 0, 1.5f});
    EXPECT_EQ(beach.Try(TriFoundation, {-0.8f, 0, 1.5f}), GroundHigh);
    beach.Place(Foundation, {4.5f, 0, 4.5f});
    beach.Place(Foundation, {7.5f, 0, 4.5f});
    EXPECT_EQ(beach.Try(Foundation, {10.5f, 0, 4.5f}), TooDeep);

    BuildSite cliff([](float x, float) { return 20.0f + 1.5f * x; });
    EXPECT_EQ(cliff.Try(Foundation, {1.5f, 22, 1.5f}), TooSteep);
}

TEST_F(Placing, TrianglesAttachAndCarryWallsOnTheirFreeSides) {
    Place(Foundation, {1.5f, Ground, 1.5f});
    const StructurePtr triangle = Place(TriFoundation, {3.6f, Ground, 1.2f});
    EXPECT_EQ(triangle->Plan(), (PlanVec{3 + Build::TriInR, 1.5f}));
    EXPECT_EQ(triangle->Edge, 3);
    EXPECT_EQ(Place(Wall, {3.1f, Deck0, 1.5f})->Edge, Build::EdgeAlongZ);
    const StructurePtr slanted = Place(Wall, {4.2f, Deck0, 2.1f});
    EXPECT_TRUE(Build::IsFreeEdge(*slanted));
    EXPECT_EQ(slanted->Stability, 100);

    const StructurePtr floor = Place(TriFloor, {3.9f, Deck1, 1.5f});
    EXPECT_LT(Build::Dist(floor->Plan(), triangle->Plan()), 1e-4f);
    EXPECT_EQ(floor->Edge, triangle->Edge);
    EXPECT_EQ(Place(Floor, {1.5f, Deck1, 1.5f})->Cell(), (GridCell{0, 0}));
    // The triangle already covers part of cell {1, 0}, so a square foundation aimed there is
    // allowed but moves off the grid cell.
    EXPECT_EQ(Try(Foundation, {4.5f, Ground, 1.4f}), Ok);
    EXPECT_NE(Ghost.Cell(), (GridCell{1, 0}));
}

TEST_F(Placing, AWallTakesTheNearestSideAndTheStoreyOfTheAim) {
    EXPECT_EQ(Try(Wall, {1.5f, Ground, 1.5f}), NoFoundation);
    Place(Foundation, {1.5f, Ground, 1.5f});
    const StructurePtr wall = Place(Wall, {2.9f, 0, 1.5f});
    // The side at x = 3 lies between two cells and is filed under the one with the higher x.
    EXPECT_EQ(wall->Cell(), (GridCell{1, 0}));
    EXPECT_EQ(wall->Edge, Build::EdgeAlongZ);
    // The aim passes to the next storey somewhere between 0.7 and 0.5 below its deck: 4.6 still
    // means the lower wall, 4.8 the upper one.
    EXPECT_EQ(Try(Wall, {2.9f, Deck1 - 0.7f, 1.5f}), Occupied);
    EXPECT_EQ(Place(Wall, {2.9f, Deck1 - 0.5f, 1.5f})->Level, 1);
    // An aim far overhead stacks one more wall on the column. The third still holds, the fourth
    // does not.
    Place(Wall, {2.9f, 50, 1.5f});
    EXPECT_EQ(Try(Wall, {2.9f, 50, 1.5f}), Unstable);
}

TEST_F(Placing, DoorsAndInsertsNeedTheirOwnFrame) {
    Place(Foundation, {1.5f, Ground, 1.5f});
    Place(Doorway, {1.5f, Deck0, 0});
    EXPECT_EQ(Try(Door, {1.5f, Deck0 + 1.1f, 2.5f}), NoDoorway);
    EXPECT_EQ(Try(DoubleDoor, {1.5f, Deck0, 0}), NoDoorway);
    EXPECT_EQ(Try(WindowBars, {1.5f, Deck0, 0}), NoWindow);
    // The door jumps to its frame from 2.3 away, while 2.5 above was too far.
    EXPECT_EQ(Place(Door, {1.5f, Deck0 + 1.1f, 2.3f})->Plan(), (PlanVec{1.5f, 0}));
    EXPECT_EQ(Try(MetalDoor, {1.5f, Deck0, 0}), Occupied);
}

TEST_F(Placing, DecksPreferTheEnclosedCellAndOnlyFloorsReachOut) {
    EXPECT_EQ(Try(Floor, {1.5f, Deck1, 1.5f}), NoSupport);
    PlaceRoom({0, 0});
    // The aim is 0.4 inside cell {1, 0}, but the cell enclosed by walls wins while it is free.
    EXPECT_EQ(Place(Floor, {3.4f, Deck1, 1.5f})->Cell(), (GridCell{0, 0}));
    Place(Floor, {4.5f, Deck1, 1.5f});
    EXPECT_EQ(Try(Roof, {7.5f, Deck1, 1.5f}), NoSupport);
    Place(Floor, {7.5f, Deck1, 1.5f});
    Place(Floor, {10.5f, Deck1, 1.5f});
    // Floors lose 30 for each cell they reach out. Cell 1 rests on the room's wall with 95, cells
    // 2 and 3 have 65 and 35, and the 5 left for cell 4 is too little to build.
    EXPECT_EQ(Try(Floor, {14.0f, Deck1, 1.5f}), Unstable);
}

TEST_F(Placing, StairsKeepTheSlotAboveThemOpen) {
    PlaceRoom({0, 0});
    EXPECT_EQ(Place(Stairs, {1, Deck0, 1}, 2)->Edge, 2);
    EXPECT_NE(Place(Floor, {1.5f, Deck1, 1.5f})->Cell(), (GridCell{0, 0}));
    EXPECT_EQ(Try(Stairs, {1, Deck0, 1}), Occupied);
    PutDeck(Floor, {5, 5}, 3, 11.3f);
    EXPECT_EQ(Try(Stairs, {16, 11.3f, 16}), TooHigh);
}

TEST_F(Placing, PitchedRoofsTurnTheirEavesAwayFromWallsAndGablesFollowThem) {
    PlaceRoom({0, 0});
    Place(LowWall, {1.5f, Deck1, 0});
    // Facing 0 is asked for, but the low wall at z = 0 makes the roof turn to edge 1. Its eaves
    // then rule out a wall at x = 0 and leave x = 3 free.
    EXPECT_EQ(Place(RoofPitch, {1.5f, Deck1, 1.5f}, 0)->Edge, 1);
    EXPECT_EQ(Try(Wall, {0, Deck1, 1.5f}), Overlap);
    EXPECT_EQ(Try(Wall, {3, Deck1, 1.5f}), Ok);
    EXPECT_FALSE(Build::GableFlipped(*Place(GableWall, {1.5f, Deck1, 3}, 3)));
    EXPECT_TRUE(Build::GableFlipped(*Place(GableWall, {3, Deck1, 1.5f}, 0)));
    EXPECT_EQ(Try(GableWall, {20, Deck1, 0}), NoWallBelow);
}

TEST_F(Placing, AHipPointsIntoTheBuilding) {
    for (const GridCell cell : {GridCell{0, 0}, {1, 0}, {0, 1}, {1, 1}}) PlaceRoom(cell);
    // Both hips are placed with facing 0, so the differing edges come from the rooms around them.
    EXPECT_EQ(Place(RoofHip, {4.5f, Deck1, 4.5f})->Edge, 2);
    EXPECT_EQ(Place(RoofHip, {1.5f, Deck1, 4.5f})->Edge, 1);
}

TEST_F(Placing, DeployablesAndPiecesKeepOutOfEachOther) {
    Place(Foundation, {1.5f, Ground, 1.5f});
    Place(Wall, {1.5f, Deck0, 0});
    EXPECT_FLOAT_EQ(Place(Box, {2.8f, Deck0, 1.5f})->Y, Deck0);
    // A box is 0.9 wide along x here. Centres 0.8 apart collide, centres 1.2 apart do not.
    EXPECT_EQ(Try(Box, {2.0f, Deck0, 1.5f}), Occupied);
    EXPECT_EQ(Try(Box, {1.6f, Deck0, 1.5f}), Ok);
    EXPECT_EQ(Try(Box, {1.0f, Deck0, 0.2f}), Overlap);
    // The box at x = 2.8 reaches to 3.25 and so stands in the wall's place.
    EXPECT_EQ(Try(Wall, {3, Deck0, 1.5f}), Overlap);
    EXPECT_EQ(Try(Barrel, {9, Ground, 9}), BadGround);
}

TEST_F(Placing, AccessNeedsReachAndAClearLine) {
    PlaceRoom({0, 0});
    const Vec3 aim{1.5f, Deck0, 1.5f};
    Try(Box, aim);
    EXPECT_EQ(Build::CheckAccess(Ghost, {1, 3.9f, 1}, aim, World), Ok);
    EXPECT_EQ(Build::CheckAccess(Ghost, {1.5f, 3.6f, -2}, aim, World), Blocked);
    EXPECT_EQ(Build::CheckAccess(Ghost, {1.5f, Deck0 + 8.01f, 1.5f}, aim, World), TooFar);
    // Comparisons with NaN are false, so the distance check has to refuse whatever is not proven
    // near.
    EXPECT_EQ(Build::CheckAccess(Ghost, {NaN, 0, 0}, aim, World), TooFar);
    EXPECT_TRUE(Build::MayDemolish({.Owner = 3, .EditUntil = 10}, 3, 9));
    // Owner 0 grants nothing, even to a player whose id is 0 and within the time.
    EXPECT_FALSE(Build::MayDemolish({.Owner = 0, .EditUntil = 10}, 0, 9));
}

TEST_F(Placing, WildAimsAreRefusedOrHarmless) {
    PlaceRoom({0, 0});
    for (const StructureKind kind : BuildMenu::All()) {
        EXPECT_EQ(Try(kind, {NaN, 0, Infinity}), BadGround);
        // The result does not matter here; the call only has to return. Converting a float this
        // large to an integer cell is undefined in C++, so it must be bounded first.
        Try(kind, {MaxFloat, MaxFloat, -MaxFloat}, 255);
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
