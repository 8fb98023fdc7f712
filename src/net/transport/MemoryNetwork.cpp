/*
 * Connects a server and its clients within one process, without sockets. All ends share a Hub,
 * which holds the open links, the key and a clock that moves only through Advance. Sending puts a
 * message straight into the other end's Mailbox, and the receiver gets it at its next Poll. Lag
 * and loss are added around the server alone, by WithBadLink. Listen has to come before a client's
 * Connect, which otherwise ends in a failed connection.
 */
#include "net/transport/MemoryNetwork.h"

#include <map>

#include "net/transport/TransportEventQueue.h"

namespace OstrelKethra::Shared {
namespace {

// Two queues, because a handler may cause new events for this same mailbox, for example by
// disconnecting. They gather in Arrived and wait for the next poll while Delivering is being
// walked.
struct Mailbox {
    TransportEventQueue Arrived, Delivering;

    void Poll(TransportListener& listener) {
        Delivering.TakeFrom(Arrived);
        Delivering.DeliverTo(listener);
    }
};

}  // namespace

struct MemoryNetwork::Hub {
    struct Link {
        // Points into the client, which closes its link in its destructor before the mailbox goes.
        Mailbox* Client = nullptr;
        bool Loopback = true;
    };

    LinkConditions Conditions;
    double Now = 0.0;
    // Null while no server exists. Links are made only while it is set, and the server closes them
    // all before clearing it, so an open link implies a valid pointer.
    Mailbox* ServerMail = nullptr;
    std::string Key;
    std::map<PeerId, Link> Links;  // Both ends know a connection by the same id.
    PeerId LastId = 0;

    // Removes the link first and then tells both ends, so a repeated close finds nothing and each
    // end hears of it once. An unknown id does nothing.
    void Close(PeerId peer) {
        const auto link = Links.extract(peer);
        if (!link) return;
        link.mapped().Client->Arrived.OnDisconnected(peer, DisconnectReason::Closed);
        ServerMail->Arrived.OnDisconnected(peer, DisconnectReason::Closed);
    }
};

class MemoryNetwork::Server final : public ServerTransport {
public:
    explicit Server(std::shared_ptr<Hub> hub) : _hub(std::move(hub)) { _hub->ServerMail = &_mail; }

    // The links must be closed while ServerMail is still set, since Close writes to it.
    ~Server() override {
        while (!_hub->Links.empty()) _hub->Close(_hub->Links.begin()->first);
        _hub->ServerMail = nullptr;
    }

    void Send(PeerId peer, Packet packet, Delivery delivery) override {
        const auto link = _hub->Links.find(peer);
        if (link != _hub->Links.end()) link->second.Client->Arrived.OnReceived(peer, packet, delivery);
    }

    void Poll(TransportListener& listener) override { _mail.Poll(listener); }
    void Flush() override {}
    void Disconnect(PeerId peer) override { _hub->Close(peer); }
    // BadLink adds the lag to this when it wraps the server.
    int PingMs(PeerId) const override { return 0; }
    int Port() const override { return 0; }
    bool IsLoopback(PeerId peer) const override { return _hub->Links.contains(peer) && _hub->Links.at(peer).Loopback; }

private:
    std::shared_ptr<Hub> _hub;
    Mailbox _mail;
};

class MemoryNetwork::Client final : public ClientTransport {
public:
    Client(std::shared_ptr<Hub> hub, bool loopback) : _hub(std::move(hub)), _loopback(loopback) {}
    // Before any Connect the peer is 0, which no link uses, as ids start at 1.
    ~Client() override { _hub->Close(_peer); }

    // Ignores the address and port. It returns an id even when the attempt fails, and the outcome
    // arrives as an event at the next Poll.
    std::optional<PeerId> Connect(const std::string&, int, std::string_view key) override {
        // A client has one connection at a time, so the previous one ends first and its disconnect
        // comes under the old id.
        _hub->Close(_peer);
        _peer = ++_hub->LastId;
        if (!_hub->ServerMail) {
            _mail.Arrived.OnDisconnected(_peer, DisconnectReason::ConnectionFailed);
        } else if (key != _hub->Key) {
            _mail.Arrived.OnDisconnected(_peer, DisconnectReason::ConnectionRejected);
        } else {
            _hub->Links[_peer] = {&_mail, _loopback};
            _hub->ServerMail->Arrived.OnConnected(_peer);
            _mail.Arrived.OnConnected(_peer);
        }
        return _peer;
    }

    void Send(PeerId peer, Packet packet, Delivery delivery) override {
        // The link check also guarantees that ServerMail is set.
        if (_hub->Links.contains(peer)) _hub->ServerMail->Arrived.OnReceived(peer, packet, delivery);
    }

    void Poll(TransportListener& listener) override { _mail.Poll(listener); }
    void Flush() override {}
    void Disconnect(PeerId peer) override { _hub->Close(peer); }
    int PingMs(PeerId) const override { return _hub->Conditions.LagMs; }

private:
    std::shared_ptr<Hub> _hub;
    bool _loopback;
    PeerId _peer = 0;
    Mailbox _mail;
};

MemoryNetwork::MemoryNetwork(LinkConditions conditions) : _hub(std::make_shared<Hub>()) {
    _hub->Conditions = conditions;
}

std::unique_ptr<ServerTransport> MemoryNetwork::Listen(std::string key) {
    _hub->Key = std::move(key);
    // The clock holds the hub itself, so it stays valid even if the server outlives this network
    // object.
    return WithBadLink(std::make_unique<Server>(_hub), _hub->Conditions, [hub = _hub] { return hub->Now; });
}

std::unique_ptr<ClientTransport> MemoryNetwork::MakeClient(bool loopback) {
    return std::make_unique<Client>(_hub, loopback);
}

// Delivers nothing by itself; messages that have become due move at the server's next poll or
// flush.
void MemoryNetwork::Advance(double seconds) {
    _hub->Now += seconds;
}

}  // namespace OstrelKethra::Shared
