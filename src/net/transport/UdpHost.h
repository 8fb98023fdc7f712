// One ENet socket with its connections and the thread that services it; both ends of the UDP transport are made of it.
#pragma once

#include <enet/enet.h>

#include <map>
#include <mutex>
#include <thread>

#include "net/transport/TransportEventQueue.h"

namespace OstrelKethra::Shared {

class UdpHost {
public:
    // A host with a key accepts the peers that offer it; one without only connects.
    struct Options {
        std::optional<ENetAddress> Address{};
        std::optional<std::uint32_t> KeyHash{};
        int MaxPeers = 1;
        int TimeoutMs = DisconnectTimeoutMs;
    };

    static std::optional<ENetAddress> Resolve(const std::string& host, int port);

    // Throws std::system_error when there is no socket to be had.
    explicit UdpHost(const Options& options);
    ~UdpHost();

    // An id for a connection that is yet to begin, so that its owner may know it before then.
    PeerId Reserve();
    std::optional<PeerId> Connect(const ENetAddress& address, std::uint32_t keyHash,
                                  std::optional<PeerId> reserved = std::nullopt);
    // Ends a reserved connection that will not begin, as the next poll tells.
    void Abandon(PeerId reserved, DisconnectReason reason);
    void Poll(TransportListener& listener);
    void Send(PeerId peer, Packet packet, Delivery delivery);
    void Flush();
    void Disconnect(PeerId peer);

    int PingMs(PeerId peer) const;
    bool IsLoopback(PeerId peer) const;
    int Port() const { return _host->address.port; }

private:
    struct Connection {
        ENetPeer* Peer = nullptr;
        bool Established = false;
        std::uint32_t LastHeard = 0;  // On ENet's millisecond clock.
    };

    void Run(std::stop_token stop);
    // Ends the service thread's wait at once, so that closing a transport does not wait out the interval.
    void Wake();

    // These expect the lock to be held.
    void Service();
    void Admit(ENetPeer* peer, std::uint32_t offeredKey);
    void Receive(ENetPeer* peer, const ENetPacket& packet, Delivery delivery);
    void DropSilentPeers();
    PeerId Track(ENetPeer* peer, std::optional<PeerId> reserved = std::nullopt);
    void Abort(PeerId id, DisconnectReason reason);
    void Forget(PeerId id, DisconnectReason reason);
    ENetPeer* Find(PeerId id) const;

    const Options _options;
    ENetHost* _host = nullptr;
    TransportEventQueue _delivering;      // The polling thread's own.
    int _wakeRead = -1, _wakeWrite = -1;  // A pipe that the service thread's wait also watches.

    mutable std::mutex _lock;  // Guards the host and everything below.
    std::map<PeerId, Connection> _connections;
    PeerId _lastId = 0;
    TransportEventQueue _undelivered;

    std::jthread _thread;
};

}  // namespace OstrelKethra::Shared
