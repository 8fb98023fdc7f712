/*
 * Sends a client more than it will keep and checks what stays, what is refused and how often that
 * is logged. Single additions past a bound are dropped one by one, while a snapshot or a welcome
 * that breaks a bound is refused as a whole, and such a welcome ends the session. Tests on the
 * fixture begin with a client already in an empty island; the others make their own servers,
 * because the welcome itself is what they test. One last test bounds time instead of size: slow
 * messages are spread over frames without losing their order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "net/InWorld.h"
#include "net/client/ClientLimits.h"
#include "shared/world/building/StructureTable.h"
#include "support/HostileBounds.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Shared {
namespace {

struct LimitsTest : InWorld {};

// One kind of thing sent over and over: `Say` sends the one with the given id and `Kept` counts
// what the client holds, so that one loop serves kinds with different messages and containers.
struct Flood {
    const char* Name;
    std::size_t Bound;
    std::function<void(ScriptedServer&, int id)> Say;
    std::function<std::size_t(const GameClient&)> Kept;
};

TEST_F(LimitsTest, AFloodOfNewThingsStopsAtTheBoundAndIsToldOnce) {
    const Flood floods[] = {
        {"players", ClientLimits::Players,
         [](ScriptedServer& s, int id) {
             s.Say(ToClient::PlayerJoin{id, "п"});
         },
         [](const GameClient& c) { return c.Players.size(); }},
        {"structures", ClientLimits::Structures,
         [](ScriptedServer& s, int id) {
             // The place depends on the id, so that the total stops this flood and not the bound
             // of a single cell, which the next test reaches with a fixed place.
             s.Say(ToClient::StructureAdd{{.Id = id, .Kind = StructureKind::Box, .Pos = Hostile::Apart(id, 3.0f)}});
         },
         [](const GameClient& c) { return c.Structures->All.size(); }},
        {"vehicles", ClientLimits::Vehicles,
         [](ScriptedServer& s, int id) {
             s.Say(ToClient::VehicleAdd{.Id = id, .State = {.Pos = Hostile::Apart(id, 8.0f)}});
         },
         [](const GameClient& c) { return c.Vehicles.size(); }},
        {"weak spots", ClientLimits::NodeSpots,
         [](ScriptedServer& s, int id) {
             s.Say(ToClient::NodeSpot{id, 1, 0.5f, 0.4f});
         },
         [](const GameClient& c) { return c.NodeSpots.size(); }},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.Name);
        // Made anew for each row, so that the one line expected below belongs to this kind alone.
        Testing::LogCapture log;
        // Fifty refusals in a row must leave a single log line, not fifty.
        const int over = static_cast<int>(flood.Bound) + 50;
        for (int id = 1; id <= over; ++id) flood.Say(*this, id);
        EXPECT_EQ(flood.Kept(Client), flood.Bound);
        EXPECT_EQ(log.Lines.size(), 1u);
        flood.Say(*this, 1);  // One that it has is still changed.
        // The list is full here, so a message about a known id must neither be counted as a new
        // thing nor push another out.
        EXPECT_EQ(flood.Kept(Client), flood.Bound);
    }
}

// Every query about a spot reads all that its cell of the collision grid lists, so a pile in one place would make each
// of them slow.
TEST_F(LimitsTest, APileInOnePlaceStopsAtWhatThatPlaceHolds) {
    // The first bound counts solids and `Kept` counts structures; the two can be compared because
    // a box counts as one solid. The boxes are still there when the vehicles come to the same
    // spot, so the second row also shows that the two kinds are counted apart.
    const Flood piles[] = {
        {"structures", ClientLimits::StructureSolidsInOneCell,
         [](ScriptedServer& s, int id) {
             s.Say(ToClient::StructureAdd{{.Id = id, .Kind = StructureKind::Box, .Pos = {0.5f, 0.0f, 0.5f}}});
         },
         [](const GameClient& c) { return c.Structures->All.size(); }},
        {"vehicles", ClientLimits::VehiclesInOneCell,
         [](ScriptedServer& s, int id) {
             s.Say(ToClient::VehicleAdd{.Id = id, .State = {.Pos = {0.5f, 0.0f, 0.5f}}});
         },
         [](const GameClient& c) { return c.Vehicles.size(); }},
    };
    for (const Flood& pile : piles) {
        SCOPED_TRACE(pile.Name);
        Testing::LogCapture log;
        for (int id = 1; id <= static_cast<int>(pile.Bound) + 50; ++id) pile.Say(*this, id);
        EXPECT_EQ(pile.Kept(Client), pile.Bound);
        EXPECT_EQ(log.Lines.size(), 1u);
    }

    // Nor can a loose sack be moved onto the pile; elsewhere it may go.
    Say(ToClient::StructureAdd{{.Id = 9000, .Kind = StructureKind::ItemSack, .Pos = {30.0f, 0.0f, 30.0f}}});
    // Not the exact spot of the pile, but one in the same cell, which is what the bound goes by.
    // The refused move leaves the sack at 30.
    Say(ToClient::SackMove{9000, {1.0f, 0.0f, 1.0f}});
    EXPECT_EQ(Client.FindStructure(9000)->X, 30.0f);
    Say(ToClient::SackMove{9000, {40.0f, 0.0f, 40.0f}});
    EXPECT_EQ(Client.FindStructure(9000)->X, 40.0f);
}

// What has been let in spread out may not be moved into one place later, by snapshot.
TEST_F(LimitsTest, ASnapshotPilingUpWhatMovesInOnePlaceIsRefusedWhole) {
    // Static, so that the lambdas below can use it without capturing it.
    static constexpr Vec3 Pile{0.5f, 0.0f, 0.5f};
    // Four more than one cell takes, so that a snapshot of them all is too many while one of the
    // first few still fits.
    const int vehicles = static_cast<int>(ClientLimits::VehiclesInOneCell) + 4;
    for (int id = 1; id <= vehicles; ++id)
        Say(ToClient::VehicleAdd{.Id = id, .State = {.Pos = Hostile::Apart(id, 8.0f)}});
    const auto snapshotOf = [](int count) {
        ToClient::VehicleSnapshot snapshot;
        for (int id = 1; id <= count; ++id) snapshot.Entries.push_back({.Id = id, .State = {.Pos = Pile}});
        return snapshot;
    };
    // The newest sample that the client took for the vehicle. After a refused snapshot that is
    // still the place it was added at.
    const auto heading = [&](int id) { return Client.FindVehicle(id)->Samples.back().S.Pos; };

    Testing::LogCapture log;
    Say(snapshotOf(vehicles));
    // Vehicle 1 alone would have fitted on the pile; that it has not moved shows that nothing of
    // the snapshot was applied.
    EXPECT_EQ(heading(1), Hostile::Apart(1, 8.0f));
    EXPECT_EQ(log.Lines.size(), 1u);
    // Exactly as many as the cell holds is let in. The last four vehicles are not listed, and keep
    // their places.
    Say(snapshotOf(static_cast<int>(ClientLimits::VehiclesInOneCell)));
    EXPECT_EQ(heading(1), Pile);
    EXPECT_EQ(heading(vehicles), Hostile::Apart(vehicles, 8.0f));

    const auto animalsAt = [](int count, Vec3 spot, std::uint8_t flags) {
        ToClient::Animals animals;
        for (int id = 1; id <= count; ++id) animals.Entries.push_back({.Id = id, .Pos = spot, .Flags = flags});
        return animals;
    };
    const int herd = static_cast<int>(ClientLimits::AnimalsInOneCell);
    // No animal is known yet, so a refusal of the whole list leaves none, where a cut at the bound
    // would leave a full herd.
    Say(animalsAt(herd + 1, Pile, 0));
    EXPECT_TRUE(Client.Animals.empty());
    EXPECT_EQ(log.Lines.size(), 2u);
    Say(animalsAt(herd, Pile, 0));
    EXPECT_EQ(Client.Animals.size(), static_cast<std::size_t>(herd));

    // A dead one lies outside the collision world, and only the last spot of an animal listed twice counts.
    ToClient::Animals crowding = animalsAt(herd, Pile, AnimalFlags::Dead);
    // The list has `herd` + 3 entries for `herd` + 2 animals. The dead do not count, and the
    // second entry of the last animal takes it to 40, so one living animal ends up on the pile and
    // the list is accepted without a new log line.
    crowding.Entries.push_back({.Id = herd + 1, .Pos = Pile});
    crowding.Entries.push_back({.Id = herd + 2, .Pos = Pile});
    crowding.Entries.push_back({.Id = herd + 2, .Pos = {40.0f, 0.0f, 40.0f}});
    Say(crowding);
    EXPECT_EQ(Client.Animals.size(), static_cast<std::size_t>(herd + 2));
    EXPECT_EQ(log.Lines.size(), 2u);
}

// One node too many in a cell fails the session, where a structure or vehicle too many, added
// later, is only dropped. The nodes share one spot and are few enough for the log to blame the
// place, not the length of the list.
TEST(Limits, AWelcomePilingUpResourceNodesInOnePlaceIsRefused) {
    Testing::LogCapture log;
    ScriptedServer server;
    ToClient::Welcome welcome;
    for (int id = 1; id <= static_cast<int>(ClientLimits::NodesInOneCell) + 1; ++id)
        welcome.Nodes.push_back({.Id = id, .Kind = NodeKind::Stone, .Pos = {2.0f, 0.0f, 2.0f}, .Alive = true});
    server.Welcome(welcome);
    EXPECT_EQ(server.Client.State, ClientState::Failed);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("resource nodes in one place"), std::string::npos) << log.Lines[0];
}

// Each list of a welcome, filled with `count` things: players, structures and nodes spread over the island, and
// monuments of both kinds piled on one site.
struct WelcomeList {
    const char* Name;
    std::size_t Bound;
    std::function<void(ToClient::Welcome&, int count)> Fill;
};

// The names are part of the check: the log line of a refused welcome must contain the name of its
// list, so a change of wording in either place needs the other changed too.
const WelcomeList WelcomeLists[] = {
    {"players", ClientLimits::Players,
     [](ToClient::Welcome& welcome, int count) {
         for (int id = 1; id <= count; ++id) welcome.Players.push_back({id, "п"});
     }},
    {"structures", ClientLimits::Structures,
     [](ToClient::Welcome& welcome, int count) {
         for (int id = 1; id <= count; ++id)
             welcome.Structures.push_back({.Id = id, .Kind = StructureKind::Box, .Pos = Hostile::Apart(id, 3.0f)});
     }},
    {"resource nodes", ClientLimits::Nodes,
     [](ToClient::Welcome& welcome, int count) {
         for (int id = 1; id <= count; ++id)
             welcome.Nodes.push_back({.Id = id, .Kind = NodeKind::Stone, .Pos = Hostile::Apart(id, 3.0f)});
     }},
    {"monuments", ClientLimits::Monuments,
     [](ToClient::Welcome& welcome, int count) {
         // A count of 3 gives Warehouse, Showcase, Warehouse. All stand on the same point, and a
         // full list of them must still be let in.
         for (int i = 0; i < count; ++i)
             welcome.Monuments.push_back(
                 {i % 2 ? MonumentKind::Showcase : MonumentKind::Warehouse, 60.0f, 0.0f, 60.0f});
     }},
};

TEST(Limits, AWelcomeListingMoreThanTheClientKeepsIsRefusedBeforeItsWorldIsBuilt) {
    for (const WelcomeList& list : WelcomeLists) {
        SCOPED_TRACE(list.Name);
        Testing::LogCapture log;
        // The two welcomes differ by one entry, and both clients log to the same capture, so the
        // single line expected also means that the full one was accepted in silence.
        ScriptedServer full, over;
        ToClient::Welcome fullWelcome, overWelcome;
        list.Fill(fullWelcome, static_cast<int>(list.Bound));
        list.Fill(overWelcome, static_cast<int>(list.Bound) + 1);
        full.Welcome(fullWelcome);
        over.Welcome(overWelcome);
        EXPECT_EQ(full.Client.State, ClientState::InWorld);
        EXPECT_EQ(over.Client.State, ClientState::Failed);
        // A null world tells a refusal made before the building from one made after it.
        EXPECT_EQ(over.Client.World, nullptr);
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_NE(log.Lines[0].find(list.Name), std::string::npos) << log.Lines[0];
    }
}

// Each list of the messages, filled to as many as its count carries or as the client keeps, and one past: the client
// keeps what the wire carries, and no more than its own bound.
TEST_F(LimitsTest, EveryListOfAMessageIsReadWholeToItsBoundAndNoFurther) {
    // The bound of the lists that are limited by the count on the wire and not by a limit of the
    // client's own.
    constexpr std::size_t Full = Hostile::ByteCount;
    Testing::LogCapture log;
    for (const PacketBytes& packet : Hostile::AtTheirBounds().Packets) {
        Client.OnReceive(packet);
        Client.WaitForWorld();
    }
    // The sizes are read after the last packet, so no later packet may clear an earlier list. What
    // is absent counts as 0, so that it fails its own row instead of being dereferenced.
    const struct {
        const char* Name;
        std::size_t Kept, Bound;
    } lists[] = {
        {"players", Client.Players.size(), ClientLimits::Players},
        {"teammates shown", Client.Mates.size(), ClientLimits::Mates},
        {"animals", Client.Animals.size(), Full},
        {"guards", Client.Guards.size(), Full},
        {"turrets", Client.Turrets.size(), Full},
        {"repair parts brought", Client.Vehicles.at(1)->Brought.size(), Full},
        {"container slots", Client.OpenContainer ? Client.OpenContainer->Slots.size() : 0, Full},
        {"crafting queue", Client.CraftQueue.size(), Full},
        {"team", Client.Team ? Client.Team->Members.size() : 0, Full},
        {"clan", Client.Clan ? Client.Clan->Members.size() : 0, Full},
        {"invitations", Client.Invites.size(), Full},
        {"authorised at the cupboard", Client.Cupboard ? Client.Cupboard->Authed.size() : 0, Full},
        {"map marks", Client.MapMarks.size(), Full},
    };
    for (const auto& list : lists) EXPECT_EQ(list.Kept, list.Bound) << list.Name;
    EXPECT_EQ(log.Lines.size(), 2u);  // Once for the players, once for the teammates shown.
}

// Each structure costs its handler at least 5 ms, so all 40 would hold one frame for 200 ms or
// more. The client has to stop partway and go on in the next `Update`.
TEST_F(LimitsTest, SlowMessagesSpreadOverFramesInTheirOrder) {
    std::vector<int> added;
    const Subscription onAdded = Client.StructureAdded.Subscribe([&](const Structure& piece) {
        added.push_back(piece.Id);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    // The structures are given no position and so share one place: this must stay within
    // `StructureSolidsInOneCell`, or some would be dropped.
    constexpr int Count = 40;
    // `Send` leaves the messages waiting for `Update`. The ids run down from 40 to 1, so that the
    // order of arrival cannot be mistaken for an order by id.
    for (int id = Count; id > 0; --id) Send(ToClient::StructureAdd{{.Id = id, .Kind = StructureKind::Box}});
    Send(ToClient::Rejected{"Конец"});

    Client.Update(0.01f);
    EXPECT_GE(added.size(), 1u);
    EXPECT_LT(added.size(), static_cast<std::size_t>(Count));
    EXPECT_TRUE(Client.InWorld());

    // With at least one message read in a frame, 40 more frames are enough for the 39 structures
    // that may be left and the rejection. The rejection ends the loop, and must not overtake the
    // structures sent before it.
    for (int frames = 0; frames < Count && Client.InWorld(); ++frames) Client.Update(0.01f);
    ASSERT_EQ(added.size(), static_cast<std::size_t>(Count));
    EXPECT_TRUE(std::ranges::is_sorted(added, std::greater{}));
    EXPECT_EQ(Client.Error, "Конец");
}

}  // namespace
}  // namespace OstrelKethra::Shared
