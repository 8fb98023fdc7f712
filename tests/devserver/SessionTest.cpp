#include <gtest/gtest.h>

#include <thread>

#include "net/client/ClientLimits.h"
#include "net/transport/UdpTransport.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

TEST(Sessions, AReturningPlayerIsKnownByToken) {
    LocalServer game;
    Guest& first = game.Join("Anna");
    game.PlayerOf(first).Pack.Add(ItemId::Scrap, 7);
    Guest& second = game.Join("Anna");
    EXPECT_EQ(first.Client.State, ClientState::Failed);
    EXPECT_EQ(second.Client.MyId, first.Client.MyId);
    EXPECT_EQ(second.Count(ItemId::Scrap), 7);
}

// The last place goes to whoever comes first, and a bot is turned away from a full server like anyone else.
TEST(Sessions, AFullServerTurnsAwayTheNextPlayerAndTheNextBot) {
    LocalServer game({.Peaceful = true, .Crowd = GameConfig::MaxPlayers - 1});
    Guest& last = game.Join("Anna");
    ASSERT_EQ(last.Client.State, ClientState::InWorld);
    EXPECT_EQ(last.Client.Players.size(), ClientLimits::Players);
    for (const bool bot : {false, true}) {
        Guest& turnedAway = game.Join(bot ? "Bot" : "Boris", true, bot);
        EXPECT_EQ(turnedAway.Client.State, ClientState::Failed) << bot;
        EXPECT_EQ(turnedAway.Client.Error, "Сервер заполнен") << bot;
    }
    EXPECT_EQ(game.State().Players.Online().size(), std::size_t{GameConfig::MaxPlayers});
    EXPECT_EQ(last.Client.State, ClientState::InWorld);
}

TEST(Sessions, OnlyLoopbackPeersAreAdmins) {
    LocalServer game;
    Guest& stranger = game.Join("Boris", false);
    stranger.Client.SendAdminGive(ItemId::Wood, 10);
    game.Run(0.3f);
    EXPECT_FALSE(stranger.Client.IsAdmin);
    EXPECT_EQ(stranger.Count(ItemId::Wood), 0);
}

TEST(Sessions, TwoPlayersSeeEachOtherMoveOverUdp) {
    Server server({.Peaceful = true}, ListenUdp({}));
    GameClient walker, watcher;
    walker.Connect("127.0.0.1", server.Port(), "walker", "Walker");
    watcher.Connect("127.0.0.1", server.Port(), "watcher", "Watcher");
    const auto seenAhead = [&] {
        const RemotePlayer* seen = watcher.FindPlayer(walker.MyId);
        return seen && seen->Visible && seen->Z > server.State().Land.Spawn.Z + 6.0f;
    };
    for (int frame = 0; frame < 60000 && !seenAhead(); ++frame) {
        walker.SetInput(0.0f, 1.0f, 0.0f, 0.0f, false, false, false, false);
        walker.Update(0.02f);
        watcher.Update(0.02f);
        server.Update(0.02);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(seenAhead());
}

TEST(Prediction, HoldsOnABadLine) {
    LocalServer game({.Peaceful = true, .Link = {.LagMs = 100, .LossPercent = 5.0f}});
    GameClient& client = game.Join("Anna").Client;
    for (int step = 0; step < 800; ++step) {
        client.SetInput(0.3f, 1.0f, static_cast<float>(step) * 2.0f, 0.0f, step % 25 == 0, step % 200 > 100, false,
                        false);
        game.Step();
    }
    client.SetInput(0.0f, 0.0f, 0.0f, 0.0f, false, false, false, false);
    EXPECT_EQ(client.SnapCorrections, 0);

    client.SendAdminTeleport(AdminPlace::Warehouse);
    game.Run(1.0f);
    client.SendSpawnVehicle(VehicleKind::Buggy);
    game.Run(2.0f);
    client.SendEnterVehicle(client.Vehicles.rbegin()->first);
    ASSERT_TRUE(game.RunUntil([&] { return client.Driving(); }));
    const Vec3 start = client.RenderPos();
    float farthest = 0.0f;
    for (int step = 0; step < 400; ++step) {
        client.SetVehicleInput(0.6f, 0.7f, 0.0f, 0.0f, false, false, false);
        game.Step();
        farthest = Max(farthest, PlanDistance(start, client.RenderPos()));
    }
    EXPECT_GT(farthest, 3.0f);
    EXPECT_EQ(client.VehicleCorrections, 0);
}

TEST(Containers, NoSequenceOfMovesCreatesOrDestroysItems) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    anna.Client.SendAdmin(AdminOp::TestKit);
    anna.Client.SendAdminGive(ItemId::MetalHelmet, 2);
    anna.Client.SendBuild(StructureKind::Box, game.State().Land.Below(anna.Client.RenderPos() + Vec3::Forward * 2.0f));
    game.Run(0.3f);
    const Structure& box = *anna.Newest(StructureKind::Box);
    anna.LookAt(box.Position() + Vec3::Up * 0.3f);
    anna.Client.SendInteract();
    game.Run(0.3f);

    const auto census = [&] {
        std::map<ItemId, int> counts;
        for (const Inventory& inventory : {anna.Client.Inv, anna.Client.Wear, anna.Client.OpenContainer.value()}) {
            for (const ItemStack& stack : inventory.Slots) {
                if (!stack.IsEmpty()) counts[stack.Item] += stack.Count;
            }
        }
        return counts;
    };
    const auto before = census();
    const int containers[] = {Protocol::SelfContainer, Protocol::WearContainer, box.Id, box.Id - 1};
    SeededRandom random(1);
    for (int move = 0; move < 3000; ++move) {
        const int from = containers[random.NextBelow(4)], to = containers[random.NextBelow(4)],
                  slot = random.NextBelow(26);
        anna.Client.SendMoveItem(from, slot, to, random.NextBetween(-2, 26));
        if (move % 200 == 0) anna.Client.SendTakeAll(from);
    }
    game.Run(0.3f);
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
