/*
 * Adapts UdpHost to the client and server transport interfaces. Both sides forward their calls to
 * a host they own, which a server opens when built and a client at its first Connect. A client
 * connects to a numeric address at once; for a name it reserves an id, returns it and keeps the
 * attempt in a pending list. Poll moves the attempts whose lookup is done on to a connection or to
 * NoSuchHost, so a named connection does not begin until the owner polls.
 */
#include "net/transport/UdpTransport.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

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
    // Filled with emplace, as the mutex inside UdpHost lets it be neither copied nor moved.
    std::optional<UdpHost> _host;
};

class UdpClient final : public UdpEnd<ClientTransport> {
public:
    UdpClient(int timeoutMs, NameLookup lookup) : _timeoutMs(timeoutMs), _lookup(std::move(lookup)) {}

    std::optional<PeerId> Connect(const std::string& host, int port, std::string_view key) override {
        // The host and port are checked first, so that a malformed request opens no socket.
        if (host.empty() || port < 0 || port > UINT16_MAX || !OpenHost()) return std::nullopt;
        if (!IsNumericAddress(host)) return LookUp(host, port, Fnv1a32(key));
        const std::optional<ENetAddress> address = UdpHost::Resolve(host, port);
        return address ? _host->Connect(*address, Fnv1a32(key)) : std::nullopt;
    }

    void Poll(TransportListener& listener) override {
        // Goes before the delivery, so that an attempt abandoned here is told in this same poll.
        // The predicate acts as well as tests: erase_if calls it once for each entry, and those it
        // finishes are removed.
        std::erase_if(_pending, [this](const PendingConnection& pending) { return FinishIfFound(pending); });
        UdpEnd::Poll(listener);
    }

    void Disconnect(PeerId peer) override {
        // An attempt still in this list has no ENet peer yet, so the host would ignore its id.
        const auto pending = std::ranges::find(_pending, peer, &PendingConnection::Peer);
        if (pending == _pending.end()) return UdpEnd::Disconnect(peer);
        _host->Abandon(peer, DisconnectReason::Closed);
        // With the entry gone, a late answer can no longer start the connection.
        _pending.erase(pending);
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
            // An open host is kept, and later connections share it.
            if (!_host) _host.emplace(UdpHost::Options{.TimeoutMs = _timeoutMs});
            return true;
        } catch (const std::system_error& error) {
            Log::Error("Cannot open a UDP socket: {}", error.what());
            return false;
        }
    }

    // Each attempt keeps its own lookup: a second name asked for meanwhile leaves the first to end as it would.
    PeerId LookUp(const std::string& host, int port, std::uint32_t keyHash) {
        const PeerId peer = _host->Reserve();
        _pending.push_back({LookupUnderWay(_lookup, host), peer, port, keyHash});
        return peer;
    }

    // The connection begins once the name is found; true when the attempt no longer waits on its lookup.
    bool FinishIfFound(const PendingConnection& pending) {
        if (!pending.Lookup.Done()) return false;
        const std::optional<std::string> found = pending.Lookup.Address();
        const std::optional<ENetAddress> address = found ? UdpHost::Resolve(*found, pending.Port) : std::nullopt;
        // Passing the reserved id makes the connection carry the one that Connect has already
        // returned. A connection that the host cannot start ends as NoSuchHost too.
        if (!address || !_host->Connect(*address, pending.KeyHash, pending.Peer))
            _host->Abandon(pending.Peer, DisconnectReason::NoSuchHost);
        return true;
    }

    int _timeoutMs;
    NameLookup _lookup;
    std::vector<PendingConnection> _pending;
};

class UdpServer final : public UdpEnd<ServerTransport> {
public:
    // Either sets the host or throws, so the methods below use it without a check.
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
    // Resolve also refuses a port outside 0 to 65535, so port 70000 is reported this way too.
    if (!address) throw failure("no such address");
    try {
        return std::make_unique<UdpServer>(
            UdpHost::Options{address, Fnv1a32(options.Key), options.MaxPeers, options.TimeoutMs});
    } catch (const std::system_error& error) {
        throw failure(error.what());
    }
}

}  // namespace OstrelKethra::Shared
