// Feeds any sequence of packets to a client that the whole game looks at: the root, the world view, the game sound and
// every screen of the interface run their frames between the packets, as they do in play.
//
// The input is that of the client's own fuzzer: a byte that says whether a new client starts in a world, then any
// number of steps of a byte of frame time in milliseconds, a length (support/FuzzSteps.h) and a packet of that
// length. Building the world's view costs more than many inputs, so one connection takes a hundred in a row.
#include "app/GameRoot.h"
#include "base/ByteReader.h"
#include "content/Content.h"
#include "net/client/GameClient.h"
#include "net/transport/MemoryNetwork.h"
#include "platform/render/Camera.h"
#include "platform/render/pipeline/GroundOcclusion.h"
#include "platform/system/Application.h"
#include "screens/Boot.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"
#include "support/FuzzSteps.h"
#include "support/FuzzerWorkers.h"
#include "support/IslandCopies.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"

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
constexpr int InputsPerConnection = 100;
constexpr int MostWarmingFrames = 3600;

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
        Root->MakeClient = [this] {
            auto client = std::make_unique<GameClient>(Server.Dial());
            client->MakeTerrain = &Testing::IslandCopies::Copy;
            return client;
        };
        App.Step(2);
    }

    Application App;
    DeafServer Server;
    GameRoot* Root = nullptr;
    int InputsLeft = 0;
};

void Leave(Game& game) {
    game.Root->Disconnect();
    game.App.Step(1);
    game.Server.Drain();
}

// Generating an island takes far longer than all the rest of an input, so a client may start on one bare plain.
void EnterPlain(GameClient& client) {
    client.Field = std::make_unique<Shared::HeightField>([](float, float) { return 1.0f; });
    client.World = std::make_unique<Shared::CollisionWorld>(*client.Field);
    client.Structures = std::make_unique<Shared::StructureTable>(*client.World);
    client.MyId = OwnId;
    client.State = Shared::ClientState::InWorld;
    client.WorldReady.Raise();
}

// The client of the last inputs, or a new one when it has gone or had its share.
void Join(Game& game, bool startsInWorld) {
    if (game.Root->Client && --game.InputsLeft >= 0) return;
    if (game.Root->Client) Leave(game);
    game.Root->Connect();
    if (startsInWorld) EnterPlain(*game.Root->Client);
    game.InputsLeft = InputsPerConnection;
}

// Joins once and stays until the world's view stands, which makes the art that every later world is drawn with.
void Warm(Game& game) {
    Testing::LogCapture log;
    Join(game, true);
    for (int frame = 0; frame < MostWarmingFrames && !game.Root->View; ++frame) {
        game.App.Step(1);
        game.Server.Drain();
    }
}

// The ground hides what stands behind it from the camera in the frames that it tests, and testing every renderer of an
// island against it takes most of a frame under the sanitizers. The frames of a step differ only in time, so the last
// of them tests it on what the packet left, and the others leave it out. A view that is still being built draws as
// well, and views may go or come in any frame.
void TestGround(bool tests) {
    for (Camera* camera : Camera::Running()) {
        if (camera->Ground) camera->Ground->Enabled = tests;
    }
}

void StepFrames(Game& game, int frames) {
    TestGround(false);
    game.App.Step(frames - 1);
    TestGround(true);
    game.App.Step(1);
}

void Play(Game& game, ByteReader input) {
    Testing::LogCapture log;
    Join(game, input.GetU8() & 1);

    while (input.BytesLeft() >= StepHeaderBytes && game.Root->Client) {
        const int frames = 1 + Min(MostFramesAStep - 1, static_cast<int>(input.GetU8() / FrameMs));
        const std::size_t length = Testing::GetFuzzLength(input);
        game.Root->Client->OnReceive(input.GetBytes(Min(length, input.BytesLeft())));
        game.Root->Client->WaitForWorld();
        StepFrames(game, frames);
        game.Server.Drain();
    }
}

}  // namespace
}  // namespace OstrelKethra::Client

namespace {

OstrelKethra::Client::Game& TheGame() {
    static auto* game = new OstrelKethra::Client::Game();  // Never destroyed: the program's exit tears it down.
    return *game;
}

}  // namespace

// The game, its art and the island that every welcome gets a copy of are made before the first input, so that no
// input's time limit counts them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OstrelKethra::Testing::KeepFuzzerWorkersFew();
    OstrelKethra::Testing::IslandCopies::Copy(OstrelKethra::Shared::ScriptedServer::Seed);
    OstrelKethra::Client::Warm(TheGame());
    OstrelKethra::Testing::StopFuzzerWorkersAtExit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) OstrelKethra::Client::Play(TheGame(), OstrelKethra::ByteReader({data, size}));
    return 0;
}
