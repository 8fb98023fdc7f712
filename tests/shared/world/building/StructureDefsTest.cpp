/*
 * Holds the tables about structure kinds against each other and pins the arithmetic of repairs,
 * upgrades, menu steps and the build grid. The first two tests walk over all kinds, so a new kind
 * with a missing entry fails without a case of its own. The others use chosen values at the edges,
 * such as one hit point missing or a yaw exactly between two facings.
 */
#include "shared/world/building/StructureDefs.h"

#include <gtest/gtest.h>

#include "shared/core/Interactables.h"
#include "shared/world/building/BuildGrid.h"
#include "shared/world/building/BuildMenu.h"
#include "shared/world/building/UpgradeRules.h"

namespace OstrelKethra::Shared {
namespace {

using enum StructureKind;
using Costs = std::vector<ItemCost>;

TEST(StructureDefs, TheTablesAgreeForEveryByte) {
    for (int value = 1; value < 256; ++value) {
        const auto kind = static_cast<StructureKind>(value);
        SCOPED_TRACE(value);
        EXPECT_EQ(!StructureDefs::Name(kind).empty(), IsDefined(kind));
        // A kind has a cost exactly when it is in a category of the menu.
        EXPECT_EQ(!StructureDefs::Cost(kind).empty(), BuildMenu::CategoryOf(kind) >= 0);
        EXPECT_EQ(StructureDefs::Units(kind) > 0, StructureDefs::IsGraded(kind));
        // The three flags are added as 0 or 1, so a defined kind belongs to exactly one class and
        // an undefined byte to none.
        EXPECT_EQ(StructureDefs::IsGraded(kind) + StructureDefs::InOpening(kind) + StructureDefs::IsDeployable(kind),
                  IsDefined(kind) ? 1 : 0);
    }
}

// What a player can use is found among the deployables and the openings alone.
TEST(StructureDefs, EveryPieceThatCanBeUsedIsADeployableOrStandsInAnOpening) {
    for (const StructureKind kind : EnumValues<StructureKind>()) {
        if (Interactables::Of(kind) == InteractKind::None) continue;
        EXPECT_TRUE(StructureDefs::IsDeployable(kind) ||
                    (StructureDefs::IsDoor(kind) && StructureDefs::InOpening(kind)))
            << NameOf(kind);
    }
}

TEST(StructureDefs, GradesScaleHitPointsAndRepairs) {
    EXPECT_EQ(StructureDefs::MaxHp(Wall, BuildGrade::Steel), 2000.0f);
    // A grade number as high as 7 must still give hit points and not read past a table.
    EXPECT_EQ(StructureDefs::MaxHp(TriRoof, static_cast<BuildGrade>(7)), 30.0f);
    EXPECT_EQ(StructureDefs::MaxHp(Door, BuildGrade::Steel), 200.0f);
    EXPECT_EQ(StructureDefs::RepairCost(Foundation, BuildGrade::Wood, 0.0f), (Costs{{ItemId::Wood, 50}}));
    // Costs are rounded up: one of 280 hit points is worth 50 / 280, about 0.18 wood, and costs 1.
    // At full health the list is empty.
    EXPECT_EQ(StructureDefs::RepairCost(Foundation, BuildGrade::Wood, 279.0f), (Costs{{ItemId::Wood, 1}}));
    EXPECT_EQ(StructureDefs::RepairCost(Foundation, BuildGrade::Wood, 280.0f), Costs{});
    EXPECT_EQ(StructureDefs::RepairCost(Turret, BuildGrade::Straw, 250.0f),
              (Costs{{ItemId::MetalFragments, 50}, {ItemId::Gear, 1}}));
    EXPECT_EQ(UpgradeRules::Targets(Wall, BuildGrade::Wood), std::vector{BuildGrade::Stone});
    EXPECT_FALSE(UpgradeRules::Allowed(Wall, BuildGrade::Wood, BuildGrade::Metal));
    EXPECT_TRUE(UpgradeRules::Targets(Wall, BuildGrade::Steel).empty() &&
                UpgradeRules::Targets(Stairs, BuildGrade::Straw).empty());
}

TEST(BuildMenu, StepsWrapRound) {
    EXPECT_EQ(BuildMenu::Step(Foundation, -1), Turret);
    EXPECT_EQ(BuildMenu::Step(Stairs, 33), Door);
    EXPECT_EQ(BuildMenu::Step(Campfire, 5), Foundation);
}

TEST(BuildGrid, HalvesRoundToEvenAndGridLinesShareTheirSlot) {
    // 45 and 135 degrees are 0.5 and 1.5 quarter turns, and both go to the even neighbour, 0 and
    // 2. Negative yaws wrap into 0 to 3.
    const std::pair<float, int> facings[] = {{45, 0}, {135, 2}, {-90, 3}, {360, 0}};
    for (const auto& [yaw, facing] : facings) EXPECT_EQ(Build::FacingOf(yaw), facing);
    EXPECT_EQ(Build::YawStep(-30), 11);
    // Cells are rounded down, not towards zero; otherwise cells -1 and 0 would merge.
    EXPECT_EQ(Build::CellOf(-0.1f), -1);
    EXPECT_EQ(Build::WallSlot({4.5f, 3.0f}, 180).Cell, (GridCell{1, 1}));
    EXPECT_EQ(Build::WallSlot({4.5f, 3.0f}, 180).Edge, Build::EdgeAlongX);
    // A wall at x = 2.999 belongs to the line at 3. Rounding down alone would give cell {0, 1}.
    EXPECT_EQ(Build::WallSlot({2.999f, 4.5f}, -90).Cell, (GridCell{1, 1}));
    // 0.2 off the grid line is too far for a grid slot, so the wall counts as standing on a free
    // edge.
    EXPECT_EQ(Build::WallSlot({4.5f, 3.2f}, 180).Edge, Build::FirstFreeEdge);
}

}  // namespace
}  // namespace OstrelKethra::Shared
