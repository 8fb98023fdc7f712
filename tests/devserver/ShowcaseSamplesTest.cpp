/*
 * Checks that the building samples promised by the showcase layout really stand in the server's
 * world. Each test walks the layout's exhibits, skips those that are not buildings, turns the
 * exhibit's place into a grid cell and compares the structures found there with what the sample
 * should hold. An exhibit's A field gives the sample and its B field the grade. The server is only
 * started, never stepped, so the pieces must exist as soon as the world does.
 */
#include <gtest/gtest.h>

#include "shared/world/building/Build.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

// The pieces of the server's world that stand on the exhibit's cell or beside it, in their grade.
std::vector<StructureKind> PiecesAt(const Island& land, const Exhibit& exhibit) {
    const MonumentPlacement& site = land.Showcase().Place;
    // Exhibit positions are relative to the showcase, so its own place is added before looking up
    // the cell.
    const GridCell cell = Build::CellOf(PlanVec{site.X + exhibit.X, site.Z + exhibit.Z});
    std::vector<StructureKind> kinds;
    for (const auto& [id, piece] : land.Structures.All) {
        // Accepts a block of three by three cells: for cell 10, 4 that is Cx 9 to 11 and Cz 3 to
        // 5. Pieces of another grade inside the block are left out below.
        const bool near = std::abs(piece->Cx - cell.X) <= 1 && std::abs(piece->Cz - cell.Z) <= 1;
        if (near && piece->Grade == static_cast<BuildGrade>(exhibit.B)) kinds.push_back(piece->Kind);
    }
    return kinds;
}

int CountOf(const std::vector<StructureKind>& kinds, StructureKind kind) {
    return static_cast<int>(std::ranges::count(kinds, kind));
}

TEST(ShowcaseSamples, EveryBuildingSampleStandsOnItsOwnFoundation) {
    LocalServer game;
    const Island& land = game.State().Land;
    int samples = 0;
    for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) {
        if (exhibit.Type != ExhibitType::Building) continue;
        ++samples;
        const auto sample = static_cast<BuildSample>(exhibit.A);
        const std::vector<StructureKind> kinds = PiecesAt(land, exhibit);
        SCOPED_TRACE(exhibit.Name);
        // Exactly one also shows that no neighbouring sample of the same grade reaches into the
        // block, which would spoil the counts below.
        EXPECT_EQ(CountOf(kinds, StructureKind::Foundation), 1);
        switch (sample) {
            case BuildSample::Foundation: EXPECT_EQ(kinds.size(), 1u); break;
            case BuildSample::Wall: EXPECT_EQ(CountOf(kinds, StructureKind::Wall), 1); break;
            case BuildSample::Doorway: EXPECT_EQ(CountOf(kinds, StructureKind::Doorway), 1); break;
            case BuildSample::Door:
                EXPECT_EQ(CountOf(kinds, StructureKind::Doorway), 1);
                EXPECT_EQ(CountOf(kinds, StructureKind::Door), 1);
                break;
            case BuildSample::WindowWall: EXPECT_EQ(CountOf(kinds, StructureKind::WindowWall), 1); break;
            case BuildSample::LowWall: EXPECT_EQ(CountOf(kinds, StructureKind::LowWall), 1); break;
            case BuildSample::Floor:
                // Three walls, not four: one side of the room stays open, as for the roof sample
                // below.
                EXPECT_EQ(CountOf(kinds, StructureKind::Wall), 3);
                EXPECT_EQ(CountOf(kinds, StructureKind::Floor), 1);
                break;
            case BuildSample::Roof:
                EXPECT_EQ(CountOf(kinds, StructureKind::Wall), 3);
                EXPECT_EQ(CountOf(kinds, StructureKind::Roof), 1);
                break;
            // Every sample without a case of its own lands here and must have stairs, so a new
            // kind of sample needs its own case.
            default: EXPECT_EQ(CountOf(kinds, StructureKind::Stairs), 1); break;
        }
    }
    // Fails if the layout gains or loses a building, and keeps the loop from passing with nothing
    // checked.
    EXPECT_EQ(samples, 36);
}

TEST(ShowcaseSamples, TheOpenSideOfARoomAndTheWallOfAWallSampleFaceTheEntrance) {
    LocalServer game;
    const Island& land = game.State().Land;
    const MonumentPlacement& site = land.Showcase().Place;
    for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) {
        if (exhibit.Type != ExhibitType::Building) continue;
        const auto sample = static_cast<BuildSample>(exhibit.A);
        if (sample != BuildSample::Wall && sample != BuildSample::Roof) continue;
        const GridCell cell = Build::CellOf(PlanVec{site.X + exhibit.X, site.Z + exhibit.Z});
        // The entrance lies towards lower Z, so the side facing it is the cell's edge at its
        // origin.
        const float southSide = cell.Origin().Z;
        bool wallOnSouth = false;
        for (const auto& [id, piece] : land.Structures.All) {
            if (piece->Kind != StructureKind::Wall || piece->Grade != static_cast<BuildGrade>(exhibit.B)) continue;
            // A wall matches when it is centred on the cell in X and lies on that edge: with the
            // edge at Z 12, a wall at 12.05 counts and one at 12.2 does not.
            if (std::abs(piece->X - cell.Centre().X) < 0.1f && std::abs(piece->Z - southSide) < 0.1f)
                wallOnSouth = true;
        }
        SCOPED_TRACE(exhibit.Name);
        // One comparison covers both samples: the wall sample must have a wall on this side, and
        // the roofed room must not.
        EXPECT_EQ(wallOnSouth, sample == BuildSample::Wall);
    }
}

}  // namespace
}  // namespace OstrelKethra::DevServer
