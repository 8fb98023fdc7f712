#include "net/transport/UdpHost.h"

#include <enet/time.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "base/Log.h"

namespace OstrelKethra::Shared {
namespace {

constexpr enet_uint8 ReliableChannel = 0, UnreliableChannel = 1;
constexpr std::size_t ChannelCount = 2;
constexpr int ServiceIntervalMs = 5;
constexpr int MaxEventsPerService = 256;  // A flood must not keep the lock from the owner.

// While the owner does not poll, unreliable messages are shed first; a peer that fills the rest is dropped.
constexpr std::size_t ShedUnreliableAbove = 8 * 1024 * 1024;
constexpr std::size_t MaxUndeliveredBytes = 32 * 1024 * 1024;

constexpr std::uint32_t LoopbackNetwork = 127;

// ENet doubles the wait before each new try of an unanswered message, without end, so that after a few seconds of
// silence its next try can lie many seconds off although the line is back, and a connection that could go on runs
// into its time-out. No try waits longer than this after the one before.
constexpr enet_uint32 LongestResendWaitMs = 1000;

void InitializeEnet() {
    [[maybe_unused]] static const int once = enet_initialize();
}

// ENet opens its socket to be inherited, so that every process this one starts would hold the game's port open and
// could read and send on it; none is to.
void KeepFromChildren(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFD);
    if (flags < 0 || fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC) != 0)
        Log::Warning("The network socket would be inherited by the processes started from here");
}

// Shortens what ENet will wait for each message in flight, pending connections' included, and the peer's next look at
// them with it.
void CapResendWaits(ENetHost& host) {
    for (ENetPeer* peer = host.peers; peer != host.peers + host.peerCount; ++peer) {
        if (peer->state == ENET_PEER_STATE_DISCONNECTED) continue;
        ENetList& sent = peer->sentReliableCommands;
        for (ENetListIterator node = enet_list_begin(&sent); node != enet_list_end(&sent);
             node = enet_list_next(node)) {
            // A command's first field is its place in the list, so the node is the command.
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
            command.roundTripTimeout = std::min(command.roundTripTimeout, LongestResendWaitMs);
            const enet_uint32 due = command.sentTime + command.roundTripTimeout;
            if (ENET_TIME_LESS(due, peer->nextTimeout)) peer->nextTimeout = due;
        }
    }
}

PeerId IdOf(const ENetPeer* peer) {
    return static_cast<PeerId>(reinterpret_cast<std::intptr_t>(peer->data));
}

enet_uint32 ToWire(DisconnectReason reason) {
    return static_cast<enet_uint32>(reason);
}

// A peer may say that it refused or shed us; anything else is a plain close.
DisconnectReason ReasonGiven(enet_uint32 datum) {
    return datum <= ToWire(DisconnectReason::Overloaded) ? static_cast<DisconnectReason>(datum)
                                                         : DisconnectReason::Closed;
}

}  // namespace

std::optional<ENetAddress> UdpHost::Resolve(const std::string& host, int port) {
    InitializeEnet();
    ENetAddress address{};
    if (host.empty() || port < 0 || port > UINT16_MAX || enet_address_set_host(&address, host.c_str()) != 0)
        return std::nullopt;
    address.port = static_cast<enet_uint16>(port);
    return address;
}

UdpHost::UdpHost(const Options& options) : _options(options) {
    InitializeEnet();
    _host = enet_host_create(options.Address ? &*options.Address : nullptr, options.MaxPeers, ChannelCount, 0, 0);
    if (!_host) throw std::system_error(errno, std::generic_category());
    KeepFromChildren(_host->socket);
    _host->maximumPacketSize = MaxMessageBytes;
    int wake[2];
    if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) == 0) {
        _wakeRead = wake[0];
        _wakeWrite = wake[1];
    }
    _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

UdpHost::~UdpHost() {
    _thread.request_stop();
    Wake();
    _thread.join();
    for (const int end : {_wakeRead, _wakeWrite})
        if (end >= 0) close(end);
    enet_host_flush(_host);
    for (const auto& [id, connection] : _connections)
        enet_peer_disconnect_now(connection.Peer, ToWire(DisconnectReason::Closed));
    enet_host_destroy(_host);
}

PeerId UdpHost::Reserve() {
    const std::scoped_lock guard(_lock);
    return ++_lastId;
}

std::optional<PeerId> UdpHost::Connect(const ENetAddress& address, std::uint32_t keyHash,
                                       std::optional<PeerId> reserved) {
    const std::scoped_lock guard(_lock);
    ENetPeer* peer = enet_host_connect(_host, &address, ChannelCount, keyHash);
    return peer ? std::optional(Track(peer, reserved)) : std::nullopt;
}

void UdpHost::Abandon(PeerId reserved, DisconnectReason reason) {
    const std::scoped_lock guard(_lock);
    _undelivered.OnDisconnected(reserved, reason);
}

void UdpHost::Poll(TransportListener& listener) {
    {
        const std::scoped_lock guard(_lock);
        _delivering.TakeFrom(_undelivered);
    }
    _delivering.DeliverTo(listener);
}

void UdpHost::Send(PeerId id, Packet packet, Delivery delivery) {
    if (packet.size() > MaxMessageBytes) return Log::Error("A message of {} bytes is too large to send", packet.size());
    const bool reliable = delivery == Delivery::Reliable;
    const enet_uint32 flags =
        reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;

    const std::scoped_lock guard(_lock);
    ENetPeer* peer = Find(id);
    if (!peer) return;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    if (copy && enet_peer_send(peer, reliable ? ReliableChannel : UnreliableChannel, copy) != 0)
        enet_packet_destroy(copy);
}

void UdpHost::Flush() {
    const std::scoped_lock guard(_lock);
    enet_host_flush(_host);
}

void UdpHost::Disconnect(PeerId id) {
    const std::scoped_lock guard(_lock);
    if (ENetPeer* peer = Find(id)) enet_peer_disconnect_later(peer, ToWire(DisconnectReason::Closed));
}

int UdpHost::PingMs(PeerId id) const {
    const std::scoped_lock guard(_lock);
    const ENetPeer* peer = Find(id);
    return peer && peer->state == ENET_PEER_STATE_CONNECTED ? static_cast<int>(peer->roundTripTime) : 0;
}

bool UdpHost::IsLoopback(PeerId id) const {
    const std::scoped_lock guard(_lock);
    const ENetPeer* peer = Find(id);
    return peer && ENET_NET_TO_HOST_32(peer->address.host) >> 24 == LoopbackNetwork;
}

void UdpHost::Run(std::stop_token stop) {
    std::array<pollfd, 2> waits{pollfd{.fd = _host->socket, .events = POLLIN, .revents = 0},
                                pollfd{.fd = _wakeRead, .events = POLLIN, .revents = 0}};
    while (!stop.stop_requested()) {
        poll(waits.data(), waits.size(), ServiceIntervalMs);
        const std::scoped_lock guard(_lock);
        CapResendWaits(*_host);
        Service();
        DropSilentPeers();
    }
}

void UdpHost::Wake() {
    const char byte = 0;
    if (_wakeWrite >= 0 && write(_wakeWrite, &byte, 1) < 0) Log::Warning("Cannot wake the network thread");
}

// A socket error ends a pass early; if it lasts, the peers time out.
void UdpHost::Service() {
    ENetEvent event;
    for (int handled = 0; handled < MaxEventsPerService && enet_host_service(_host, &event, 0) > 0; ++handled) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Admit(event.peer, event.data);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Forget(IdOf(event.peer), ReasonGiven(event.data));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Receive(event.peer, *event.packet,
                    event.channelID == ReliableChannel ? Delivery::Reliable : Delivery::Unreliable);
            enet_packet_destroy(event.packet);
        }
    }
}

void UdpHost::Admit(ENetPeer* peer, std::uint32_t offeredKey) {
    if (IdOf(peer) == 0) {
        if (offeredKey != _options.KeyHash)
            return enet_peer_disconnect(peer, ToWire(DisconnectReason::ConnectionRejected));
        Track(peer);
    }
    // ENet's throttle would drop inputs and snapshots whenever the round trip wavers.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
    // The answer that completes the connection is the first word heard from the other side.
    Connection& connection = _connections.at(IdOf(peer));
    connection.Established = true;
    connection.LastHeard = enet_time_get();
    _undelivered.OnConnected(IdOf(peer));
}

void UdpHost::Receive(ENetPeer* peer, const ENetPacket& packet, Delivery delivery) {
    const PeerId id = IdOf(peer);
    if (id == 0) return;
    _connections.at(id).LastHeard = enet_time_get();
    const std::size_t footprint = _undelivered.Footprint() + packet.dataLength;
    if (delivery == Delivery::Unreliable && footprint > ShedUnreliableAbove) return;
    if (footprint > MaxUndeliveredBytes) return Abort(id, DisconnectReason::Overloaded);
    _undelivered.OnReceived(id, {packet.data, packet.dataLength}, delivery);
}

// ENet looks at its own timeout only when a resend falls due, which can be many seconds late.
void UdpHost::DropSilentPeers() {
    const std::uint32_t now = enet_time_get();
    const auto isOverdue = [&](std::uint32_t heard) {
        return now - heard >= static_cast<std::uint32_t>(_options.TimeoutMs);
    };
    for (auto next = _connections.begin(); next != _connections.end();) {
        const auto [id, connection] = *next++;
        if (!isOverdue(connection.LastHeard)) continue;
        if (!connection.Established) {
            Abort(id, DisconnectReason::ConnectionFailed);
        } else if (isOverdue(connection.Peer->lastReceiveTime)) {
            Abort(id, DisconnectReason::Timeout);
        }
    }
}

PeerId UdpHost::Track(ENetPeer* peer, std::optional<PeerId> reserved) {
    const PeerId id = reserved ? *reserved : ++_lastId;
    peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(id));
    enet_peer_timeout(peer, 0, 2 * _options.TimeoutMs, 2 * _options.TimeoutMs);
    _connections[id] = {.Peer = peer, .LastHeard = enet_time_get()};
    return id;
}

void UdpHost::Abort(PeerId id, DisconnectReason reason) {
    enet_peer_disconnect_now(Find(id), ToWire(reason));
    Forget(id, reason);
}

void UdpHost::Forget(PeerId id, DisconnectReason reason) {
    ENetPeer* peer = Find(id);
    if (!peer) return;
    peer->data = nullptr;
    _connections.erase(id);
    _undelivered.OnDisconnected(id, reason);
}

ENetPeer* UdpHost::Find(PeerId id) const {
    const auto found = _connections.find(id);
    return found == _connections.end() ? nullptr : found->second.Peer;
}

}  // namespace OstrelKethra::Shared
