/*
 * Checks the UDP transport over real loopback sockets, and the in-memory network on a clock that
 * the test moves itself. Events reach a Recorder when a transport is polled, so a test starts
 * something, polls until the Recorder shows the result, and then compares. UdpPair supplies a
 * server and a client that is already connecting, while GatedLookup holds name lookups back until
 * the test lets them finish. Tests that need both ends to move poll the server inside the
 * condition they wait on.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include <chrono>
#include <future>
#include <map>
#include <thread>

#include "net/transport/MemoryNetwork.h"
#include "net/transport/UdpTransport.h"

// POSIX leaves it to the program to declare this variable; posix_spawn below is given it.
extern char** environ;

namespace OstrelKethra::Shared {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

struct Recorder final : TransportListener {
    void OnConnected(PeerId peer) override { Peer = peer; }
    // Reason keeps the latest ending whichever peer it belongs to; Ended tells them apart when one
    // client has several attempts.
    void OnDisconnected(PeerId peer, DisconnectReason reason) override {
        Reason = reason;
        Ended[peer] = reason;
    }
    void OnReceived(PeerId, Packet packet, Delivery) override { Packets.emplace_back(packet.begin(), packet.end()); }

    // The limit only keeps a broken transport from hanging the run.
    template <typename Condition>
    bool PollUntil(Transport& transport, Condition done) {
        // The condition is tested before the first sleep, so a result already there costs no time.
        // 30000 rounds of 2 ms allow at least a minute. A condition that polls the other end runs
        // once more in the return.
        for (int tries = 0; tries < 30000 && !done(); ++tries) {
            std::this_thread::sleep_for(2ms);
            transport.Poll(*this);
        }
        return done();
    }

    // Zero stands for no connection yet; the waits below rely on it.
    PeerId Peer = 0;
    std::optional<DisconnectReason> Reason;
    std::map<PeerId, DisconnectReason> Ended;
    std::vector<Bytes> Packets;
};

struct UdpPair {
    explicit UdpPair(std::string_view key = "key", int timeoutMs = 60000)
        : Server(ListenUdp({.Key = "key", .TimeoutMs = timeoutMs})), Client(MakeUdpClient(timeoutMs)) {
        Client->Connect("127.0.0.1", Server->Port(), key);
    }

    // The client isn't polled until the server has seen it, so its side of the handshake must go
    // on without polling.
    bool Connect() {
        return AtServer.PollUntil(*Server, [&] { return AtServer.Peer != 0; }) &&
               AtClient.PollUntil(*Client, [&] { return AtClient.Peer != 0; });
    }
    bool ClientIsCutOff() {
        return AtClient.PollUntil(*Client, [&] { return AtClient.Reason.has_value(); });
    }

    std::unique_ptr<ServerTransport> Server;
    std::unique_ptr<ClientTransport> Client;
    Recorder AtServer, AtClient;
};

TEST(UdpTransport, WhatWasSentArrivesInOrderBeforeTheGoodbye) {
    UdpPair pair;
    ASSERT_TRUE(pair.Connect());
    EXPECT_TRUE(pair.Server->IsLoopback(pair.AtServer.Peer));
    pair.Client->Send(pair.AtClient.Peer, Bytes{9}, Delivery::Unreliable);
    EXPECT_TRUE(pair.AtServer.PollUntil(*pair.Server, [&] { return pair.AtServer.Packets.size() == 1; }));

    // 300000 bytes are more than one UDP datagram can hold, so the first packet has to be split
    // and put together again, and the two short ones must not overtake it.
    const std::vector<Bytes> sent{Bytes(300000, 1), {2}, {3}};
    for (const Bytes& packet : sent) pair.Server->Send(pair.AtServer.Peer, packet, Delivery::Reliable);
    // Called right after the sends with no poll between, so reliable packets still on their way
    // must go out before the connection closes.
    pair.Server->Disconnect(pair.AtServer.Peer);
    ASSERT_TRUE(pair.ClientIsCutOff());
    EXPECT_EQ(pair.AtClient.Reason, DisconnectReason::Closed);
    EXPECT_TRUE(pair.AtClient.Packets == sent);
    EXPECT_TRUE(pair.AtServer.PollUntil(*pair.Server, [&] { return pair.AtServer.Reason.has_value(); }));
}

TEST(UdpTransport, AWrongKeyNeverReachesTheServer) {
    UdpPair pair("other");
    ASSERT_TRUE(pair.ClientIsCutOff());
    EXPECT_EQ(pair.AtClient.Reason, DisconnectReason::ConnectionRejected);
    pair.Server->Poll(pair.AtServer);
    EXPECT_EQ(pair.AtServer.Peer, 0);
}

TEST(UdpTransport, ASilentServerFailsTheAttempt) {
    constexpr int DiscardPort = 9;
    const auto client = MakeUdpClient(200);
    Recorder recorder;
    ASSERT_TRUE(client->Connect("127.0.0.1", DiscardPort, "key"));
    ASSERT_TRUE(recorder.PollUntil(*client, [&] { return recorder.Reason.has_value(); }));
    EXPECT_EQ(recorder.Reason, DisconnectReason::ConnectionFailed);
}

TEST(UdpTransport, AStallLongerThanTheTimeoutKeepsTheConnection) {
    UdpPair pair("key", DisconnectTimeoutMs);
    ASSERT_TRUE(pair.Connect());
    std::this_thread::sleep_for(12s);
    pair.Server->Send(pair.AtServer.Peer, Bytes{1}, Delivery::Reliable);
    // Stops on a disconnect as well as on the packet, so a lost connection shows without waiting
    // out the poll limit.
    pair.AtClient.PollUntil(*pair.Client, [&] { return pair.AtClient.Reason || !pair.AtClient.Packets.empty(); });
    EXPECT_FALSE(pair.AtClient.Reason);
}

// A name server that answers only once the test opens it: a caller that waited on it would never come back.
// Its lookups hold the answer's future alone, so they may end after the test.
class GatedLookup {
public:
    NameLookup Lookup() const {
        // Copies the shared future instead of capturing this, so several lookups can wait on one
        // gate and none needs the GatedLookup to be alive. A name other than server.test counts as
        // unknown.
        return [opened = _opened](const std::string& name) -> std::optional<std::string> {
            opened.wait();
            return name == "server.test" ? std::optional<std::string>("127.0.0.1") : std::nullopt;
        };
    }
    // May be called once for each object: setting a promise a second time throws.
    void Open() { _gate.set_value(); }

private:
    std::promise<void> _gate;
    // Made from _gate, which therefore has to be declared first.
    std::shared_future<void> _opened = _gate.get_future().share();
};

TEST(UdpTransport, ANameIsLookedUpAwayFromTheCallerAndAnUnknownOneEndsTheAttempt) {
    const auto server = ListenUdp({.Key = "key"});
    for (const auto& [name, reason] : {std::pair<std::string, std::optional<DisconnectReason>>{"server.test", {}},
                                       {"nowhere.test", DisconnectReason::NoSuchHost}}) {
        GatedLookup nameServer;
        const auto client = MakeUdpClient(DisconnectTimeoutMs, nameServer.Lookup());
        Recorder atClient, atServer;
        // The gate is still shut, so Connect must hand back an id before the address is known. The
        // same id has to come with OnConnected later.
        const std::optional<PeerId> peer = client->Connect(name, server->Port(), "key");
        ASSERT_TRUE(peer) << name;
        client->Poll(atClient);
        EXPECT_FALSE(atClient.Reason) << name;
        nameServer.Open();
        ASSERT_TRUE(atClient.PollUntil(*client, [&] {
            server->Poll(atServer);
            return atClient.Peer != 0 || atClient.Reason.has_value();
        }));
        EXPECT_EQ(atClient.Reason, reason) << name;
        if (!reason) {
            EXPECT_EQ(atClient.Peer, *peer);
        }
    }
}

// A second name asked for while the first is still being looked up leaves the first attempt to go on.
TEST(UdpTransport, EachNameUnderLookupEndsItsOwnAttempt) {
    const auto server = ListenUdp({.Key = "key"});
    GatedLookup nameServer;
    const auto client = MakeUdpClient(DisconnectTimeoutMs, nameServer.Lookup());
    const std::optional<PeerId> found = client->Connect("server.test", server->Port(), "key");
    const std::optional<PeerId> unknown = client->Connect("nowhere.test", server->Port(), "key");
    ASSERT_TRUE(found && unknown);
    EXPECT_NE(*found, *unknown);
    nameServer.Open();
    Recorder atClient, atServer;
    ASSERT_TRUE(atClient.PollUntil(*client, [&] {
        server->Poll(atServer);
        return atClient.Peer != 0 && atClient.Ended.contains(*unknown);
    }));
    EXPECT_EQ(atClient.Peer, *found);
    // Comparing the whole map also shows that the attempt which succeeded was not reported as
    // ended.
    EXPECT_EQ(atClient.Ended, (std::map<PeerId, DisconnectReason>{{*unknown, DisconnectReason::NoSuchHost}}));
}

// Leaving before the name is found neither waits for the lookup nor hears of the connection again.
TEST(UdpTransport, ALookupUnderWayIsLeftBehindAtOnce) {
    GatedLookup nameServer;
    auto client = MakeUdpClient(DisconnectTimeoutMs, nameServer.Lookup());
    Recorder recorder;
    const std::optional<PeerId> peer = client->Connect("server.test", 9, "key");
    ASSERT_TRUE(peer);
    client->Disconnect(*peer);
    client->Poll(recorder);
    EXPECT_EQ(recorder.Ended, (std::map<PeerId, DisconnectReason>{{*peer, DisconnectReason::Closed}}));
    // The gate is still shut here. A client that joined its lookup thread on destruction would
    // hang on this line.
    client.reset();
    nameServer.Open();  // The lookup's thread ends on its own, touching nothing that is gone.
}

// A line that is dead for the first seconds of the attempt: the server's port answers nothing until it opens.
TEST(UdpTransport, AnAttemptGoesThroughSoonAfterTheLineComesBack) {
    constexpr auto Silence = 4s, Soon = 2s;
    // This server lives until the end of the statement. It leaves behind a port number that was
    // free a moment ago and that nobody answers on.
    const int port = ListenUdp({})->Port();
    const auto client = MakeUdpClient(DisconnectTimeoutMs);
    Recorder atClient, atServer;
    ASSERT_TRUE(client->Connect("127.0.0.1", port, "key"));
    std::this_thread::sleep_for(Silence);
    const auto server = ListenUdp({.Port = port, .Key = "key"});
    const auto opened = std::chrono::steady_clock::now();
    ASSERT_TRUE(atClient.PollUntil(*client, [&] {
        server->Poll(atServer);
        return atClient.Peer != 0 || atClient.Reason.has_value();
    }));
    EXPECT_FALSE(atClient.Reason);
    // Counted from the opening of the port, so after four silent seconds the client must still be
    // trying at short intervals.
    EXPECT_LT(std::chrono::steady_clock::now() - opened, Soon);
}

TEST(UdpTransport, ATakenPortIsRefusedWithItsNumber) {
    const auto first = ListenUdp({});
    try {
        ListenUdp({.Port = first->Port()});
        // Reached if the second server got the port after all; the first is still open and holds
        // it.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(std::to_string(first->Port())), std::string::npos);
    }
}

// The client starts processes of its own while it is connected; none of them may hold the game's port.
TEST(UdpTransport, AProcessStartedWhileConnectedHoldsNoSocketOfEitherEnd) {
    UdpPair pair;
    ASSERT_TRUE(pair.Connect());
    // Exits with 1 at the first descriptor that links to a socket, and with 0 when there is none.
    const char* script = "for f in /proc/self/fd/*; do case $(readlink $f) in socket:*) exit 1;; esac; done";
    std::vector<char*> arguments = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(script),
                                    nullptr};
    pid_t child = 0;
    // With no file actions given, the child inherits each descriptor that isn't marked
    // close-on-exec.
    ASSERT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, arguments.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(MemoryNetwork, LagDelaysEverythingAndLossTakesOnlyUnreliableMessages) {
    MemoryNetwork network({.LagMs = 100, .LossPercent = 20.0f});
    const auto server = network.Listen();
    const auto client = network.MakeClient();
    const PeerId peer = client->Connect("", 0, ConnectionKey()).value();
    // The sends start before the server has heard of the connection, so they must wait behind it.
    for (int i = 0; i < 1000; ++i) {
        client->Send(peer, Bytes{0}, Delivery::Reliable);
        client->Send(peer, Bytes{1}, Delivery::Unreliable);
    }

    Recorder recorder;
    server->Poll(recorder);
    // The lag of 100 ms covers the way there and back, so one way takes 50. At 49 ms not even the
    // connection has arrived; 2 ms later everything that wasn't lost is there.
    network.Advance(0.049);
    server->Poll(recorder);
    EXPECT_EQ(recorder.Peer, 0);
    network.Advance(0.002);
    server->Poll(recorder);
    EXPECT_EQ(std::ranges::count(recorder.Packets, Bytes{0}), 1000);
    // A loss of 20 percent leaves about 800 of 1000. The standard deviation is near 12.6, so a
    // margin of 50 is almost four of them.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(recorder.Packets, Bytes{1})), 800.0, 50.0);
}

}  // namespace
}  // namespace OstrelKethra::Shared
