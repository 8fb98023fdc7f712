/*
 * Rolls loot, airdrops and loot places from fixed seeds, so that a failure repeats. Where the use
 * of random numbers matters, a second generator with the same seed is stepped by hand beside the
 * first, and equal next values show that both have used up as many draws. The other tests check
 * rules over many rolls, one simulated fall and one generated island.
 */
#include "shared/loot/Loot.h"

#include <gtest/gtest.h>

#include <set>

#include "shared/combat/Weapons.h"
#include "shared/core/ItemStack.h"
#include "shared/core/Items.h"
#include "shared/loot/Airdrops.h"
#include "shared/loot/LootDecor.h"
#include "shared/loot/LootSpots.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {
namespace {

TEST(LootTable, DrawsInItsFixedOrderAndStopsWhenThePoolIsEmpty) {
    const LootTable table{{{ItemId::Scrap, 1, 100}}, {{ItemId::WaterBottle, 1, 1, 1.0f}}, 3, 3, 5};
    SeededRandom random(1), byHand(1);
    // NextBetween leaves out its upper bound, so 1 and 101 cover the row's 1 to 100. The
    // guaranteed scrap is drawn before anything from the pool.
    const int scrap = byHand.NextBetween(1, 101);
    for (int draw = 0; draw < 3; ++draw) byHand.Next();  // The number of rolls, the selector and the count.
    const int water = byHand.NextBetween(0, 6);

    // Three rolls are asked for, but the pool's single row is used up by the first. A further roll
    // would give a second bottle or spend more draws.
    EXPECT_EQ(table.Roll(random), (std::vector<ItemStack>{{ItemId::Scrap, scrap}, {ItemId::WaterBottle, 1, water}}));
    EXPECT_EQ(random.Next(), byHand.Next());
}

TEST(LootTable, NoRowComesTwiceAndEveryRowComes) {
    const LootTable& table = Loot::MilitaryTable();
    SeededRandom random(2);
    std::set<ItemId> ever;
    for (int roll = 0; roll < 2000; ++roll) {
        std::set<ItemId> now;
        for (const ItemStack& stack : table.Roll(random)) EXPECT_TRUE(now.insert(stack.Item).second);
        // The size is checked before the merge below, which moves entries out of this set.
        EXPECT_TRUE(now.size() >= 3 && now.size() <= 5);
        ever.merge(now);
    }
    EXPECT_EQ(ever.size(), table.Items().size());
}

TEST(Airdrops, ACrateHoldsAGunWithItsAmmunitionAndFitsItsSlots) {
    SeededRandom random(3);
    for (int roll = 0; roll < 300; ++roll) {
        const std::vector<ItemStack> stacks = Airdrops::Roll(random);
        // The gun has to be the first stack and its ammunition the second; the checks below rely
        // on that order.
        EXPECT_LE(stacks[0].Ammo, Weapons::MagSize(stacks[0].Item) / 2);
        EXPECT_EQ(stacks[1].Item, Items::Get(stacks[0].Item).Ammo);
        EXPECT_LE(stacks[1].Count, Items::Get(stacks[1].Item).Stack);
        EXPECT_LE(std::ssize(stacks), Airdrops::CrateSlots);
    }
}

TEST(Airdrops, APlannedCrateLandsOnItsTargetOnTime) {
    CrateFall fall = Airdrops::Release(Airdrops::Plan(120.0f, -80.0f, 12.0f, 37.0f));
    while (fall.Pos.Y > 12.0f) Airdrops::StepCrate(fall, 0.05f);
    EXPECT_NEAR(fall.Pos.X, 120.0f, 0.01f);
    EXPECT_NEAR(fall.Pos.Z, -80.0f, 0.01f);
    EXPECT_NEAR(fall.Vel.Y, -Airdrops::ChuteSpeed, 0.01f);
    // The last step can overshoot the landing by up to its own 0.05 s, which the tolerance of 0.06
    // covers.
    EXPECT_NEAR(fall.T + 24.0f, Airdrops::FlareToLanding(12.0f), 0.06f);
}

TEST(Airdrops, SearchesAtSeaGiveUpAfterTheirDraws) {
    const HeightField sea([](float, float) { return -5.0f; });
    SeededRandom random(4), byHand(4);
    EXPECT_EQ(Airdrops::NearSpot(sea, random, 3.0f, 4.0f).X, 3.0f);
    EXPECT_FALSE(Airdrops::RandomSpot(sea, random));
    for (int draw = 0; draw < 60 + 400; ++draw) byHand.Next();
    EXPECT_EQ(random.Next(), byHand.Next());
}

TEST(LootSpots, AnIslandGetsItsClustersOnTheGroundWithDecorBeside) {
    const HeightField field(12345);
    const std::vector<LootPoint> points = LootSpots::Generate(field);
    std::size_t inRuins = 0;
    for (const Ruin& ruin : field.Ruins()) inRuins += ruin.Loot.size();

    int crates = 0, props = 0;
    // The points from ruins come first in the list, so skipping as many as the ruins hold leaves
    // those of the clusters.
    for (const LootPoint& point : std::span(points).subspan(inRuins)) {
        crates += Loot::IsCrate(point.Kind);
        EXPECT_NEAR(point.Y, field.Sample(point.X, point.Z), 0.2f);
        const std::vector<LootDecor::Piece> decor = LootDecor::Around(point, 1);
        EXPECT_EQ(decor.at(0).Kind, StructureKind::Pallet);
        if (decor.size() < 2) continue;
        ++props;
        EXPECT_TRUE(Loot::IsDecor(decor[1].Kind));
        EXPECT_NEAR(std::hypot(decor[1].X - point.X, decor[1].Z - point.Z), 1.95f, 0.46f);
    }
    EXPECT_EQ(crates, LootSpots::InlandClusters);
    // Without the cast this would be an integer division and give 0 for nearly every count.
    EXPECT_NEAR(props / static_cast<double>(points.size() - inRuins), LootDecor::PropChance, 0.15);
}

}  // namespace
}  // namespace OstrelKethra::Shared
