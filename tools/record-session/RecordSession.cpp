// Plays a session of a player on the development server, among bots and beside a base, and writes every packet that
// the client received as an input of the client's fuzzers: a byte that says the client starts connecting, then for
// each packet a byte of milliseconds since the last, its length and the packet. The fuzzers start from such sessions,
// whose messages are as long as real play makes them.
//
//     record-session FILE [SECONDS]
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "base/ByteWriter.h"
#include "base/Files.h"
#include "base/Math.h"
#include "devserver/Server.h"
#include "net/client/GameClient.h"
#include "net/transport/MemoryNetwork.h"
#include "support/FuzzSteps.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float DefaultSeconds = 20.0f;
constexpr int Bots = 24;
constexpr int BasePieces = 400;

// Hands the client everything its transport delivers, writing down each packet on the way.
class RecordingTransport final : public ClientTransport, private TransportListener {
public:
    RecordingTransport(std::unique_ptr<ClientTransport> inner, ByteWriter& record, const double& clock)
        : _inner(std::move(inner)), _record(record), _clock(clock) {}

    std::optional<PeerId> Connect(const std::string& host, int port, std::string_view key) override {
        return _inner->Connect(host, port, key);
    }
    void Poll(TransportListener& listener) override {
        _listener = &listener;
        _inner->Poll(*this);
    }
    void Send(PeerId peer, Packet packet, Delivery delivery) override { _inner->Send(peer, packet, delivery); }
    void Flush() override { _inner->Flush(); }
    void Disconnect(PeerId peer) override { _inner->Disconnect(peer); }
    int PingMs(PeerId peer) const override { return _inner->PingMs(peer); }

private:
    void OnConnected(PeerId peer) override { _listener->OnConnected(peer); }
    void OnDisconnected(PeerId peer, DisconnectReason reason) override { _listener->OnDisconnected(peer, reason); }
    void OnReceived(PeerId peer, Packet packet, Delivery delivery) override {
        Write(packet);
        _listener->OnReceived(peer, packet, delivery);
    }

    void Write(Packet packet) {
        const double sinceLast = (_clock - _lastAt) * 1000.0;
        _lastAt = _clock;
        _record.PutU8(static_cast<std::uint8_t>(Min(255.0, sinceLast)));
        Testing::PutFuzzLength(_record, packet.size());
        _record.PutBytes(packet);
    }

    std::unique_ptr<ClientTransport> _inner;
    ByteWriter& _record;
    const double& _clock;
    double _lastAt = 0.0;
    TransportListener* _listener = nullptr;
};

int Record(const char* path, float seconds) {
    MemoryNetwork network;
    Server host({.Unlocked = true, .Crowd = Bots, .BasePieces = BasePieces}, network.Listen());
    ByteWriter record;
    record.PutU8(0);
    double clock = 0.0;
    auto transport = std::make_unique<RecordingTransport>(network.MakeClient(), record, clock);
    GameClient client(std::move(transport));
    client.Connect("localhost", GameConfig::DefaultPort, "recorder", "Запись");

    for (int step = 0; step * Realm::Dt < seconds; ++step) {
        const float yaw = static_cast<float>(step) * 1.5f;
        client.SetInput(0.3f, 1.0f, yaw, 0.0f, step % 40 == 0, step % 100 < 50, false, false);
        if (step % 80 == 40) client.SendChat(ChatChannel::Global, "привет <b>всем</b>");
        network.Advance(Realm::Dt);
        client.Update(Realm::Dt);
        client.WaitForWorld();
        host.Update(Realm::Dt);
        clock += Realm::Dt;
    }
    const std::span<const std::uint8_t> bytes = record.Bytes();
    WriteFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    std::printf("%zu bytes\n", bytes.size());
    return 0;
}

}  // namespace
}  // namespace OstrelKethra::DevServer

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FILE [SECONDS]\n", argv[0]);
        return 2;
    }
    const float seconds = argc == 3 ? std::strtof(argv[2], nullptr) : OstrelKethra::DevServer::DefaultSeconds;
    return OstrelKethra::DevServer::Record(argv[1], seconds);
}
