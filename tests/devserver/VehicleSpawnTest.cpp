// Where a vehicle that an administrator calls up is set down.
#include <gtest/gtest.h>

#include <vector>

#include "shared/vehicles/VehicleDefs.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float SettleSeconds = 3.0f;

// Sends the admin command and waits for the vehicle to be announced. Gives its id.
int CallUp(LocalServer& game, Guest& guest, VehicleKind kind) {
    const std::size_t before = guest.Client.Vehicles.size();
    guest.Client.SendAdminVehicle(kind);
    EXPECT_TRUE(game.RunUntil([&] { return guest.Client.Vehicles.size() > before; }));
    return guest.Client.Vehicles.rbegin()->first;
}

// Lets the vehicles drop onto their wheels, then checks that each came to rest where it was set down, the right way up.
void ExpectSettledUpright(LocalServer& game, const Guest& guest, const std::vector<int>& ids) {
    std::vector<Vec3> setDown;
    for (const int id : ids) setDown.push_back(guest.Client.Vehicles.at(id)->State.Pos);
    game.Run(SettleSeconds);
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const VehicleState& state = guest.Client.Vehicles.at(ids[index])->State;
        EXPECT_GT(state.Rot.Up().Y, 0.9f) << "vehicle " << ids[index] << " tipped over";
        EXPECT_LT(PlanDistance(state.Pos, setDown[index]), 0.3f)
            << "vehicle " << ids[index] << " was shoved out of something";
    }
}

TEST(VehicleSpawn, ASecondBuggyIsSetDownBesideTheFirstAndBothStayUpright) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    const Vec3 feet = game.PlayerOf(anna).Feet();

    const int first = CallUp(game, anna, VehicleKind::Buggy);
    EXPECT_NEAR(PlanDistance(anna.Client.Vehicles.at(first)->State.Pos, feet), 5.0f, 0.5f)
        << "an open spot keeps its place ahead";
    const int second = CallUp(game, anna, VehicleKind::Buggy);

    const float reach = VehicleDefs::Reach(VehicleDefs::Get(VehicleKind::Buggy));
    const Vec3 a = anna.Client.Vehicles.at(first)->State.Pos, b = anna.Client.Vehicles.at(second)->State.Pos;
    EXPECT_GT(PlanDistance(a, b), reach) << "not in one spot";
    EXPECT_GT(PlanDistance(b, feet), reach) << "not on top of the player who called it";
    EXPECT_LE(PlanDistance(b, feet), 5.5f) << "still within the reach of the player who called it";
    ExpectSettledUpright(game, anna, {first, second});
}

TEST(VehicleSpawn, ABuggyCalledUpAtATreeIsSetDownClearOfItsTrunk) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    const Island& land = game.State().Land;
    const Vec3 feet = game.PlayerOf(anna).Feet();
    // The nearest tree with a trunk to run into: young spruces have none.
    const auto solidTrunk = [&](const NodeSpawn& node) {
        return node.Kind == NodeKind::Tree && land.Collision.BandBlocked(node.X, node.Z, node.Y + 0.5f, node.Y + 1.5f);
    };
    const auto tree = std::ranges::min_element(land.Nodes, {}, [&](const NodeSpawn& node) {
        return solidTrunk(node) ? PlanDistance({node.X, 0.0f, node.Z}, feet) : Infinity;
    });
    ASSERT_TRUE(tree != land.Nodes.end() && solidTrunk(*tree));
    const Vec3 trunk{tree->X, 0.0f, tree->Z};
    game.Approach(anna, land.OnTerrain(trunk.X, trunk.Z), 5.0f);

    const int buggy = CallUp(game, anna, VehicleKind::Buggy);
    EXPECT_LE(PlanDistance(anna.Client.Vehicles.at(buggy)->State.Pos, game.PlayerOf(anna).Feet()), 5.5f);
    ExpectSettledUpright(game, anna, {buggy});
}

}  // namespace
}  // namespace OstrelKethra::DevServer
