#include "net/client/remote/Samples.h"
#include "net/protocol/toclient/BodyMessages.h"
#include "platform/render/RenderStats.h"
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

}  // namespace
}  // namespace OstrelKethra::Client
