#include "net/client/Session.h"

#include "net/protocol/toserver/PlayRequests.h"

namespace OstrelKethra::Shared {

void Session::Connect(const std::string& host, int port, std::string token, std::string name) {
    if (!_transport) return;
    _token = std::move(token);
    _name = std::move(name);
    State = ClientState::Connecting;
    Error.clear();
    _peer = _transport->Connect(host, port, ConnectionKey());
    if (!_peer) Fail("Не удалось найти сервер: " + host);
}

void Session::Dispose() {
    _transport.reset();
    _peer.reset();
    State = ClientState::Idle;
}

void Session::Fail(std::string message) {
    if (State == ClientState::Failed) return;
    Error = std::move(message);
    State = ClientState::Failed;
}

int Session::PingMs() const {
    return _peer ? _transport->PingMs(*_peer) : 0;
}

void Session::Poll() {
    if (const std::shared_ptr<ClientTransport> transport = _transport) transport->Poll(*this);
}

void Session::Flush() {
    if (_transport) _transport->Flush();
}

void Session::OnConnected(PeerId peer) {
    if (peer != _peer) return;
    _transport->Send(peer, Encode(_writer, ToServer::Hello{.Token = _token, .Name = _name, .Bot = IsBot}),
                     Delivery::Reliable);
}

void Session::OnDisconnected(PeerId peer, DisconnectReason reason) {
    if (peer != _peer) return;
    const bool silent = reason == DisconnectReason::ConnectionFailed || reason == DisconnectReason::Timeout;
    Fail(silent ? "Нет связи с сервером" : "Соединение закрыто: " + std::string(ReasonText(reason)));
}

void Session::OnReceived(PeerId peer, Packet packet, Delivery) {
    if (peer == _peer) OnReceive(packet);
}

void Session::SendInWorld(Packet packet, Delivery delivery) {
    if (_peer && InWorld()) _transport->Send(*_peer, packet, delivery);
}

}  // namespace OstrelKethra::Shared
