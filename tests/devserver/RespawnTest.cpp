// Where a player wakes again after dying and asking for the shore.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "shared/core/ItemLore.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

// An empty list of spots leaves the result at Infinity, so the check for a wake near the shore
// fails instead of passing by accident.
float NearestSpot(const Beaches& shore, Vec3 feet) {
    float nearest = Infinity;
    for (const Vec3 spot : shore.Spots()) nearest = Min(nearest, PlanDistance(spot, feet));
    return nearest;
}

// One of each item of the starting kit, and nothing more: a new life brings no second rock.
void ExpectStartingKit(Guest& guest) {
    for (const ItemId item : ItemLore::StartingKit) EXPECT_EQ(guest.Count(item), 1) << NameOf(item);
}

TEST(Respawn, TheShoreIsSandJustAboveTheSea) {
    LocalServer game;
    const Island& land = game.State().Land;
    // Asserted first because with no spots the loop below would check nothing and still pass.
    ASSERT_GT(land.Shore.Spots().size(), 20u);
    float west = Infinity, east = -Infinity;
    for (const Vec3 spot : land.Shore.Spots()) {
        EXPECT_GE(spot.Y, 0.4f);
        EXPECT_LE(spot.Y, 2.5f);
        EXPECT_FALSE(land.InMonument(spot.X, spot.Z, 0.0f));
        west = Min(west, spot.X);
        east = Max(east, spot.X);
    }
    // Measured along X only. With a half size of 100, spots from X -60 to 60 span 120 and pass,
    // while a single beach from 40 to 90 spans 50 and fails.
    EXPECT_GT(east - west, GameConfig::WorldHalfSize) << "beaches all round the island, not one stretch";
}

TEST(Respawn, OnTheShoreWakesAtARandomBeachNotAtTheFirstSpawn) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    const Island& land = game.State().Land;
    EXPECT_LT(PlanDistance(game.PlayerOf(anna).Feet(), land.Spawn), 5.0f);
    ExpectStartingKit(anna);

    std::set<std::pair<int, int>> wakePlaces;
    for (int life = 0; life < 4; ++life) {
        anna.Client.SendAdmin(AdminOp::Die);
        // The death must reach the client before the respawn is asked for; otherwise the next
        // wait, for Dead to be false, would end at once.
        ASSERT_TRUE(game.RunUntil([&] { return anna.Client.Dead; }));
        anna.Client.SendRespawn(false);
        ASSERT_TRUE(game.RunUntil([&] { return !anna.Client.Dead; }));
        const Vec3 feet = game.PlayerOf(anna).Feet();
        EXPECT_LT(NearestSpot(land.Shore, feet), 6.0f);
        EXPECT_GT(PlanDistance(feet, land.Spawn), 20.0f);
        ExpectStartingKit(anna);
        wakePlaces.insert({RoundToInt(feet.X), RoundToInt(feet.Z)});
    }
    // Places are rounded to whole units, and one repeat in four lives is allowed: A, B, A, C still
    // gives three.
    EXPECT_GE(wakePlaces.size(), 3u);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
