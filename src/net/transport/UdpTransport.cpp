#include "net/transport/UdpTransport.h"

#include <system_error>

#include "base/Fnv.h"
#include "base/Log.h"
#include "net/transport/UdpHost.h"

namespace OstrelKethra::Shared {
namespace {

// What both sides do alike. A client has no host until it connects.
template <typename Side>
class UdpEnd : public Side {
public:
    void Poll(TransportListener& listener) override {
        if (_host) _host->Poll(listener);
    }
    void Send(PeerId peer, Packet packet, Delivery delivery) override {
        if (_host) _host->Send(peer, packet, delivery);
    }
    void Flush() override {
        if (_host) _host->Flush();
    }
    void Disconnect(PeerId peer) override {
        if (_host) _host->Disconnect(peer);
    }
    int PingMs(PeerId peer) const override { return _host ? _host->PingMs(peer) : 0; }

protected:
    std::optional<UdpHost> _host;
};

class UdpClient final : public UdpEnd<ClientTransport> {
public:
    explicit UdpClient(int timeoutMs) : _timeoutMs(timeoutMs) {}

    std::optional<PeerId> Connect(const std::string& host, int port, std::string_view key) override {
        const std::optional<ENetAddress> address = UdpHost::Resolve(host, port);
        if (!address) return std::nullopt;
        try {
            if (!_host) _host.emplace(UdpHost::Options{.TimeoutMs = _timeoutMs});
        } catch (const std::system_error& error) {
            Log::Error("Cannot open a UDP socket: {}", error.what());
            return std::nullopt;
        }
        return _host->Connect(*address, Fnv1a32(key));
    }

private:
    int _timeoutMs;
};

class UdpServer final : public UdpEnd<ServerTransport> {
public:
    explicit UdpServer(const UdpHost::Options& options) { _host.emplace(options); }

    int Port() const override { return _host->Port(); }
    bool IsLoopback(PeerId peer) const override { return _host->IsLoopback(peer); }
};

}  // namespace

std::unique_ptr<ClientTransport> MakeUdpClient(int timeoutMs) {
    return std::make_unique<UdpClient>(timeoutMs);
}

std::unique_ptr<ServerTransport> ListenUdp(const ListenOptions& options) {
    const auto failure = [&](std::string_view cause) {
        return std::runtime_error(fmt::format("cannot listen on {}:{}: {}", options.Address, options.Port, cause));
    };
    const std::optional<ENetAddress> address = UdpHost::Resolve(options.Address, options.Port);
    if (!address) throw failure("no such address");
    try {
        return std::make_unique<UdpServer>(
            UdpHost::Options{address, Fnv1a32(options.Key), options.MaxPeers, options.TimeoutMs});
    } catch (const std::system_error& error) {
        throw failure(error.what());
    }
}

}  // namespace OstrelKethra::Shared
