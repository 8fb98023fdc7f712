/*
 * Wraps a server transport so that traffic in both directions waits and unreliable messages may
 * vanish. Each direction is a DelayLine, which stores events in batches by due time and hands them
 * to a listener once the clock reaches them. Incoming events go from the inner transport through
 * one line to the caller; sends and disconnects go through the other and reach the inner transport
 * by way of Sender. Nothing moves by itself: Poll and Flush drive both lines.
 */
#include "net/transport/BadLink.h"

#include <deque>
#include <random>

#include "net/transport/TransportEventQueue.h"

namespace OstrelKethra::Shared {
namespace {

// One direction of the line: what enters it comes out later, in order, less the unreliable messages that were lost.
class DelayLine final : public TransportListener {
public:
    // Half the lag, from milliseconds to seconds: 100 ms of round trip holds each message for 0.05
    // s.
    DelayLine(LinkConditions conditions, std::function<double()> clock, unsigned seed)
        : _delay(conditions.LagMs / 2000.0),
          _lossPercent(conditions.LossPercent),
          _clock(std::move(clock)),
          _random(seed) {}

    void OnConnected(PeerId peer) override { Hold().OnConnected(peer); }
    void OnDisconnected(PeerId peer, DisconnectReason reason) override { Hold().OnDisconnected(peer, reason); }

    void OnReceived(PeerId peer, Packet packet, Delivery delivery) override {
        // Reliable messages draw no random number, so adding or removing them does not change
        // which unreliable ones are lost.
        if (delivery == Delivery::Reliable || !LosesNext()) Hold().OnReceived(peer, packet, delivery);
    }

    void Release(TransportListener& listener) {
        while (!_held.empty() && _held.front().Due <= _clock()) {
            // Taken off the queue before delivery, so that a handler can add to this line without
            // disturbing the batch being delivered.
            const Batch batch = std::move(_held.front());
            _held.pop_front();
            batch.Events.DeliverTo(listener);
        }
    }

private:
    struct Batch {
        double Due = 0.0;
        TransportEventQueue Events;
    };

    // Gives the batch for events that enter now. The delay is constant, so as long as the clock
    // does not run backwards the due times rise from front to back, and Release need only look at
    // the front.
    TransportEventQueue& Hold() {
        const double due = _clock() + _delay;
        // Exact comparison is enough, since an unchanged clock gives the identical sum. Two sends
        // at time 3 with a delay of 0.05 share one batch.
        if (_held.empty() || _held.back().Due != due) _held.push_back({due, {}});
        return _held.back().Events;
    }

    // Scales the draw to a percentage from 0 to just under 100. A loss of 0 therefore drops
    // nothing, and 100 drops every unreliable message.
    bool LosesNext() { return 100.0 * static_cast<double>(_random() - _random.min()) / _random.max() < _lossPercent; }

    double _delay;
    float _lossPercent;
    std::function<double()> _clock;
    std::minstd_rand _random;
    std::deque<Batch> _held;
};

// The far end of the outgoing line.
class Sender final : public TransportListener {
public:
    explicit Sender(Transport& transport) : _transport(transport) {}

    // BadLink puts only messages and disconnects into the outgoing line.
    void OnConnected(PeerId) override {}
    void OnDisconnected(PeerId peer, DisconnectReason) override { _transport.Disconnect(peer); }
    void OnReceived(PeerId peer, Packet packet, Delivery delivery) override { _transport.Send(peer, packet, delivery); }

private:
    Transport& _transport;
};

class BadLink final : public ServerTransport {
public:
    // The seeds differ so that the two directions do not lose messages in the same pattern.
    BadLink(std::unique_ptr<ServerTransport> inner, LinkConditions conditions, const std::function<double()>& clock)
        : _inner(std::move(inner)),
          _lagMs(conditions.LagMs),
          _incoming(conditions, clock, 20011),
          _outgoing(conditions, clock, 40009) {}

    // Outgoing messages that are due leave first, then new arrivals enter the incoming line before
    // it is released, so without lag they reach the listener in this same call.
    void Poll(TransportListener& listener) override {
        Flush();
        _inner->Poll(_incoming);
        _incoming.Release(listener);
    }

    void Flush() override {
        Sender sender(*_inner);
        _outgoing.Release(sender);
        _inner->Flush();
    }

    void Send(PeerId peer, Packet packet, Delivery delivery) override { _outgoing.OnReceived(peer, packet, delivery); }
    // Goes through the line like a message, so what was sent before it still leaves first.
    void Disconnect(PeerId peer) override { _outgoing.OnDisconnected(peer, DisconnectReason::Closed); }
    // Adds the whole lag, because a round trip passes through both lines.
    int PingMs(PeerId peer) const override { return _inner->PingMs(peer) + _lagMs; }
    int Port() const override { return _inner->Port(); }
    bool IsLoopback(PeerId peer) const override { return _inner->IsLoopback(peer); }

private:
    std::unique_ptr<ServerTransport> _inner;
    int _lagMs;
    DelayLine _incoming, _outgoing;
};

}  // namespace

std::unique_ptr<ServerTransport> WithBadLink(std::unique_ptr<ServerTransport> inner, LinkConditions conditions,
                                             std::function<double()> clock) {
    if (conditions.LagMs <= 0 && conditions.LossPercent <= 0.0f) return inner;
    return std::make_unique<BadLink>(std::move(inner), conditions, clock);
}

}  // namespace OstrelKethra::Shared
