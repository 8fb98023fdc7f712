// A server of ill will over real UDP on the loopback, and the client's network side: it must stay in the world, read
// all that comes, and keep its memory bounded. The table that it prints says what each kind of case did.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "net/client/ClientLimits.h"
#include "net/transport/UdpTransport.h"
#include "shared/world/building/StructureTable.h"
#include "support/HostileBounds.h"

namespace OstrelKethra::Shared {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long MostResidentKb = 1536L * 1024;  // Far above what the bounds let the client keep.

long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileServer final : private TransportListener {
public:
    explicit HostileServer(const ToClient::Welcome& welcome = Hostile::Welcome(ScriptedServer::Seed))
        : _transport(ListenUdp({})) {
        _client.Connect("127.0.0.1", _transport->Port(), "token", "Гость");
        Pump([&] { return _greeted; });
        Send(BytesOf(welcome));
        Pump([&] { return _client.InWorld() || _client.State == ClientState::Failed; });
        // The frames that count are those of reading what comes in the world, not the one that takes the welcome's
        // world from the pool, as a loading screen does.
        _longestFrame = {};
    }

    GameClient& Client() { return _client; }

    void Send(const PacketBytes& packet) {
        _transport->Send(_peer, packet, Delivery::Reliable);
        _sent += std::ssize(packet);
        ++_packets;
    }

    // Until the client has read all that was sent; false when it stops reading before then.
    bool Drain() {
        _transport->Flush();
        return Pump([&] { return _client.BytesIn >= _sent; });
    }

    int Packets() const { return _packets; }
    double LongestFrameMs() const { return _longestFrame.count() * 1000.0; }

private:
    template <typename Done>
    bool Pump(Done done) {
        // A client that reads nothing more for this long has hung; one that reads slowly, as under a sanitizer on a
        // busy machine, is given the time it takes.
        constexpr auto Stalled = std::chrono::seconds(60);
        Clock::time_point end = Clock::now() + Stalled;
        std::int64_t read = _client.BytesIn;
        while (!done()) {
            if (_client.BytesIn != read) {
                read = _client.BytesIn;
                end = Clock::now() + Stalled;
            }
            if (Clock::now() > end) return false;
            // The session's clock goes as the real one, so that its waits for the welcome and for the pool last as
            // long as in the game, however fast the passes come.
            const Clock::time_point start = Clock::now();
            _client.Update(std::chrono::duration<float>(start - _lastPass).count());
            _lastPass = start;
            _longestFrame = std::max<std::chrono::duration<double>>(_longestFrame, Clock::now() - start);
            _transport->Poll(*this);
            _transport->Flush();
        }
        return true;
    }

    void OnConnected(PeerId peer) override { _peer = peer; }
    void OnDisconnected(PeerId, DisconnectReason) override {}
    void OnReceived(PeerId, Packet packet, Delivery) override {
        _greeted = _greeted || (!packet.empty() && static_cast<C2S>(packet.front()) == C2S::Hello);
    }

    std::unique_ptr<ServerTransport> _transport;
    GameClient _client;
    PeerId _peer = 0;
    bool _greeted = false;
    std::int64_t _sent = 0;
    int _packets = 0;
    std::chrono::duration<double> _longestFrame{};
    Clock::time_point _lastPass = Clock::now();
};

TEST(HostileServer, TheClientStaysInTheWorldReadsEverythingAndKeepsItsMemoryBounded) {
    HostileServer server;
    GameClient& client = server.Client();
    std::vector<HostileCase> cases = {Hostile::Whole(), Hostile::OutOfOrder(), Hostile::Cut(),
                                      Hostile::PoisonedNumbers(), Hostile::WildBytes()};
    std::ranges::move(Hostile::Floods(static_cast<int>(ClientLimits::Structures) + 5000), std::back_inserter(cases));
    cases.push_back(Hostile::AtTheirBounds());

    std::printf("\n| kind | cases | outcome |\n|---|---|---|\n");
    for (const HostileCase& hostile : cases) {
        for (const PacketBytes& packet : hostile.Packets) server.Send(packet);
        const bool drained = server.Drain();
        EXPECT_TRUE(drained) << hostile.Kind;
        EXPECT_TRUE(client.InWorld()) << hostile.Kind << ": " << client.Error;
        std::printf("| %s | %zu | %s |\n", hostile.Kind.c_str(), hostile.Packets.size(),
                    drained && client.InWorld() ? "all read, still in the world" : "FAILED");
    }
    EXPECT_LE(client.Players.size(), ClientLimits::Players);
    EXPECT_LE(client.Structures->All.size(), ClientLimits::Structures);
    EXPECT_LE(client.Vehicles.size(), ClientLimits::Vehicles);
    EXPECT_LE(client.NodeSpots.size(), ClientLimits::NodeSpots);

    const long peakKb = PeakResidentKb();
    EXPECT_LT(peakKb, MostResidentKb);
    std::printf("packets %d, peak resident memory %.0f MB, longest frame in the world %.1f ms\n", server.Packets(),
                static_cast<double>(peakKb) / 1024.0, server.LongestFrameMs());
}

TEST(HostileServer, AWelcomeOfMoreThanTheClientKeepsIsRefusedAndEndsTheSession) {
    HostileServer server(Hostile::Crowded());
    EXPECT_EQ(server.Client().State, ClientState::Failed);
    EXPECT_EQ(server.Client().World, nullptr);
    EXPECT_LT(PeakResidentKb(), MostResidentKb);
}

}  // namespace
}  // namespace OstrelKethra::Shared
