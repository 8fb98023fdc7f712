// The client's connection: the handshake, its failures, the clock that all its times are on, and the gate of every
// send.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "base/ByteWriter.h"
#include "net/client/Backlog.h"
#include "net/transport/Transport.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(ClientState, int, Idle, Connecting, InWorld, Failed);

template <typename Message>
std::span<const std::uint8_t> Encode(ByteWriter& writer, const Message& message);

class Session : private TransportListener {
public:
    // Seconds of the session's clock, from the moment the transport connects, within which the server must send its
    // welcome; one that keeps the connection and says nothing is given up on.
    static constexpr double LongestWelcomeWait = 15.0;

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A token or a name longer than the hello can carry fails at once, before any connection is made.
    void Connect(const std::string& host, int port, std::string token, std::string name);

    // Closes the connection for good. The replicated state stays readable.
    void Dispose();

    // Only the first failure's text is kept.
    void Fail(std::string message);

    // The server turned the player away. A reason that is blank, or that could not be read, still says what happened.
    void Reject(std::string_view reason);

    bool InWorld() const { return State == ClientState::InWorld; }
    double ClientTime() const { return Clock; }
    // Messages have come that wait for a later frame, as this frame's time for reading them has run out.
    bool Backlogged() const { return HasWaiting(); }

    // The round trip; 0 without a connection.
    int PingMs() const;

    // Outside the world a message is dropped.
    template <typename Message>
    void SendReliable(const Message& message) {
        SendInWorld(Encode(_writer, message), Delivery::Reliable);
    }
    template <typename Message>
    void SendUnreliable(const Message& message) {
        SendInWorld(Encode(_writer, message), Delivery::Unreliable);
    }

    bool IsBot = false;  // The owner's to set, before Connect.

    ClientState State = ClientState::Idle;
    std::string Error;
    int MyId = 0;
    double Clock = 0.0;  // The sum of all frame times.

    // Received payload, type bytes included.
    std::int64_t BytesIn = 0;
    std::array<std::int64_t, 256> BytesInByType{};

protected:
    using Deadline = std::chrono::steady_clock::time_point;

    explicit Session(std::unique_ptr<ClientTransport> transport) : _transport(std::move(transport)) {}
    ~Session() = default;

    // Reads one packet from the server.
    virtual void Apply(Packet packet) = 0;
    // While this holds, what has come waits, in order.
    virtual bool Holding() const = 0;

    // Takes what the transport has brought, and delivers what waits until the deadline has passed. A frame always
    // delivers one event at least, so that a slow message cannot stop the connection.
    void Poll(Deadline until);
    void Deliver(Deadline until, bool atLeastOne);
    // The welcome came, so the handshake is over.
    void Welcomed() { _awaitingWelcomeSince.reset(); }
    // Puts a packet behind those that wait.
    void Hold(Packet packet);
    bool HasWaiting() const { return !_waiting.Empty(); }
    void Flush();

private:
    void OnConnected(PeerId peer) override;
    void OnDisconnected(PeerId peer, DisconnectReason reason) override;
    void OnReceived(PeerId peer, Packet packet, Delivery delivery) override;
    void Greet();
    void Lose(DisconnectReason reason);
    std::string NotFound() const;
    void GiveUpWithoutWelcome();
    void SendInWorld(Packet packet, Delivery delivery);

    std::shared_ptr<ClientTransport> _transport;  // Shared with a poll under way, in case a callback disposes.
    std::optional<PeerId> _peer;
    std::optional<double> _awaitingWelcomeSince;  // The clock when the transport connected, until the welcome.
    std::string _host, _token, _name;
    ByteWriter _writer;
    Backlog _waiting;
    std::vector<std::uint8_t> _applying;  // The packet being applied; its buffer goes back to the backlog.
    bool _toldOfOverflow = false;
};

}  // namespace OstrelKethra::Shared
