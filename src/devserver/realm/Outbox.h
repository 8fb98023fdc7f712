// Everything that the server says, and to whom.
#pragma once

#include <any>
#include <concepts>
#include <map>
#include <vector>

#include "devserver/realm/Roster.h"
#include "net/protocol/ToClient.h"
#include "shared/core/InteractInfo.h"

namespace OstrelKethra::DevServer {

class Outbox {
public:
    Outbox(ServerTransport& transport, const Roster& players) : _transport(transport), _players(players) {}

    template <typename Message>
    void Send(const Player& to, const Message& message, Delivery delivery = Delivery::Reliable) {
        if (to.Peer != 0) _transport.Send(to.Peer, Encode(_writer, message), delivery);
    }

    // For messages that carry a whole state: the owner offers the state every tick, and only news goes out. A message
    // that can be compared is kept as well as its bytes, so that an unchanged one is not encoded only to find the same
    // bytes again.
    template <typename Message>
    void SendIfChanged(const Player& to, const Message& message) {
        if (to.Peer == 0) return;
        Sent& last = _lastSent[to.Id][Message::Type];
        if constexpr (std::equality_comparable<Message>) {
            if (const auto* kept = std::any_cast<Message>(&last.State); kept && *kept == message) return;
            last.State = message;
        }
        SendIfChanged(to, last, Encode(_writer, message));
    }

    template <typename Message>
    void Broadcast(const Message& message) {
        const Packet packet = Encode(_writer, message);
        for (const Player* player : _players.Online()) {
            if (player->Peer != 0) _transport.Send(player->Peer, packet, Delivery::Reliable);
        }
    }

    template <typename Message>
    void SendNear(Vec3 point, const Message& message, float radius = GameConfig::InterestRadius) {
        for (const Player* player : _players.Online()) {
            if ((player->Feet() - point).LengthSq() <= radius * radius) Send(*player, message);
        }
    }

    // Makes the next SendIfChanged of that type, or of any type, go out whatever it holds.
    void Forget(const Player& player, S2C type) { _lastSent[player.Id].erase(type); }
    void Forget(const Player& player) { _lastSent.erase(player.Id); }

    void Reject(PeerId peer, std::string reason);
    void Toast(const Player& to, std::string_view text);
    void Fx(FxKind kind, Vec3 point, int source);
    void Fx(FxKind kind, const InteractInfo& use, int source);

private:
    struct Sent {
        std::vector<std::uint8_t> Bytes;
        std::any State;  // The message itself, for one that can be compared.
    };

    void SendIfChanged(const Player& to, Sent& last, Packet packet);

    ServerTransport& _transport;
    const Roster& _players;
    ByteWriter _writer;
    std::map<int, std::map<S2C, Sent>> _lastSent;  // By player id.
};

}  // namespace OstrelKethra::DevServer
