// Feeds any sequence of packets to a client that the whole game looks at: the root, the world view, the game sound and
// every screen of the interface run their frames between the packets, as they do in play.
//
// The input is that of the client's own fuzzer: a byte that says whether the client starts in a world, then any
// number of steps of a byte of frame time in milliseconds, a 16-bit length and a packet of that length.
#include "app/GameRoot.h"
#include "base/ByteReader.h"
#include "content/Content.h"
#include "net/client/GameClient.h"
#include "net/transport/MemoryNetwork.h"
#include "platform/system/Application.h"
#include "screens/Boot.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Client {
namespace {

using Shared::ClientTransport;
using Shared::MemoryNetwork;
using Shared::Packet;
using Shared::PeerId;

constexpr std::size_t StepHeaderBytes = 3;
constexpr float FrameMs = 1000.0f / 60.0f;
constexpr int MostFramesAStep = 4;
constexpr int OwnId = 7;

// Hears all that the client sends, so that nothing piles up between inputs, and answers nothing.
class DeafServer : private Shared::TransportListener {
public:
    std::unique_ptr<ClientTransport> Dial() { return _network.MakeClient(); }
    void Drain() { _transport->Poll(*this); }

private:
    void OnConnected(PeerId) override {}
    void OnDisconnected(PeerId, Shared::DisconnectReason) override {}
    void OnReceived(PeerId, Packet, Shared::Delivery) override {}

    MemoryNetwork _network;
    std::unique_ptr<Shared::ServerTransport> _transport = _network.Listen();
};

// The program lives for the whole run; making it and its content again for every input would take most of the time.
struct Game {
    Game() : App(LaunchOptions::ForTests(1280, 720)) {
        RegisterContent();
        Root = &Boot();
        Root->Address = "localhost";
        Root->PlayerName = "Фаззер";
        Root->MakeClient = [this] { return std::make_unique<GameClient>(Server.Dial()); };
        App.Step(2);
    }

    Application App;
    DeafServer Server;
    GameRoot* Root = nullptr;
};

// Generating an island takes far longer than all the rest of an input, so a client may start on one bare plain.
void EnterPlain(GameClient& client) {
    client.Field = std::make_unique<Shared::HeightField>([](float, float) { return 1.0f; });
    client.World = std::make_unique<Shared::CollisionWorld>(*client.Field);
    client.Structures = std::make_unique<Shared::StructureTable>(*client.World);
    client.MyId = OwnId;
    client.State = Shared::ClientState::InWorld;
    client.WorldReady.Raise();
}

void Play(Game& game, ByteReader input) {
    Testing::LogCapture log;
    game.Root->Connect();
    if (input.GetU8() & 1) EnterPlain(*game.Root->Client);

    while (input.BytesLeft() >= StepHeaderBytes && game.Root->Client) {
        const int frames = 1 + Min(MostFramesAStep - 1, static_cast<int>(input.GetU8() / FrameMs));
        const std::size_t length = input.GetU16();
        game.Root->Client->OnReceive(input.GetBytes(Min(length, input.BytesLeft())));
        game.Root->Client->WaitForWorld();
        game.App.Step(frames);
        game.Server.Drain();
    }
    game.Root->Disconnect();
    game.App.Step(1);
    game.Server.Drain();
}

}  // namespace
}  // namespace OstrelKethra::Client

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto* game = new OstrelKethra::Client::Game();  // Never destroyed: the program's exit tears it down.
    if (size > 0) OstrelKethra::Client::Play(*game, OstrelKethra::ByteReader({data, size}));
    return 0;
}
