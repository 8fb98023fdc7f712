// Feeds a client any sequence of packets while it plays, and asks it all that the views would.
//
// An input is a byte that says whether the client starts in a world, then any number of steps: a byte of frame time in
// milliseconds, a 16-bit length, and a packet of that length.
#include <cstdlib>

#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"

namespace OstrelKethra::Shared {
namespace {

constexpr std::size_t StepHeaderBytes = 3;

void RequireFinite(Vec3 value) {
    if (!value.IsFinite()) std::abort();
}

// Generating an island takes longer than all the rest of an input, so one bare plain is lent to every client.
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

void Play(ByteReader input) {
    Testing::LogCapture log;
    ScriptedServer server;
    GameClient& client = server.Client;
    client.DrawnGait = [](bool, int) { return 0.5f; };
    std::optional<BorrowedPlain> plain;
    if (input.GetU8() & 1) plain.emplace(client);

    while (input.BytesLeft() >= StepHeaderBytes) {
        const float frameMs = input.GetU8();
        const std::size_t length = input.GetU16();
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) OstrelKethra::Shared::Play(OstrelKethra::ByteReader({data, size}));
    return 0;
}
