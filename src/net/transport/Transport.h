// Messages between a client and a server, reliable or not. A transport is used from one thread, and tells of what
// happened only inside Poll.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

// Names one connection of one transport. Above 0, and never reused.
using PeerId = int;
using Packet = std::span<const std::uint8_t>;

enum class Delivery { Reliable, Unreliable };

// NoSuchHost: the server's name was not found; only the client's own transport gives it.
OSTREL_ENUM(DisconnectReason, std::uint8_t, Closed, ConnectionRejected, Overloaded, ConnectionFailed, Timeout,
            NoSuchHost);

// The reason as the player reads it, in the interface's language.
std::string_view ReasonText(DisconnectReason reason);

inline constexpr std::size_t MaxMessageBytes = 8 * 1024 * 1024;
inline constexpr int DisconnectTimeoutMs = 10000;

// The key that client and server must share: the environment's OSTREL_CONNECTION_KEY, or the default.
std::string ConnectionKey();

class TransportListener {
public:
    virtual void OnConnected(PeerId peer) = 0;

    // The last word on a peer, whichever side ended the connection.
    virtual void OnDisconnected(PeerId peer, DisconnectReason reason) = 0;

    // The bytes live until the call returns.
    virtual void OnReceived(PeerId peer, Packet packet, Delivery delivery) = 0;

protected:
    ~TransportListener() = default;
};

// Destroying a transport closes its connections. A peer that is unknown or gone is ignored.
class Transport {
public:
    virtual ~Transport() = default;

    // Delivers, in order, what has happened since the last poll. The listener may send and disconnect meanwhile.
    virtual void Poll(TransportListener& listener) = 0;
    virtual void Send(PeerId peer, Packet packet, Delivery delivery) = 0;

    // Puts what has been sent on the wire now.
    virtual void Flush() = 0;

    // Closes the connection once what has been sent reliably has arrived.
    virtual void Disconnect(PeerId peer) = 0;

    // The round trip.
    virtual int PingMs(PeerId peer) const = 0;
};

class ClientTransport : public Transport {
public:
    // Nothing when the host is malformed or no socket can be had. A name that has to be looked up may instead end
    // the connection with NoSuchHost.
    virtual std::optional<PeerId> Connect(const std::string& host, int port, std::string_view key) = 0;
};

// Peers with the wrong key are turned away with ConnectionRejected and never reach the listener.
class ServerTransport : public Transport {
public:
    virtual int Port() const = 0;
    virtual bool IsLoopback(PeerId peer) const = 0;
};

}  // namespace OstrelKethra::Shared
