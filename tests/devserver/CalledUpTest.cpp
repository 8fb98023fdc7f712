// What a program that plays many sessions on one server takes away between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "net/client/remote/Samples.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

std::set<int> VehicleIds(const Guest& guest) {
    std::set<int> ids;
    for (const auto& [id, vehicle] : guest.Client.Vehicles) ids.insert(id);
    return ids;
}

// A client hides an animal that the server has stopped reporting, and forgets it later.
std::size_t AnimalsSeen(const Guest& guest) {
    return std::ranges::count_if(guest.Client.Animals, [](const auto& entry) { return entry.second->Visible; });
}

TEST(CalledUp, TakingItAwayLeavesOnlyTheIslandsOwnVehiclesAndAnimals) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    const std::set<int> stocked = VehicleIds(anna);
    ASSERT_FALSE(stocked.empty()) << "the island is stocked with vehicles";
    const std::size_t animalsBefore = AnimalsSeen(anna);

    anna.Client.SendAdminVehicle(VehicleKind::Buggy);
    anna.Client.SendAdminVehicle(VehicleKind::Buggy);
    anna.Client.SendAdminAnimal(AnimalKind::Boar);
    ASSERT_TRUE(game.RunUntil(
        [&] { return anna.Client.Vehicles.size() == stocked.size() + 2 && AnimalsSeen(anna) > animalsBefore; }));

    game.Host.Restock();
    game.Run(static_cast<float>(Shared::SampleTrack::HideAfterSeconds) + 0.5f);
    EXPECT_EQ(VehicleIds(anna), stocked);
    EXPECT_EQ(AnimalsSeen(anna), animalsBefore);
}

TEST(CalledUp, RestockingParksTheIslandsOwnVehiclesWhereTheyFellAsleep) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    const auto& [id, buggy] = *std::ranges::find_if(
        anna.Client.Vehicles, [](const auto& entry) { return entry.second->Kind == VehicleKind::Buggy; });
    anna.Client.SendAdminTeleport(buggy->State.Pos.X + 2.0f, buggy->State.Pos.Z);
    game.Run(4.0f);  // Long enough for the buggy to have come to rest, and for its place to reach the client.
    const Vec3 parked = buggy->State.Pos;

    anna.Client.SendEnterVehicle(id);
    game.Run(0.3f);
    ASSERT_TRUE(anna.Client.InVehicle());
    anna.Client.SetVehicleInput(1.0f, 0.0f, 0.0f, 0.0f, false, false, false);
    game.Run(2.0f);
    anna.Client.SendExitVehicle();
    game.Run(0.3f);
    ASSERT_GT((buggy->State.Pos - parked).Length(), 1.0f);

    game.Host.Restock();
    game.Run(0.5f);
    EXPECT_LT((buggy->State.Pos - parked).Length(), 0.05f);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
