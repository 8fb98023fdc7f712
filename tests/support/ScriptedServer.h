// A real client joined in memory to a server that says only what the test makes it say.
#pragma once

#include <utility>
#include <vector>

#include "net/client/GameClient.h"
#include "net/protocol/ToClient.h"
#include "net/protocol/ToServer.h"
#include "net/transport/MemoryNetwork.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {

using PacketBytes = std::vector<std::uint8_t>;

template <typename Message>
PacketBytes BytesOf(const Message& message) {
    ByteWriter writer;
    const Packet packet = Encode(writer, message);
    return {packet.begin(), packet.end()};
}

class ScriptedServer : private TransportListener {
    MemoryNetwork _network;
    std::unique_ptr<ServerTransport> _transport = _network.Listen();
    PeerId _peer = 0;
    std::vector<PacketBytes> _heard;

public:
    static constexpr int OwnId = 7;
    static constexpr int Seed = 12345;

    GameClient Client{_network.MakeClient()};

    ScriptedServer() {
        Client.Connect("memory", 0, "token", "Тест");
        Client.Update(0.0f);
    }

    // Lets the client into the world, standing on the ground at the island's middle.
    void Welcome(ToClient::Welcome welcome = {});

    // The client handles the message at once, and the world of a welcome is in place when this returns.
    template <typename Message>
    void Say(const Message& message) {
        Client.OnReceive(BytesOf(message));
        Client.WaitForWorld();
    }

    // Over the connection, as a real server sends: the client reads it in a later update.
    template <typename Message>
    void Send(const Message& message) {
        Heard();
        _transport->Send(_peer, BytesOf(message), Delivery::Reliable);
    }

    // All that the client has sent since the last call.
    std::vector<PacketBytes> Heard() {
        _transport->Poll(*this);
        return std::exchange(_heard, {});
    }

    // The same, decoded, less the other types.
    template <typename Message>
    std::vector<Message> Heard() {
        std::vector<Message> messages;
        for (const PacketBytes& packet : Heard()) {
            ByteReader reader(packet);
            if (static_cast<C2S>(reader.GetU8()) == Message::Type) messages.push_back(Decode<Message>(reader));
        }
        return messages;
    }

    void Run(float seconds, float frameTime = 0.01f) {
        for (int frames = RoundToInt(seconds / frameTime); frames > 0; --frames) Client.Update(frameTime);
    }

    void HangUp() {
        Heard();
        _transport->Disconnect(_peer);
    }

private:
    void OnConnected(PeerId peer) override { _peer = peer; }
    void OnDisconnected(PeerId, DisconnectReason) override {}
    void OnReceived(PeerId, Packet packet, Delivery) override { _heard.emplace_back(packet.begin(), packet.end()); }
};

inline void ScriptedServer::Welcome(ToClient::Welcome welcome) {
    static const float groundHeight = HeightField(Seed).Sample(0.0f, 0.0f);
    welcome.MyId = OwnId;
    welcome.Seed = Seed;
    welcome.Spawn = {0.0f, groundHeight, 0.0f};
    Say(welcome);
    Heard();
}

}  // namespace OstrelKethra::Shared
