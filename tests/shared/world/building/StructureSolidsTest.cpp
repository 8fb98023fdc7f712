/*
 * Compares the collision solids made from a structure with expected boxes, height functions and
 * stair steps. Most tests call SolidsOf, which passes no height field; the foundation test passes
 * a flat one because the ground decides whether posts are needed. ExpectBounds checks one solid's
 * box, and ExpectTop samples a whole roof, so that what players stand on agrees with the height
 * functions.
 */
#include "shared/world/building/StructureSolids.h"

#include <gtest/gtest.h>

#include "support/BuildSite.h"

namespace OstrelKethra::Shared {
namespace {

using enum StructureKind;

Build::SolidList SolidsOf(const Structure& structure) {
    return Build::MakeSolids(structure, nullptr);
}

void ExpectBounds(const Solid& solid, const Aabb& expected) {
    // Pointers to members let one loop check all six bounds.
    for (const auto bound : {&Aabb::X0, &Aabb::X1, &Aabb::Y0, &Aabb::Y1, &Aabb::Z0, &Aabb::Z1})
        EXPECT_NEAR(solid.Bounds().*bound, expected.*bound, 1e-5f);
}

// Checks the top of the solids against a height function of the offset from the roof's centre.
void ExpectTop(const Structure& roof, auto heightAt) {
    const Build::SolidList solids = SolidsOf(roof);
    int covered = 0;
    // The samples go past the half cell of 1.5 on every side. A plain square of 3 by 3 would hold
    // 9 by 10 of them.
    for (float x = -1.83f; x < 1.9f; x += 0.31f) {
        for (float z = -1.81f; z < 1.9f; z += 0.29f) {
            for (const SolidPtr& solid : solids) {
                // A distance above zero means the point is outside this solid. Where solids meet,
                // each one that holds the point must give the same height.
                if (Solid::PolyDistance(solid->Poly, roof.X + x, roof.Z + z).Distance > 0.0f) continue;
                ASSERT_NEAR(solid->TopAt(roof.X + x, roof.Z + z), roof.Y + heightAt(PlanVec{x, z}), 1e-4f)
                    << NameOf(roof.Kind) << roof.Join;
                ++covered;
            }
        }
    }
    // Without this a roof whose solids missed all the samples would pass unchecked.
    EXPECT_GT(covered, 30);
}

TEST(StructureSolids, EveryKindHasWellFormedSolidsOnEveryEdge) {
    // Undefined kinds are included: any byte must yield at least one solid with a real volume,
    // which other tests rely on when they take the first one.
    for (int kind = 0; kind < 256; ++kind) {
        for (std::uint8_t edge = 0; edge < 8; ++edge) {
            const Build::SolidList solids =
                SolidsOf({.Id = 9, .Kind = static_cast<StructureKind>(kind), .Edge = edge, .Open = edge % 3 == 0});
            ASSERT_FALSE(solids.empty());
            for (const SolidPtr& solid : solids) {
                ASSERT_TRUE(solid->X0 < solid->X1 && solid->Y0 < solid->Y1 && solid->Z0 < solid->Z1 &&
                            solid->EntityId == 9)
                    << kind;
            }
        }
    }
}

TEST(StructureSolids, TurnWithTheirEdgeOrFacing) {
    // Only the first solid is compared. One edge further turns an offset (x, z) into (z, -x): the
    // open door's x from -0.64 to -0.52 about its centre becomes z from 0.52 to 0.64.
    const std::pair<Structure, Aabb> cases[] = {
        {{.Kind = Door, .X = 1.5f}, {0.85f, 2.15f, 0, 2.25f, -0.06f, 0.06f}},
        {{.Kind = Door, .X = 1.5f, .Open = true}, {0.86f, 0.98f, 0, 2.24f, 0.06f, 1.34f}},
        {{.Kind = Door, .Edge = 1, .Open = true}, {0.06f, 1.34f, 0, 2.24f, 0.52f, 0.64f}},
        {{.Kind = Doorway, .Edge = 1}, {-0.1f, 0.1f, 0, 2.98f, -1.5f, -0.65f}},
        {{.Kind = GarageFrame, .Edge = 1}, {-0.1f, 0.1f, 0, 2.98f, 1.3f, 1.5f}},
        {{.Kind = Wall, .Edge = 5}, {-0.1f, 0.1f, 0, 2.98f, -1.5f, 1.5f}},
        {{.Kind = Box, .Edge = 1}, {-0.25f, 0.25f, 0, 0.45f, -0.45f, 0.45f}},
        {{.Kind = Stairs, .Edge = 3}, {1.125f, 1.5f, 0, 0.375f, -1.3f, 1.3f}},
        {{.Kind = Barrel}, {-0.31f, 0.31f, 0, 0.92f, -0.31f, 0.31f}},
        {{.Kind = Smelter}, {-1.6f, 1.6f, 0, 1.9f, -0.82f, 0.82f}},
    };
    for (const auto& [structure, bounds] : cases) {
        SCOPED_TRACE(NameOf(structure.Kind));
        ExpectBounds(*SolidsOf(structure).front(), bounds);
    }
}

TEST(StructureSolids, AHighFoundationStandsOnPosts) {
    const HeightField flat([](float, float) { return 0.0f; });
    // At 1.5 above the ground the foundation is still one block that reaches 0.3 into the earth.
    ExpectBounds(*Build::MakeSolids({.Kind = Foundation, .Y = 1.5f}, &flat).back(),
                 {-1.5f, 1.5f, -0.3f, 1.5f, -1.5f, 1.5f});
    const Build::SolidList raised =
        Build::MakeSolids({.Kind = Foundation, .Grade = BuildGrade::Stone, .Y = 2.0f}, &flat);
    // At 2.0 there is a deck and a post for each corner, so five solids for a square and four for
    // a triangle. The count must hold before index 2 is read.
    ASSERT_EQ(raised.size(), 5u);
    // The post is 0.48 thick, stands 0.06 in from the deck's rim and sinks 0.3 into the ground.
    ExpectBounds(*raised[2], {0.96f, 1.44f, -0.3f, 1.6f, -1.44f, -0.96f});
    EXPECT_EQ(Build::MakeSolids({.Kind = TriFoundation, .Y = 2.0f}, &flat).size(), 4u);
}

TEST(StructureSolids, RoofsCollideWhereTheyAreDrawn) {
    EXPECT_FLOAT_EQ(Build::RoofHeight(Roof, 0, 0, {}), 0.65f);
    EXPECT_NEAR(Build::RoofHeight(Roof, 0, 21, {1, 1}), 0.31667f, 1e-5f);
    // Tries every value of the low eight bits of Join, whether or not neighbours could produce it.
    for (int join = 0; join < 256; ++join) {
        ExpectTop({.Kind = Roof, .X = 7.5f, .Y = 3, .Z = -4.5f, .Join = join},
                  [=](PlanVec at) { return Build::RoofHeight(Roof, 0, join, at); });
    }
    for (std::uint8_t edge = 0; edge < 4; ++edge) {
        ExpectTop({.Kind = TriRoof, .Edge = edge, .X = 5, .Join = edge},
                  [=](PlanVec at) { return Build::RoofHeight(TriRoof, edge, edge, at); });
        for (const StructureKind kind : {RoofPitch, RoofHip}) {
            ExpectTop({.Kind = kind, .Edge = edge, .X = 7.5f, .Y = 3, .Z = -4.5f},
                      [=](PlanVec at) { return Build::PitchCover(kind, edge, at); });
        }
    }
}

TEST(StructureSolids, AFlippedGableFallsAlongItsEdge) {
    const SolidPtr gable = SolidsOf({.Kind = GableWall, .X = 4.5f, .Lock = Build::GableFlip}).front();
    // The gable spans x = 3 to 6 and drops from 1.575 to 0.075, a slope of one half.
    EXPECT_NEAR(gable->TopAt(3, 0), 1.575f, 1e-5f);
    EXPECT_NEAR(gable->TopAt(6, 0), 0.075f, 1e-5f);
}

TEST(StairShape, EveryStepRisesByTheSameAndTouchesTheOneBefore) {
    for (const StructureKind kind : {Stairs, StairsU, StairsL, StairsShort}) {
        const std::span<const StairBox> steps = Build::StairShape(kind);
        // With rises of 0.375, a full storey of 3.0 takes 8 steps and the short flight of 1.5
        // takes 4.
        EXPECT_EQ(steps.back().Top, kind == StairsShort ? 1.5f : 3.0f);
        for (std::size_t index = 1; index < steps.size(); ++index) {
            const StairBox &step = steps[index], &below = steps[index - 1];
            // 0.375 is exact in binary, so the difference can be compared without a tolerance.
            EXPECT_EQ(step.Top - below.Top, 0.375f);
            // Both ranges must overlap or share a border; a gap in either would leave a hole in
            // the flight.
            EXPECT_TRUE(step.R0 <= below.R1 && below.R0 <= step.R1 && step.F0 <= below.F1 && below.F0 <= step.F1);
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
