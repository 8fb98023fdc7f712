/*
 * Exercises the rules behind animal behaviour: senses, harvest yields, collision solids, home
 * zones and gait blending. Most tests call rule functions directly with hand-worked expectations.
 * The solids test instead drives a CollisionWorld through placing, moving and removing, and the
 * zone test generates a whole layout over an artificial map. Height fields are built from small
 * lambdas, so the terrain is known exactly.
 */
#include <gtest/gtest.h>

#include "shared/combat/animals/AnimalGaits.h"
#include "shared/combat/animals/AnimalSolids.h"
#include "shared/combat/animals/AnimalZones.h"
#include "shared/combat/animals/Senses.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/nodes/NodeSpawn.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {
namespace {

using enum AnimalKind;

TEST(Animals, CoverAndStealthShortenTheirSenses) {
    EXPECT_EQ(Animals::SightRange(Animals::Get(Deer), {}), 28);
    EXPECT_NEAR(Animals::SightRange(Animals::Get(Deer), {.Night = true, .Crouched = true, .Trees = 2, .Grass = 1}),
                3.84f, 0.01f);

    const AnimalDef& wolf = Animals::Get(Wolf);
    // Below some pace the wolf hears nothing at all, not merely at a shorter range.
    EXPECT_EQ(Animals::HearRange(wolf, 0.5f, false, false), 0);
    EXPECT_EQ(Animals::HearRange(wolf, 2, true, false), 3);
    EXPECT_EQ(Animals::HearRange(wolf, 4, false, false), 9);
    EXPECT_FLOAT_EQ(Animals::HearRange(wolf, 6, false, true), 24.2f);

    EXPECT_TRUE(Senses::Behind(90, -5, 1));
    // Yaw 90 faces +X. An offset of (-1, 5) is mostly to the side, so it does not count as behind,
    // and neither does a zero offset, which has no direction.
    EXPECT_FALSE(Senses::Behind(90, -1, 5));
    EXPECT_FALSE(Senses::Behind(90, 0, 0));
    EXPECT_TRUE(Senses::InView(0, 10, 10, 10, 90));
    EXPECT_FALSE(Senses::InView(0, 10, 10, 10, 91));
    EXPECT_TRUE(Senses::InView(0, 10, 10, 10, 8));
}

TEST(Animals, ToolsDecideTheHarvest) {
    EXPECT_EQ(Animals::Yield(8, Animals::HarvestEfficiency(ItemId::Rock)), 4);
    // A small amount is not rounded away while the efficiency is above zero, but an item with no
    // efficiency yields nothing, as the next check shows.
    EXPECT_EQ(Animals::Yield(1, 0.3f), 1);
    EXPECT_EQ(Animals::Yield(10, Animals::HarvestEfficiency(ItemId::Wood)), 0);
    EXPECT_EQ(Animals::HarvestPower(ItemId::Chainsaw), 12);
}

TEST(Animals, TheirSolidsFollowThemAndLeaveNothingBehind) {
    const HeightField flat([](float, float) { return 0.0f; });
    CollisionWorld world(flat);
    // Probes with a small circle; being pushed means that something solid stands there.
    const auto blocked = [&](float x, float z) { return world.PushCircle(x, z, {0.1f, 1, 0.05f}).Moved; };
    const auto solids = Animals::MakeSolids(Bear, 4);

    // The flag is false for the first placement and true for the move further down, which has to
    // clear the old position as well. At yaw 90 the bear is long along X, so one unit ahead and
    // behind is blocked but one unit to the side is free.
    Animals::PlaceSolids(world, solids, false, Bear, {0, 0, 0}, 90);
    EXPECT_TRUE(blocked(1, 0));
    EXPECT_TRUE(blocked(-1, 0));
    EXPECT_FALSE(blocked(0, 1));
    Animals::PlaceSolids(world, solids, true, Bear, {50, 0, 0}, 0);
    EXPECT_FALSE(blocked(1, 0));
    EXPECT_TRUE(blocked(50, 1));
    Animals::RemoveSolids(world, solids);
    EXPECT_FALSE(blocked(50, 1));
    // After removal the world holds no reference, leaving the vector as sole owner.
    EXPECT_EQ(solids[0].use_count(), 1);
}

TEST(AnimalZones, KeepTheirDistanceAndPreferTheirWoods) {
    const HeightField plateau([](float, float) { return 18.0f; });
    std::vector<NodeSpawn> eastWoods;
    // Trees stand on a 10-unit grid at positive X alone: 40 columns of 80, 3200 in all.
    for (float x = 5; x < 400; x += 10) {
        for (float z = -395; z < 400; z += 10) eastWoods.push_back({.Kind = NodeKind::Tree, .X = x, .Z = z});
    }
    const std::vector<AnimalZone> zones = Animals::GenerateZones(plateau, eastWoods);
    ASSERT_EQ(zones.size(), 31u);
    EXPECT_EQ(Animals::Cap(zones, Bear), 3);
    for (const AnimalZone& zone : zones) {
        EXPECT_EQ(zone.Forest, zone.Kind != Deer);
        // The index equals the position in the list, so this compares a zone with those before it
        // and covers each pair once. Zones of one kind keep 60 apart, different kinds 40.
        for (const AnimalZone& earlier : std::span(zones).first(zone.Index)) {
            EXPECT_GE(std::hypot(zone.X - earlier.X, zone.Z - earlier.Z), zone.Kind == earlier.Kind ? 60 : 40);
        }
    }
    // The layout must depend on where the trees are, not on the order they are listed in.
    std::ranges::reverse(eastWoods);
    EXPECT_EQ(Animals::GenerateZones(plateau, eastWoods), zones);

    EXPECT_EQ(Animals::GenerateZones(plateau, {}).size(), 31u) << "without woods they settle anywhere";
    EXPECT_TRUE(Animals::GenerateZones(HeightField([](float, float) { return -5.0f; }), {}).empty());
}

TEST(AnimalGaits, TheFeetKeepPaceWithTheGround) {
    // Walk covers 1.5 per second in a cycle of 1 second, run 6 in half a second, so their strides
    // are 1.5 and 3 and their cadences 1 and 2. At speed 3 without a trot, a blend b must satisfy
    // 1.5 * (1 + b) * (1 + b) = 3, giving b = 0.41421 at rate 1. With a trot the blend is 0.5,
    // whose natural speed is 2.25 * 1.5 = 3.375, so playback slows to 3 / 3.375 = 0.8889. Outside
    // the range one gait plays at 1.2 / 1.5 or 9 / 6.
    const AnimalGaits::Gait gaits[]{{"walk", 1.5f, 1}, {"run", 6, 0.5f}};
    const struct {
        float Speed;
        bool HasTrot;
        AnimalGaits::GaitMix Mix;
    } cases[]{{3, false, {0, 1, 0.41421f, 1}},
              {3, true, {0, 1, 0.5f, 0.8889f}},
              {1.2f, false, {0, 0, 0, 0.8f}},
              {9, false, {1, 1, 0, 1.5f}}};
    for (const auto& test : cases) {
        const AnimalGaits::GaitMix mix = AnimalGaits::Pick(gaits, test.HasTrot, test.Speed);
        EXPECT_EQ(std::pair(mix.A, mix.B), std::pair(test.Mix.A, test.Mix.B));
        EXPECT_NEAR(mix.Blend, test.Mix.Blend, 1e-4f);
        EXPECT_NEAR(mix.Rate, test.Mix.Rate, 1e-4f);
    }
    EXPECT_THROW(AnimalGaits::Pick({}, false, 1), std::invalid_argument);
}

}  // namespace
}  // namespace OstrelKethra::Shared
