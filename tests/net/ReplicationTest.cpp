/*
 * Checks the state that a client builds from server messages, from the welcome to structures,
 * nodes, status, airdrops, flares, chat and teams. Messages go in through a scripted server, time
 * passes by running the client, and the results are read from its public state or from its events.
 * The order of messages matters throughout, since later ones refer to ids that earlier ones made.
 * Many cases send something repeated, late or out of range to fix whether the client ignores it,
 * limits it or keeps the old value.
 */
#include "net/InWorld.h"
#include "shared/core/Items.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/Structure.h"
#include "shared/world/collision/CollisionWorld.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Shared {
namespace {

using ReplicationTest = InWorld;

// High above the ground, so that a ray here meets only what a test has put in.
constexpr Vec3 InTheAir(0.0f, 150.0f, 0.0f);

// Sends a level ray 0.3 m above the base, from 5 m on one side to 5 m on the other. It tells that
// something solid is crossed, not what it is.
bool IsSolidAt(const GameClient& client, Vec3 base) {
    return client.World->Raycast(base + Vec3(-5.0f, 0.3f, 0.0f), Vec3::Right, 10.0f).has_value();
}

// A listener to WorldReady must find the structures and monuments in place, so the flag is worked
// out inside the callback rather than afterwards.
TEST(Welcome, TheWorldIsWholeWhenItIsAnnounced) {
    ScriptedServer server;
    GameClient& client = server.Client;
    int added = 0;
    bool whole = false;
    const Subscription onAdded = client.StructureAdded.Subscribe([&](const Structure&) { ++added; });
    const Subscription onReady = client.WorldReady.Subscribe(
        [&] { whole = client.InWorld() && client.FindStructure(9) && client.Monuments.size() == 1; });

    // A structure sent before the welcome belongs to no world and is dropped. Those inside the
    // welcome raise no StructureAdded either, which is why the count stays at zero.
    server.Say(ToClient::StructureAdd{{.Id = 1, .Kind = StructureKind::Box}});
    server.Welcome({.Ack = 40,
                    .Dead = true,
                    .Nodes = {{5, NodeKind::Tree, InTheAir, false}, {6, NodeKind::Tree, {NaN, 0.0f, 0.0f}}},
                    .Structures = {{.Id = 9, .Kind = StructureKind::Box}},
                    .Players = {{8, "<b>Злодей"}},
                    .Monuments = {{MonumentKind::Warehouse, 100.0f, 10.0f, 100.0f}}});
    EXPECT_TRUE(whole);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(client.DeathMessage, "Вы погибли");
    // Node 6 has a NaN coordinate and is left out. Node 5 is kept although it is dead, but has no
    // solid.
    EXPECT_EQ(client.Nodes.size(), 1u);
    EXPECT_FALSE(client.IsNodeAlive(5) || IsSolidAt(client, InTheAir));
    // Angle brackets in names are replaced by look-alikes, so a player cannot bring markup into
    // the interface.
    EXPECT_EQ(client.MemberName(8), "‹b›Злодей");

    // The numbering of inputs goes on from the acknowledged 40, so the first one sent is 41.
    // Starting from 1 again would make new inputs look old.
    server.Say(ToClient::Respawned{InTheAir, 40});
    client.Update(0.05f);
    EXPECT_EQ(server.Heard<ToServer::Input>().at(0).Commands.at(0).Seq, 41u);
}

TEST(Welcome, WhatFollowsTheWelcomeWaitsForItsWorldAndComesInOrder) {
    ScriptedServer server;
    GameClient& client = server.Client;
    std::vector<int> added;
    const Subscription onAdded = client.StructureAdded.Subscribe([&](const Structure& piece) {
        EXPECT_TRUE(client.InWorld());
        added.push_back(piece.Id);
    });

    client.OnReceive(BytesOf(ToClient::Welcome{.MyId = ScriptedServer::OwnId, .Seed = ScriptedServer::Seed}));
    // The ids come in falling order, so that order of arrival can be told from order of id.
    for (const int id : {4, 2})
        client.OnReceive(BytesOf(ToClient::StructureAdd{{.Id = id, .Kind = StructureKind::Box}}));
    EXPECT_FALSE(client.InWorld());
    EXPECT_TRUE(added.empty());

    // What waited is handed on within each frame's share of time, so on a slow machine it may take frames more.
    while (!client.InWorld() || client.Backlogged()) client.Update(0.01f);
    EXPECT_EQ(added, (std::vector<int>{4, 2}));
    EXPECT_NE(client.FindStructure(2), nullptr);
}

TEST(Replication, ANodeLosesItsSpotWhenItDiesAndComesBackWhole) {
    ScriptedServer server;
    GameClient& client = server.Client;
    server.Welcome({.Nodes = {{5, NodeKind::Stone, InTheAir}}});
    server.Say(ToClient::NodeSpot{5, 1, 0.5f, 0.4f});
    server.Say(ToClient::NodeLayer{5, 2});
    EXPECT_EQ(client.WeakSpotOf(5).value().Angle, 0.5f);

    // Subscribed after the first spot and layer, so the text records only what dying and coming
    // back cause.
    std::string events;
    const Subscription onSpot = client.NodeSpotChanged.Subscribe([&](int) { events += "spot "; });
    const Subscription onNode =
        client.NodeChanged.Subscribe([&](int, bool alive) { events += alive ? "alive " : "dead "; });
    server.Say(ToClient::NodeState{5, false});
    // The second death and the layer sent to a dead node change nothing: neither leaves a mark in
    // the events, and the node comes back with layer 0.
    server.Say(ToClient::NodeState{5, false});
    server.Say(ToClient::NodeLayer{5, 1});
    EXPECT_FALSE(IsSolidAt(client, InTheAir));
    server.Say(ToClient::NodeState{5, true});
    EXPECT_EQ(events, "spot dead alive ");
    EXPECT_EQ(client.Nodes.at(5).Layer, 0);
    EXPECT_TRUE(IsSolidAt(client, InTheAir));
}

TEST_F(ReplicationTest, OnlyADoorChangesItsKindAndATurnMovesTheSolids) {
    Say(ToClient::StructureAdd{{.Id = 1, .Kind = StructureKind::Door, .Cx = 9, .Owner = 8}});
    Say(ToClient::StructureAdd{{.Id = 2, .Kind = StructureKind::Wall, .Pos = InTheAir}});
    // A door may become another kind of door, so this change of kind is taken over.
    Say(ToClient::StructureUpdate{
        .Id = 1, .EditSecondsLeft = 5.0f, .Lock = DoorLocks::HasCode, .Kind = StructureKind::MetalDoor});
    const Vec3 beside = InTheAir + Vec3::Forward;
    EXPECT_FALSE(IsSolidAt(Client, beside));
    // The kind is refused for a wall, but the rest of the same update still counts: the new edge
    // moves the solid to the spot that was open just before.
    Say(ToClient::StructureUpdate{.Id = 2, .Edge = 1, .Kind = StructureKind::Door});
    EXPECT_TRUE(IsSolidAt(Client, beside));
    EXPECT_EQ(Client.FindStructure(2)->Kind, StructureKind::Wall);

    const Structure& door = *Client.FindStructure(1);
    EXPECT_EQ(door.Kind, StructureKind::MetalDoor);
    Run(2.0f);
    // The server names the seconds once and the client counts them down, 5 - 2 = 3.
    EXPECT_NEAR(Client.EditSecondsLeft(door), 3.0f, 1e-3f);
    // A code lock bars the door until the server says that this player is authorized. Knowing the
    // structure alone is not enough.
    EXPECT_FALSE(Client.MayPassDoor(door));
    Say(ToClient::DoorLock{1, DoorLocks::FlagAuthorized});
    EXPECT_TRUE(Client.MayPassDoor(door));
}

TEST_F(ReplicationTest, ARemovedBagIsClosedBeforeAnyoneIsTold) {
    Client.SendOpenBag(9);
    Say(ToClient::Container{9, Inventory(6)});
    EXPECT_TRUE(Client.StripOpen());
    bool closed = false;
    // Looks at the open container during the event, because a listener that still saw 9 there
    // could go on using a bag that is gone.
    const Subscription onRemoved =
        Client.StructureRemoved.Subscribe([&](int) { closed = Client.OpenContainerId == 0; });
    Say(ToClient::StructureRemove{9});
    EXPECT_TRUE(closed);
}

TEST_F(ReplicationTest, CountdownsRunBetweenMessages) {
    EXPECT_EQ(Client.ZoneProtectedSeconds(), -1.0);
    Say(ToClient::Stats{.CraftQueued = 1, .CraftRecipe = 3, .CraftRemaining = 5.0f, .CraftQueue = {3}});
    Say(ToClient::Blueprints{.ResearchRecipe = 3, .ResearchSecondsLeft = 1.0f});
    // An identical message still counts as a new version, which the 2 below shows.
    Say(ToClient::Blueprints{.ResearchRecipe = 3, .ResearchSecondsLeft = 1.0f});
    Say(ToClient::Privilege{Privilege::ZoneOwn, 10, Privilege::FlagPlaced});
    Say(ToClient::ChargeAdd{{.Id = 1, .Elapsed = 1.0f}});
    // Steps of 0.25 are exact in binary, so the sums can be compared for equality. Research would
    // be at 1 - 2 = -1 and stops at zero, while the charge counts up from 1 to 3.
    Run(2.0f, 0.25f);
    EXPECT_EQ(Client.CraftRemainingNow(), 3.0f);
    EXPECT_EQ(Client.ResearchRemainingNow(), 0.0f);
    EXPECT_EQ(Client.ZoneProtectedSeconds(), 8.0);
    EXPECT_EQ(Client.ChargeElapsed(Client.Charges.at(1)), 3.0f);
    EXPECT_EQ(Client.Blueprints.Version, 2);
    // The Stats message above carried no thirst, so the client keeps its full value instead of
    // falling to zero.
    EXPECT_EQ(Client.Thirst, 100.0f);
}

// An unknown recipe, a number that is not finite, or a pack or wear of the wrong size is refused alone: the vitals and
// the other items still come.
TEST_F(ReplicationTest, ABadFieldOfTheOwnStatusIsRefusedAndTheRestApplied) {
    const Testing::LogCapture log;
    // A valid recipe goes first, so that the -1 below can only come from the refused one.
    Say(ToClient::Stats{.CraftQueued = 1, .CraftRecipe = 3, .CraftQueue = {3}});
    Say(ToClient::Stats{.Hp = 40.0f,
                        .Hunger = 30.0f,
                        .CraftQueued = 2,
                        .CraftRecipe = Items::RecipeCount,
                        .CraftQueue = {Items::RecipeCount + 5, 4},
                        .Thirst = 20.0f});
    EXPECT_EQ(std::tuple(Client.Hp, Client.Hunger, Client.Thirst), std::tuple(40.0f, 30.0f, 20.0f));
    EXPECT_EQ(Client.CraftRecipe, -1);
    EXPECT_EQ(Client.CraftQueue, std::vector<int>{4});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Health and thirst keep 40 and 20 from the message before, while hunger, which is finite,
    // moves on to 25.
    Say(ToClient::Stats{.Hp = nan, .Hunger = 25.0f, .Thirst = nan});
    EXPECT_EQ(std::tuple(Client.Hp, Client.Hunger, Client.Thirst), std::tuple(40.0f, 25.0f, 20.0f));

    Inventory pack(Inventory::PlayerSlots), wear(Items::WearSlots);
    pack.Add(ItemId::Wood, 10);
    wear.Add(ItemId::HidePants, 1);
    Say(ToClient::Inventory{.Pack = Inventory(5), .Wear = wear});
    EXPECT_EQ(Client.Inv.Size(), Inventory::PlayerSlots);
    EXPECT_EQ(Client.Wear.Slots[0].Item, ItemId::HidePants);
    // The other way round: the pack is taken and the wear refused, which leaves the pants on
    // rather than emptying the slots.
    Say(ToClient::Inventory{.Pack = pack, .Wear = Inventory(3)});
    EXPECT_EQ(Client.Inv.Slots[0].Item, ItemId::Wood);
    EXPECT_EQ(Client.Wear.Slots[0].Item, ItemId::HidePants);
    // Four messages had something wrong, some of them in several fields, and each gave one line.
    EXPECT_EQ(log.Lines.size(), 4u) << "one complaint a message";
}

TEST_F(ReplicationTest, AnInteractionLastsOnlyForItsEffect) {
    InteractInfo seen;
    // The details are readable only while the event is being raised, so the callback copies them.
    // Once Say returns they are invalid again.
    const Subscription onFx = Client.Fx.Subscribe([&](FxKind, Vec3, int) { seen = Client.FxInteract; });
    Say(ToClient::Fx{FxKind::Interact, InTheAir, 8, InteractMotion::Keypad, InteractHand::Left, 9});
    EXPECT_EQ(seen, (InteractInfo{InteractMotion::Keypad, InteractHand::Left, 9, 0.0f, 150.0f, 0.0f}));
    EXPECT_FALSE(Client.FxInteract.Valid());
}

TEST_F(ReplicationTest, ALateJoinerSeesThePlaneOnItsWayAndTheCrateLandsOnce) {
    using Airdrop = ToClient::Airdrop;
    const PlanePath path = Airdrops::Plan(380.0f, 0.0f, 5.0f, 270.0f);
    // The age puts the plane 12 s along its path at once, so a client that joins late does not see
    // it start over.
    Say(Airdrop{.Id = 1, .Age = 12.0f, .Path = path});
    EXPECT_EQ(Client.PlaneAt(Client.Planes.at(1)), path.At(12.0f));

    int landings = 0;
    const Subscription onMoved =
        Client.CrateMoved.Subscribe([&](const ClientCrate&, bool landedNow) { landings += landedNow; });
    // The crate must exist as a structure before the airdrop messages can move it.
    Say(ToClient::StructureAdd{{.Id = 9, .Kind = StructureKind::SupplyCrate, .Lock = Airdrops::LockFalling}});
    Say(Airdrop{.What = Airdrop::Stage::Crate, .Id = 9, .Pos = InTheAir, .Flags = Airdrop::FlagChute});
    EXPECT_EQ(Client.FindStructure(9)->Y, InTheAir.Y);
    EXPECT_EQ(Client.SmokeLeft(9), 0.0f);
    // The landing is told twice but may be announced once, or its effects would play again. The
    // endless smoke is limited to 3600 s.
    for (int i = 0; i < 2; ++i)
        Say(Airdrop{.What = Airdrop::Stage::Crate, .Id = 9, .Flags = Airdrop::FlagLanded, .Smoke = Infinity});
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(Client.SmokeLeft(9), 3600.0f);
}

TEST_F(ReplicationTest, AFlareFliesUntilItLands) {
    Say(ToClient::Flare{.Id = 1, .Vel = {0.0f, 48.0f, 0.0f}, .Burn = 99.0f});
    const ClientFlare& flare = Client.FlaresInAir.at(1);
    // The burn of 99 s is cut to the limit of 30.
    EXPECT_EQ(flare.Burn, 30.0f);
    Run(1.0f, 0.25f);
    EXPECT_NEAR(Client.FlareAt(flare).Y, 38.8f, 0.5f);
    // Worked out from where the last look left it, or from the launch when the clock has gone back, the flight is the
    // same to the bit as one stepped from the launch.
    const auto fromLaunch = [&] {
        // Works on a copy with its stored progress cleared, so the flight is stepped from the
        // launch and the original's progress is untouched.
        ClientFlare fresh = flare;
        fresh.Flight = {};
        return Client.FlareAt(fresh);
    };
    // Looks after gaps of different lengths, so the stored progress is picked up at different
    // points of the flight.
    for (const float seconds : {0.3f, 0.05f, 2.0f}) {
        Run(seconds, 0.05f);
        EXPECT_EQ(Client.FlareAt(flare), fromLaunch());
    }
    // The clock is now earlier than the last look, so the stored progress lies ahead of the time
    // asked for and cannot be continued.
    Client.Clock -= 1.5;
    EXPECT_EQ(Client.FlareAt(flare), fromLaunch());
    Say(ToClient::Flare{.What = ToClient::Flare::Stage::Landed, .Id = 1, .Pos = InTheAir});
    EXPECT_EQ(Client.FlareAt(flare), InTheAir);
}

TEST_F(ReplicationTest, AStuckArrowMustBeNearAndInTheOpen) {
    // Only the depth of the arrow varies; it stays 0.3 m beside a ray that starts at -1. An answer
    // of 0 means no arrow.
    const auto pick = [&](float tipZ) {
        const StuckInfo arrow{4, 0, ItemId::Bow, 0.3f, 151.0f, tipZ, 1.0f, 0.0f, 0.0f};
        return GameClient::StuckOnRay({{4, arrow}}, Client.World.get(), {0.0f, 151.0f, -1.0f}, Vec3::Forward).Id;
    };
    // A depth of 1.7 is 2.7 m ahead and in reach, 1.9 is 2.9 m ahead and not.
    EXPECT_EQ(pick(1.7f), 4);
    EXPECT_EQ(pick(1.9f), 0);
    Say(ToClient::StructureAdd{{.Id = 2, .Kind = StructureKind::Wall, .Pos = InTheAir}});
    // The wall now stands between the eye and the arrow. An arrow at depth 0 sticks in that wall
    // and must stay pickable, though the ray meets the wall there too.
    EXPECT_EQ(pick(1.7f), 0);
    EXPECT_EQ(pick(0.0f), 4) << "in the wall itself";
}

TEST_F(ReplicationTest, TheChatLogKeepsItsOrderAndItsCountWhenFull) {
    for (int i = 0; i < GameClient::ChatLogMax; ++i) Say(ToClient::Chat{.Sender = i, .Unix = 100});
    // This line is older than all in a full log. It would have to go to the front, the place that
    // is dropped first, so the log stays as it is.
    Say(ToClient::Chat{.Sender = 500, .Unix = 50});
    EXPECT_EQ(Client.ChatLog.front().Sender, 0);
    Say(ToClient::Chat{.Sender = 501, .Unix = 100, .Text = "<size=99>"});
    EXPECT_EQ(Client.ChatLog.front().Sender, 1);
    EXPECT_EQ(Client.ChatLog.back().Text, "‹size=99›");
    // The count covers every line received, not those kept: 120 to fill the log and the two after
    // it.
    EXPECT_EQ(Client.ChatLinesReceived, 122);
}

TEST_F(ReplicationTest, AMateIsKnownWhileReportsAreFreshAndTheTeamLasts) {
    Say(ToClient::Group{.Team = GroupView{.Leader = OwnId, .Members = {{OwnId}, {8, "Друг"}}}});
    // The flag says that this report has no headings, so the position is known but asking for a
    // heading gives nothing.
    Say(ToClient::Mates{{{8, InTheAir}}, false});
    EXPECT_TRUE(Client.TeamLeader() && Client.IsTeammate(8) && !Client.IsTeammate(OwnId));
    EXPECT_EQ(Client.MemberName(8), "Друг");
    EXPECT_EQ(Client.TryMatePosition(8).value().Y, InTheAir.Y);
    EXPECT_FALSE(Client.TryMateHeading(8));
    // Three seconds without a report make the position too old to show. The group message after
    // it, with no team, clears the mates altogether.
    Run(3.0f, 0.25f);
    EXPECT_FALSE(Client.TryMatePosition(8));
    Say(ToClient::Group{});
    EXPECT_TRUE(Client.Mates.empty());
}

}  // namespace
}  // namespace OstrelKethra::Shared
