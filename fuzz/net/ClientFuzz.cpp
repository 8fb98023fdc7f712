// Feeds a client any sequence of packets while it plays, and asks it all that the views would.
//
// An input is a byte that says whether it goes to a client that started in a world or to one that started connecting,
// then any number of steps: a byte of frame time in milliseconds, a length (support/FuzzSteps.h), and a packet of that
// length. Making a client and its world costs more than many inputs, so each client takes a few hundred in a row.
#include <cstdlib>

#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"
#include "support/FuzzSteps.h"
#include "support/FuzzerWorkers.h"
#include "support/IslandCopies.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"

namespace OstrelKethra::Shared {
namespace {

constexpr std::size_t StepHeaderBytes = 3;
constexpr int InputsPerClient = 300;

void RequireFinite(Vec3 value) {
    if (!value.IsFinite()) std::abort();
}

// One bare plain is lent to every client that starts in a world.
class BorrowedPlain {
public:
    explicit BorrowedPlain(GameClient& client)
        : _client(client), _onWelcome(client.WorldReady.Subscribe([this] { _replaced = true; })) {
        client.Field = Plain ? std::move(Plain) : std::make_unique<HeightField>([](float, float) { return 1.0f; });
        client.World = std::make_unique<CollisionWorld>(*client.Field);
        client.Structures = std::make_unique<StructureTable>(*client.World);
        client.MyId = ScriptedServer::OwnId;
        client.State = ClientState::InWorld;
    }

    ~BorrowedPlain() {
        if (!_replaced) Plain = std::move(_client.Field);
    }

private:
    static inline std::unique_ptr<HeightField> Plain;

    GameClient& _client;
    bool _replaced = false;
    Subscription _onWelcome;
};

void LookAround(GameClient& client) {
    RequireFinite(client.RenderPos());
    for (const auto& [id, player] : client.Players) RequireFinite(player->Position());
    for (const auto& [id, guard] : client.Guards) RequireFinite(guard.Body->Position());
    for (const auto& [id, animal] : client.Animals) RequireFinite(animal->Position());
    for (const auto& [id, vehicle] : client.Vehicles) RequireFinite(vehicle->State.ToWorld(Vec3::Forward));
    for (const auto& [id, flare] : client.FlaresInAir) RequireFinite(client.FlareAt(flare));
    for (const auto& [id, plane] : client.Planes) RequireFinite(client.PlaneAt(plane));
    for (auto& [id, turret] : client.Turrets) client.TurretAim(turret);
    for (const auto& [id, spot] : client.NodeSpots) RequireFinite(client.WeakSpotOf(id).value_or(WeakSpotPoint{}).Pos);
    client.RaycastAnimal(client.RenderEye(), client.AimDirection(), 100.0f);
    client.StuckUnderAim();
    client.SendAction(0);
}

// A client with the server it is joined to, for a run of inputs.
class Table {
public:
    explicit Table(bool startsInWorld) {
        GameClient& client = Server.Client;
        client.DrawnGait = [](bool, int) { return 0.5f; };
        client.MakeTerrain = &Testing::IslandCopies::Copy;
        if (startsInWorld) _plain.emplace(client);
    }

    ScriptedServer Server;
    int InputsLeft = InputsPerClient;

private:
    std::optional<BorrowedPlain> _plain;  // Given back before the client goes.
};

GameClient& NextClient(bool startsInWorld) {
    static std::unique_ptr<Table> tables[2];
    std::unique_ptr<Table>& table = tables[startsInWorld];
    if (!table || --table->InputsLeft < 0) {
        table.reset();
        table = std::make_unique<Table>(startsInWorld);
    }
    table->Server.Heard();
    return table->Server.Client;
}

void Play(ByteReader input) {
    Testing::LogCapture log;
    GameClient& client = NextClient(input.GetU8() & 1);
    while (input.BytesLeft() >= StepHeaderBytes) {
        const float frameMs = input.GetU8();
        const std::size_t length = Testing::GetFuzzLength(input);
        client.OnReceive(input.GetBytes(Min(length, input.BytesLeft())));
        client.WaitForWorld();
        client.SetInput(0.0f, 1.0f, frameMs, 0.0f, length % 2 == 0, true, false, false);
        client.SetVehicleInput(1.0f, 0.3f, 0.0f, 1.0f, false, false, false);
        client.Update(frameMs / 1000.0f);
        LookAround(client);
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared

// The island that every welcome gets a copy of is made before the first input, so that no input's time limit counts it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OstrelKethra::Testing::KeepFuzzerWorkersFew();
    OstrelKethra::Testing::IslandCopies::Copy(OstrelKethra::Shared::ScriptedServer::Seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) OstrelKethra::Shared::Play(OstrelKethra::ByteReader({data, size}));
    return 0;
}
