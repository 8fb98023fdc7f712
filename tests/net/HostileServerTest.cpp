// A server of ill will over real UDP on the loopback: it lets the client into the world, then sends it every message
// cut short, poisoned with impossible numbers and bytes, and in floods. The client must stay in the world, read all
// of it, and keep its memory bounded. The table that it prints says what each kind of case did.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "net/SamplePackets.h"
#include "net/client/ClientLimits.h"
#include "net/transport/UdpTransport.h"
#include "shared/world/building/StructureTable.h"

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
    HostileServer() : _transport(ListenUdp({})) {
        _client.Connect("127.0.0.1", _transport->Port(), "token", "Гость");
        Pump([&] { return _greeted; });
        Send(BytesOf(ToClient::Welcome{.MyId = ScriptedServer::OwnId, .Seed = ScriptedServer::Seed}));
        Pump([&] { return _client.InWorld(); });
    }

    GameClient& Client() { return _client; }

    void Send(const PacketBytes& packet) {
        _transport->Send(_peer, packet, Delivery::Reliable);
        _sent += std::ssize(packet);
        ++_packets;
    }

    // Until the client has read all that was sent; false when it never does.
    bool Drain() {
        _transport->Flush();
        return Pump([&] { return _client.BytesIn >= _sent; });
    }

    int Packets() const { return _packets; }
    double LongestFrameMs() const { return _longestFrame.count() * 1000.0; }

private:
    template <typename Done>
    bool Pump(Done done) {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (Clock::now() > end) return false;
            const Clock::time_point start = Clock::now();
            _client.Update(0.016f);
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
};

struct Row {
    std::string Kind;
    int Cases = 0;
    std::string Outcome;
};

bool EndsTheSession(const PacketBytes& packet) {
    const auto type = static_cast<S2C>(packet.front());
    return type == S2C::Welcome || type == S2C::Rejected;
}

// Every sample cut at every length.
int SendCut(HostileServer& server, const std::vector<SamplePacket>& samples) {
    int cases = 0;
    for (const SamplePacket& sample : samples) {
        if (EndsTheSession(sample.Written)) continue;
        for (std::size_t length = 1; length < sample.Written.size(); ++length, ++cases)
            server.Send({sample.Written.begin(), sample.Written.begin() + static_cast<std::ptrdiff_t>(length)});
    }
    return cases;
}

// Every four bytes after the type read as a float that no server sends.
int SendPoisonedNumbers(HostileServer& server, const std::vector<SamplePacket>& samples) {
    const float poisons[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), 3.0e38f, -3.0e38f};
    int cases = 0;
    for (const SamplePacket& sample : samples) {
        if (EndsTheSession(sample.Written)) continue;
        for (std::size_t at = 1; at + sizeof(float) <= sample.Written.size(); ++at) {
            for (const float poison : poisons) {
                PacketBytes packet = sample.Written;
                std::memcpy(packet.data() + at, &poison, sizeof poison);
                server.Send(packet);
                ++cases;
            }
        }
    }
    return cases;
}

// Every byte after the type set to values past any enumeration or count.
int SendWildBytes(HostileServer& server, const std::vector<SamplePacket>& samples) {
    int cases = 0;
    for (const SamplePacket& sample : samples) {
        if (EndsTheSession(sample.Written)) continue;
        for (std::size_t at = 1; at < sample.Written.size(); ++at) {
            for (const std::uint8_t wild : {0x7f, 0x80, 0xff}) {
                PacketBytes packet = sample.Written;
                packet[at] = wild;
                server.Send(packet);
                ++cases;
            }
        }
    }
    return cases;
}

template <typename MakeMessage>
int Flood(HostileServer& server, int count, MakeMessage make) {
    for (int i = 1; i <= count; ++i) server.Send(BytesOf(make(i)));
    return count;
}

TEST(HostileServer, TheClientStaysInTheWorldReadsEverythingAndKeepsItsMemoryBounded) {
    HostileServer server;
    GameClient& client = server.Client();
    const std::vector<SamplePacket> samples = SamplePackets();
    std::vector<Row> rows;
    const auto check = [&](std::string kind, int cases) {
        const bool drained = server.Drain();
        EXPECT_TRUE(drained) << kind;
        EXPECT_TRUE(client.InWorld()) << kind << ": " << client.Error;
        rows.push_back({std::move(kind), cases, drained && client.InWorld() ? "read, still in the world" : "FAILED"});
    };

    check("cut at every length", SendCut(server, samples));
    check("NaN, infinite and huge numbers", SendPoisonedNumbers(server, samples));
    check("out-of-range bytes", SendWildBytes(server, samples));
    check("3,000 PlayerJoin", Flood(server, 3000, [](int id) { return ToClient::PlayerJoin{id, "п"}; }));
    EXPECT_LE(client.Players.size(), ClientLimits::Players);
    check("25,000 StructureAdd",
          Flood(server, 25000, [](int id) { return ToClient::StructureAdd{{.Id = id, .Kind = StructureKind::Box}}; }));
    EXPECT_LE(client.Structures->All.size(), ClientLimits::Structures);
    check("2,000 VehicleAdd", Flood(server, 2000, [](int id) { return ToClient::VehicleAdd{.Id = id}; }));
    EXPECT_LE(client.Vehicles.size(), ClientLimits::Vehicles);
    check("25,000 NodeSpot", Flood(server, 25000, [](int id) { return ToClient::NodeSpot{id, 1, 0.5f, 0.4f}; }));
    check("5,000 Chat", Flood(server, 5000, [](int id) {
              return ToClient::Chat{ChatChannel::Global, id, "п", "", id, "<size=200><b>крик</b>"};
          }));
    check("5,000 Voice", Flood(server, 5000, [](int id) { return ToClient::Voice{id, VoiceChannel::Proximity, 1}; }));
    check("30 Welcome", Flood(server, 30, [](int) {
              return ToClient::Welcome{.MyId = ScriptedServer::OwnId, .Seed = ScriptedServer::Seed};
          }));

    ToClient::Welcome crowded{.MyId = ScriptedServer::OwnId, .Seed = ScriptedServer::Seed};
    for (int id = 1; id <= 60000; ++id) crowded.Players.push_back({id, "п"});
    server.Send(BytesOf(crowded));
    EXPECT_TRUE(server.Drain());
    EXPECT_EQ(client.State, ClientState::Failed);
    rows.push_back({"a welcome of 60,000 players", 1, client.State == ClientState::Failed ? "refused" : "FAILED"});

    const long peakKb = PeakResidentKb();
    EXPECT_LT(peakKb, MostResidentKb);
    std::printf("\n| cases | kind | outcome |\n|---|---|---|\n");
    for (const Row& row : rows) std::printf("| %d | %s | %s |\n", row.Cases, row.Kind.c_str(), row.Outcome.c_str());
    std::printf("packets %d, peak resident memory %.0f MB, longest frame %.1f ms\n", server.Packets(),
                static_cast<double>(peakKb) / 1024.0, server.LongestFrameMs());
}

}  // namespace
}  // namespace OstrelKethra::Shared
