#include "net/transport/UdpTransport.h"

#include <cstdint>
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
    UdpClient(int timeoutMs, NameLookup lookup) : _timeoutMs(timeoutMs), _lookup(std::move(lookup)) {}

    std::optional<PeerId> Connect(const std::string& host, int port, std::string_view key) override {
        if (host.empty() || port < 0 || port > UINT16_MAX || !OpenHost()) return std::nullopt;
        if (!IsNumericAddress(host)) return LookUp(host, port, Fnv1a32(key));
        const std::optional<ENetAddress> address = UdpHost::Resolve(host, port);
        return address ? _host->Connect(*address, Fnv1a32(key)) : std::nullopt;
    }

    void Poll(TransportListener& listener) override {
        if (_pending && _pending->Lookup.Done()) Finish();
        UdpEnd::Poll(listener);
    }

    void Disconnect(PeerId peer) override {
        if (_pending && _pending->Peer == peer) return Abandon(DisconnectReason::Closed);
        UdpEnd::Disconnect(peer);
    }

private:
    struct PendingConnection {
        LookupUnderWay Lookup;
        PeerId Peer;
        int Port;
        std::uint32_t KeyHash;
    };

    bool OpenHost() {
        try {
            if (!_host) _host.emplace(UdpHost::Options{.TimeoutMs = _timeoutMs});
            return true;
        } catch (const std::system_error& error) {
            Log::Error("Cannot open a UDP socket: {}", error.what());
            return false;
        }
    }

    PeerId LookUp(const std::string& host, int port, std::uint32_t keyHash) {
        const PeerId peer = _host->Reserve();
        _pending.emplace(LookupUnderWay(_lookup, host), peer, port, keyHash);
        return peer;
    }

    // The connection begins once the name is found.
    void Finish() {
        const std::optional<std::string> found = _pending->Lookup.Address();
        const std::optional<ENetAddress> address = found ? UdpHost::Resolve(*found, _pending->Port) : std::nullopt;
        if (!address || !_host->Connect(*address, _pending->KeyHash, _pending->Peer))
            return Abandon(DisconnectReason::NoSuchHost);
        _pending.reset();
    }

    void Abandon(DisconnectReason reason) {
        _host->Abandon(_pending->Peer, reason);
        _pending.reset();
    }

    int _timeoutMs;
    NameLookup _lookup;
    std::optional<PendingConnection> _pending;
};

class UdpServer final : public UdpEnd<ServerTransport> {
public:
    explicit UdpServer(const UdpHost::Options& options) { _host.emplace(options); }

    int Port() const override { return _host->Port(); }
    bool IsLoopback(PeerId peer) const override { return _host->IsLoopback(peer); }
};

}  // namespace

std::unique_ptr<ClientTransport> MakeUdpClient(int timeoutMs, NameLookup lookup) {
    return std::make_unique<UdpClient>(timeoutMs, std::move(lookup));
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
