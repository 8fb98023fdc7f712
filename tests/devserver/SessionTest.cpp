/*
 * Runs a server and its clients in one process and checks joining, refusal, admin rights, movement
 * prediction and item moves from both ends. Most tests go through LocalServer, where a request or
 * reply is seen only after the game has been stepped, so each sends, runs, then reads the client's
 * copy or the server's state. One test uses real UDP sockets and drives the updates itself, and
 * another speaks the protocol by hand to send versions that GameClient would not.
 */
#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "net/client/ClientLimits.h"
#include "net/protocol/ToClient.h"
#include "net/protocol/ToServer.h"
#include "net/transport/UdpTransport.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

TEST(Sessions, AReturningPlayerIsKnownByToken) {
    LocalServer game;
    Guest& first = game.Join("Anna");
    // The scrap is put straight into the server's pack, so the second client can count seven only
    // if the server handed it the same player.
    game.PlayerOf(first).Pack.Add(ItemId::Scrap, 7);
    Guest& second = game.Join("Anna");
    EXPECT_EQ(first.Client.State, ClientState::Failed);
    EXPECT_EQ(second.Client.MyId, first.Client.MyId);
    EXPECT_EQ(second.Count(ItemId::Scrap), 7);
}

// The last place goes to whoever comes first, and a bot is turned away from a full server like anyone else.
TEST(Sessions, AFullServerTurnsAwayTheNextPlayerAndTheNextBot) {
    // The crowd leaves exactly one place free, which Anna takes; both later joins must fail
    // without pushing her out.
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

// A client of another version says hello as it may and hears why it is turned away, in words that name both versions;
// it never takes a place in the game.
class OlderOrNewerClient final : private TransportListener {
public:
    // All the work happens in the constructor: connect, greet once connected, and wait for the
    // refusal. If none arrives before RunUntil gives up, Refusal stays empty and the test's
    // comparison fails. Private inheritance still lets the lambda pass itself as the listener,
    // since it is written inside the class.
    OlderOrNewerClient(LocalServer& game, int version) : _transport(game.Network.MakeClient()) {
        _peer = _transport->Connect("localhost", GameConfig::DefaultPort, ConnectionKey());
        ToServer::Hello hello{.Token = "another-version", .Name = "Old"};
        hello.Version = version;
        game.RunUntil([&] {
            _transport->Poll(*this);
            if (_connected && !_greeted) _transport->Send(*_peer, Encode(_writer, hello), Delivery::Reliable);
            // Set in the same pass as the send, so the hello goes out once however many passes
            // follow. For example, passes before the connection leave both flags false, the first
            // one after it sends, and later ones only poll and flush.
            _greeted = _greeted || _connected;
            _transport->Flush();
            return Refusal.has_value();
        });
    }

    std::optional<std::string> Refusal;

private:
    void OnConnected(PeerId) override { _connected = true; }
    void OnDisconnected(PeerId, DisconnectReason) override {}
    void OnReceived(PeerId, Packet packet, Delivery) override {
        // The first byte names the message and the rest is its body, hence the subspan from 1
        // below. Other messages and empty packets are ignored.
        if (packet.empty() || static_cast<S2C>(packet.front()) != S2C::Rejected) return;
        ByteReader reader(packet.subspan(1));
        Refusal = Decode<ToClient::Rejected>(reader).Reason;
    }

    std::unique_ptr<ClientTransport> _transport;
    std::optional<PeerId> _peer;
    ByteWriter _writer;
    bool _connected = false, _greeted = false;
};

TEST(Sessions, AClientOfAnotherVersionIsTurnedAwayWithBothVersionsNamed) {
    LocalServer game;
    const int ours = GameConfig::ProtocolVersion;
    // The neighbours catch a check that accepts nearly equal versions; the negative and extreme
    // values must also reach the server unaltered, as the refusal quotes them back. For -1 the
    // text ends in -1.
    for (const int version : {ours - 1, ours + 1, 0, -1, INT_MIN, INT_MAX}) {
        const OlderOrNewerClient other(game, version);
        EXPECT_EQ(other.Refusal, fmt::format("Другая версия игры: у сервера {}, у вас {}", ours, version)) << version;
    }
    EXPECT_TRUE(game.State().Players.Online().empty());
}

TEST(Sessions, OnlyLoopbackPeersAreAdmins) {
    LocalServer game;
    Guest& stranger = game.Join("Boris", false);
    stranger.Client.SendAdminGive(ItemId::Wood, 10);
    // Gives the request time to be handled and answered, so a count of zero means it was refused
    // and not merely still on its way.
    game.Run(0.3f);
    EXPECT_FALSE(stranger.Client.IsAdmin);
    EXPECT_EQ(stranger.Count(ItemId::Wood), 0);
}

TEST(Sessions, TwoPlayersSeeEachOtherMoveOverUdp) {
    Server server({.Peaceful = true}, ListenUdp({}));
    GameClient walker, watcher;
    walker.Connect("127.0.0.1", server.Port(), "walker", "Walker");
    watcher.Connect("127.0.0.1", server.Port(), "watcher", "Watcher");
    // The walker counts as seen only from the watcher's side, once it is visible and more than 6
    // units past the spawn along Z, so the spawn position alone cannot satisfy it.
    const auto seenAhead = [&] {
        const RemotePlayer* seen = watcher.FindPlayer(walker.MyId);
        return seen && seen->Visible && seen->Z > server.State().Land.Spawn.Z + 6.0f;
    };
    // Each pass moves the game on by 0.02 seconds but sleeps a real millisecond, to let the
    // sockets deliver. The limit of 60000 passes is 1200 game seconds, and at least a minute of
    // real time, before the test fails.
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
    // Read before the teleport, so the count covers the walk alone.
    EXPECT_EQ(client.SnapCorrections, 0);

    client.SendAdminTeleport(AdminPlace::Warehouse);
    game.Run(1.0f);
    client.SendSpawnVehicle(VehicleKind::Buggy);
    game.Run(2.0f);
    // Takes the highest id the client knows. The run above must have brought the buggy to the
    // client, since an empty map has no last element to read.
    client.SendEnterVehicle(client.Vehicles.rbegin()->first);
    ASSERT_TRUE(game.RunUntil([&] { return client.Driving(); }));
    const Vec3 start = client.RenderPos();
    float farthest = 0.0f;
    for (int step = 0; step < 400; ++step) {
        client.SetVehicleInput(0.6f, 0.7f, 0.0f, 0.0f, false, false, false);
        game.Step();
        farthest = Max(farthest, PlanDistance(start, client.RenderPos()));
    }
    // Without this, a buggy that never moved would pass the correction check below.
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

    // Adds up each item over the pack, the worn things and the open box, whatever the slots: a
    // stack of 10 split into 4 and 6 still counts 10. The box must be open on the client, or
    // value() throws.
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
    // The last id is not the opened box. The census does not look there, so anything moved into it
    // would show up as a loss.
    const int containers[] = {Protocol::SelfContainer, Protocol::WearContainer, box.Id, box.Id - 1};
    // A fixed seed repeats the same moves each run, so a failure can be reproduced.
    SeededRandom random(1);
    for (int move = 0; move < 3000; ++move) {
        // One slot range serves all four containers whatever their size, and source and target may
        // be the same container or even the same slot.
        const int from = containers[random.NextBelow(4)], to = containers[random.NextBelow(4)],
                  slot = random.NextBelow(26);
        anna.Client.SendMoveItem(from, slot, to, random.NextBetween(-2, 26));
        // Happens at moves 0, 200 and so on up to 2800, fifteen times in all, mixing whole
        // transfers in with the single ones.
        if (move % 200 == 0) anna.Client.SendTakeAll(from);
    }
    game.Run(0.3f);
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
