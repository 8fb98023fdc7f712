#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "net/client/remote/Samples.h"
#include "net/protocol/toclient/BodyMessages.h"
#include "net/protocol/toclient/VehicleMessages.h"
#include "platform/render/RenderStats.h"
#include "vehicles/VehicleView.h"
#include "worldview/WorldViewFixture.h"

namespace OstrelKethra::Client {
namespace {

class ArrivalsTest : public WorldViewFixture {
public:
    // What the server says of a guard or a boar standing a few metres ahead of the player, encoded before it is
    // measured.
    PacketBytes GuardNearby(int id) {
        _serverTime += 0.1;
        return BytesOf(ToClient::Guards{.ServerTime = _serverTime, .Entries = {{.Id = id, .Pos = Ahead()}}});
    }
    PacketBytes BoarNearby(int id) {
        _serverTime += 0.1;
        return BytesOf(ToClient::Animals{_serverTime, {{.Id = id, .Kind = AnimalKind::Boar, .Pos = Ahead()}}});
    }
    PacketBytes PlayerNearby(int id) {
        _serverTime += 0.1;
        return BytesOf(ToClient::Snapshot{
            .ServerTime = _serverTime, .Own = Server.Client.Motor, .Players = {{.Id = id, .Pos = Ahead()}}});
    }
    Vec3 Ahead() const { return {Server.Client.RenderX + 1.0f, Server.Client.RenderY, Server.Client.RenderZ + 6.0f}; }

    // The most that any frame allocated while the body was reported every sixth frame.
    template <typename Report>
    std::int64_t WorstFrameWhileReporting(Report reportOf, int id, int frames) {
        std::int64_t worst = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const PacketBytes report = (this->*reportOf)(id);
            const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
            if (frame % 6 == 0) Server.Client.OnReceive(report);
            Run(FrameSeconds);
            worst = Max(worst, MemoryStats::BytesAllocatedByThisThread() - before);
        }
        return worst;
    }

    // What reading the message and the frames after it allocate, as the reports of `reportOf` come. The client's own
    // step is left out: its commands to the server take room now and then in this fixture, arrival or none.
    std::int64_t ArrivalBytes(const PacketBytes& message, PacketBytes (ArrivalsTest::*reportOf)(int), int id) {
        std::int64_t bytes = Allocated([&] { Server.Client.OnReceive(message); });
        for (int frame = 0; frame < 12; ++frame) {
            const PacketBytes report = (this->*reportOf)(id);
            bytes += Allocated([&] {
                if (frame % 6 == 0) Server.Client.OnReceive(report);
                Testing::StepFrame(FrameSeconds);
            });
            Server.Client.Update(FrameSeconds);
            bytes += Allocated([&] { View->Render(FrameSeconds, ItemId::None, 0, false); });
        }
        return bytes;
    }
    template <typename Work>
    static std::int64_t Allocated(Work work) {
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        work();
        return MemoryStats::BytesAllocatedByThisThread() - before;
    }
    PacketBytes Nothing(int) { return BytesOf(ToClient::Guards{}); }

    const PlayerAvatar* AvatarOf(int playerId) const { return View->AvatarOf(playerId); }

    double _serverTime = 0.0;
};

// A guard that comes into range takes its record, entry and samples from those made with the world or left by a guard
// gone out of range, its body from the one that guard left, and its place in culling from room kept for skinned
// bodies: nothing is allocated in the frames it arrives in (1 KB before).
TEST_F(ArrivalsTest, AGuardComingIntoRangeAllocatesNothing) {
    WorstFrameWhileReporting(&ArrivalsTest::GuardNearby, 1, 120);
    ASSERT_NE(View->GetNode()->Find("Guard 1"), nullptr);
    Run(SampleTrack::ForgetAfterSeconds + 1.0f);
    ASSERT_TRUE(Server.Client.Guards.empty());

    // Of the gone guard's shade, so that its body serves.
    EXPECT_EQ(WorstFrameWhileReporting(&ArrivalsTest::GuardNearby, 4, 120), 0);
    EXPECT_NE(View->GetNode()->Find("Guard 4"), nullptr);
}

// An animal takes its record, entry and samples as a guard does (496 B in its frame before), and its body from the
// one the view keeps for its kind.
TEST_F(ArrivalsTest, AnAnimalComingNearAllocatesNothing) {
    WorstFrameWhileReporting(&ArrivalsTest::BoarNearby, 1, 120);
    Run(SampleTrack::ForgetAfterSeconds + 1.0f);
    ASSERT_TRUE(Server.Client.Animals.empty());
    EXPECT_EQ(WorstFrameWhileReporting(&ArrivalsTest::BoarNearby, 5, 60), 0);
    EXPECT_EQ(Server.Client.Animals.size(), 1u);
}

// A player who joins after another left takes the body, entry and record that the other left, and builds nothing (9.7
// MB in its frame before).
TEST_F(ArrivalsTest, APlayerJoiningAfterOneLeftTakesTheBodyLeft) {
    ASSERT_TRUE(RunUntil([] { return CharacterLibrary::Instance() && CharacterLibrary::Instance()->Valid(); }));
    Server.Say(ToClient::PlayerJoin{.Id = 107, .Name = "Первый игрок"});
    WorstFrameWhileReporting(&ArrivalsTest::PlayerNearby, 107, 12);
    const PlayerAvatar* first = AvatarOf(107);
    ASSERT_NE(first, nullptr);
    Server.Say(ToClient::PlayerLeave{107});
    Run(FrameSeconds);
    EXPECT_FALSE(first->GetNode()->ActiveInHierarchy());

    const PacketBytes join = BytesOf(ToClient::PlayerJoin{.Id = 109, .Name = "Второй игрок"});
    // Its name, as read, and dressing the body in the new player's gear.
    EXPECT_LT(ArrivalBytes(join, &ArrivalsTest::PlayerNearby, 109), 512);
    EXPECT_EQ(AvatarOf(109), first);
    EXPECT_TRUE(first->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(Server.Client.FindPlayer(109)->Name, "Второй игрок");
}

// A vehicle that comes after one of its kind went takes that one's model, entry and record (14.6 KB before); only its
// solid is made anew.
TEST_F(ArrivalsTest, AVehicleAfterOneOfItsKindWentTakesItsModel) {
    Server.Say(ToClient::VehicleAdd{.Id = 3, .Hp = 100.0f, .State = {.Pos = Ahead()}});
    Run(FrameSeconds);
    Node* first = View->Vehicles()->RootOf(3);
    ASSERT_NE(first, nullptr);
    Server.Say(ToClient::VehicleRemove{3});
    Run(FrameSeconds);
    EXPECT_FALSE(first->ActiveSelf());

    const PacketBytes add = BytesOf(ToClient::VehicleAdd{.Id = 4, .Hp = 100.0f, .State = {.Pos = Ahead()}});
    EXPECT_LT(ArrivalBytes(add, &ArrivalsTest::Nothing, 0), 400);
    EXPECT_EQ(View->Vehicles()->RootOf(4), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(Server.Client.FindVehicle(4)->Samples.size(), 1u);
}

}  // namespace
}  // namespace OstrelKethra::Client
