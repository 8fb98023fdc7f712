/*
 * Queues what the transport reports and acts on it later, in the order it came. Poll lets the
 * transport call OnConnected, OnReceived and OnDisconnected, which only queue events of the
 * current peer. Deliver then takes the events out: a connection sends the hello, a loss fails the
 * session and a packet goes to Apply. Failures, a missing welcome among them, end in Fail, and
 * sends made in play pass through SendInWorld.
 */
#include "net/client/Session.h"

#include <utility>

#include "base/Log.h"
#include "base/Utf8.h"
#include "net/protocol/toserver/PlayRequests.h"

namespace OstrelKethra::Shared {

void Session::Connect(const std::string& host, int port, std::string token, std::string name) {
    if (!_transport) return;
    _host = host;
    _token = std::move(token);
    _name = std::move(name);
    State = ClientState::Connecting;
    Error.clear();
    // The hello could not be written, and the server would wait for it until the connection timed out.
    if (_name.size() > ByteWriter::LongestString) return Fail("Слишком длинное имя игрока");
    if (_token.size() > ByteWriter::LongestString) return Fail("Слишком длинный ключ игрока");
    _peer = _transport->Connect(host, port, ConnectionKey());
    if (!_peer) Fail(NotFound());
}

std::string Session::NotFound() const {
    return "Не удалось найти сервер: " + _host;
}

void Session::Dispose() {
    _transport.reset();
    _peer.reset();
    _waiting.Clear();
    State = ClientState::Idle;
}

void Session::Fail(std::string message) {
    if (State == ClientState::Failed) return;
    Error = std::move(message);
    State = ClientState::Failed;
}

void Session::Reject(std::string_view reason) {
    if (Utf8::Trim(reason).empty()) {
        Fail("Соединение закрыто: " + std::string(ReasonText(DisconnectReason::ConnectionRejected)));
    } else {
        Fail(std::string(reason));
    }
}

int Session::PingMs() const {
    // A set _peer implies a transport: Connect gets the one from the other, and Dispose clears
    // both.
    return _peer ? _transport->PingMs(*_peer) : 0;
}

void Session::Poll(Deadline until) {
    if (const std::shared_ptr<ClientTransport> transport = _transport) transport->Poll(*this);
    Deliver(until, true);
    GiveUpWithoutWelcome();
}

void Session::GiveUpWithoutWelcome() {
    // The wait counts from Greet, not from Connect: greeted at 4.0 on the clock, the session gives
    // up at the first Poll at 19.0 or later. Poll checks this after Deliver, so a welcome read in
    // the same frame still counts.
    if (State == ClientState::Connecting && _awaitingWelcomeSince &&
        Clock - *_awaitingWelcomeSince >= LongestWelcomeWait)
        Fail("Нет связи с сервером");
}

void Session::Deliver(Deadline until, bool atLeastOne) {
    // The first event is excused from the deadline, but not from Holding. With three waiting and
    // the time already up, one is delivered and two stay.
    for (bool first = atLeastOne; !_waiting.Empty() && !Holding(); first = false) {
        if (!first && std::chrono::steady_clock::now() >= until) return;
        // Taken out of the member, so that a delivery within a delivery takes a buffer of its own.
        std::vector<std::uint8_t> bytes = std::move(_applying);
        const Backlog::Event event = _waiting.Take(bytes);
        switch (event.What) {
            case Backlog::Kind::Connected: Greet(); break;
            case Backlog::Kind::Disconnected: Lose(event.Reason); break;
            case Backlog::Kind::Received: Apply(bytes); break;
        }
        _applying = std::move(bytes);
    }
}

void Session::Hold(Packet packet) {
    // The flag is set only once a packet has been refused, so the warning is logged once however
    // many are dropped.
    if (_waiting.AddPacket(packet) || std::exchange(_toldOfOverflow, true)) return;
    Log::Warning("The server sent more than the client can hold while it catches up; what was over it is dropped");
}

void Session::Flush() {
    if (_transport) _transport->Flush();
}

void Session::OnConnected(PeerId peer) {
    // While _peer is empty, before Connect has stored it or after Dispose, no peer equals it and
    // the event is ignored.
    if (peer == _peer) _waiting.Add(Backlog::Kind::Connected);
}

void Session::OnDisconnected(PeerId peer, DisconnectReason reason) {
    if (peer == _peer) _waiting.Add(Backlog::Kind::Disconnected, reason);
}

void Session::OnReceived(PeerId peer, Packet packet, Delivery) {
    if (peer == _peer) Hold(packet);
}

void Session::Greet() {
    if (!_peer || !_transport) return;
    _awaitingWelcomeSince = Clock;
    _transport->Send(*_peer, Encode(_writer, ToServer::Hello{.Token = _token, .Name = _name, .Bot = IsBot}),
                     Delivery::Reliable);
}

void Session::Lose(DisconnectReason reason) {
    if (reason == DisconnectReason::NoSuchHost) return Fail(NotFound());
    const bool silent = reason == DisconnectReason::ConnectionFailed || reason == DisconnectReason::Timeout;
    Fail(silent ? "Нет связи с сервером" : "Соединение закрыто: " + std::string(ReasonText(reason)));
}

void Session::SendInWorld(Packet packet, Delivery delivery) {
    if (_peer && InWorld()) _transport->Send(*_peer, packet, delivery);
}

}  // namespace OstrelKethra::Shared
