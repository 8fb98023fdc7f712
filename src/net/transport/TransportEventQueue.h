// Something that happened on a connection, kept until a poll delivers it.
#pragma once

#include <vector>

#include "net/transport/Transport.h"

namespace OstrelKethra::Shared {

struct TransportEvent {
    enum class Kind { Connected, Disconnected, Received };

    Kind What = Kind::Connected;
    PeerId Peer = 0;
    DisconnectReason Reason = DisconnectReason::Closed;
    Delivery Mode = Delivery::Reliable;
    std::size_t Offset = 0, Length = 0;  // Of the packet among its queue's bytes.
};

// Events in order, with their packets side by side in one buffer, so that a reused queue does not allocate.
class TransportEventQueue final : public TransportListener {
public:
    void OnConnected(PeerId peer) override { _events.push_back({.Peer = peer}); }

    void OnDisconnected(PeerId peer, DisconnectReason reason) override {
        _events.push_back({.What = TransportEvent::Kind::Disconnected, .Peer = peer, .Reason = reason});
    }

    void OnReceived(PeerId peer, Packet packet, Delivery delivery) override {
        _events.push_back({.What = TransportEvent::Kind::Received,
                           .Peer = peer,
                           .Mode = delivery,
                           .Offset = _bytes.size(),
                           .Length = packet.size()});
        _bytes.insert(_bytes.end(), packet.begin(), packet.end());
    }

    void DeliverTo(TransportListener& listener) const {
        for (const TransportEvent& event : _events) {
            switch (event.What) {
                case TransportEvent::Kind::Connected: listener.OnConnected(event.Peer); break;
                case TransportEvent::Kind::Disconnected: listener.OnDisconnected(event.Peer, event.Reason); break;
                case TransportEvent::Kind::Received:
                    listener.OnReceived(event.Peer, Packet(_bytes).subspan(event.Offset, event.Length), event.Mode);
                    break;
            }
        }
    }

    // Takes over the other queue's events and leaves it this one's storage, empty.
    void TakeFrom(TransportEventQueue& other) {
        _events.clear();
        _bytes.clear();
        _events.swap(other._events);
        _bytes.swap(other._bytes);
    }

    bool Empty() const { return _events.empty(); }
    std::size_t Footprint() const { return _events.size() * sizeof(TransportEvent) + _bytes.size(); }

private:
    std::vector<TransportEvent> _events;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace OstrelKethra::Shared
