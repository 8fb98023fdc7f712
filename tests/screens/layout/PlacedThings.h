// What the sweep's container windows, keypad and vehicle view need in the world: a box, a furnace, a tool cupboard, a
// turret, a door and a truck, built or spawned through the server around the player's spawn, a supply crate called down
// from the admin's menu and the grave of the player's own death, each opened as a player opens it.
#pragma once

#include <stdexcept>
#include <string>

#include "screens/PlayedWorld.h"
#include "shared/defenders/TurretRules.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {

class PlacedThings {
public:
    explicit PlacedThings(PlayedWorld& world) : _world(world) {}

    // A piece of that kind that far east and north of the spawn, paid for by the player.
    int Build(StructureKind kind, float east, float north) {
        const auto& land = _world.Server.State().Land;
        const Vec3 spot = land.Spawn + Vec3::Right * east + Vec3::Forward * north;
        return Built(kind, land.OnTerrain(spot.X, spot.Z));
    }

    // A door on a doorway on a foundation that far east of the spawn.
    int Door(float east) {
        const auto& land = _world.Server.State().Land;
        const Vec3 spot = land.Spawn + Vec3::Right * east;
        const Vec3 deck = Piece(Built(StructureKind::Foundation, land.OnTerrain(spot.X, spot.Z))).Position();
        const Vec3 doorway = Piece(Built(StructureKind::Doorway, deck - Vec3::Forward * 1.4f)).Position();
        return Built(StructureKind::Door, doorway + Vec3::Up * 1.1f);
    }

    // A truck from the admin's menu; 0 when none came.
    int Truck() {
        GameClient& client = _world.Client();
        client.SendAdminVehicle(VehicleKind::Truck);
        int truck = 0;
        _world.RunUntil([&] {
            for (const auto& [id, vehicle] : client.Vehicles) {
                if (vehicle->Kind == VehicleKind::Truck) truck = id;
            }
            return truck != 0;
        });
        return truck;
    }

    // A supply crate that the admin's menu called down beside the player, once it has landed; 0 when none did.
    int Crate() {
        GameClient& client = _world.Client();
        const Vec3 feet = Me().Feet();
        client.SendAdminAirdrop(feet.X + CrateAside, feet.Z);
        int crate = 0;
        _world.RunUntil(
            [&] {
                for (const auto& [id, falling] : client.Crates) {
                    if (falling.Landed) crate = id;
                }
                return crate != 0;
            },
            CrateWait);
        return crate;
    }

    // The grave that the player's last death left, dying by the admin's command where the player stands when there is
    // none (a grave lasts only minutes), and getting up again there. A grave lies beside the body on a side that the
    // player's yaw gives: one laid between the player and a built piece kept that piece's window shut until it went.
    int Grave() {
        GameClient& client = _world.Client();
        if (_grave && client.Structures->Get(_grave)) return _grave;
        _world.Root->Controls.Yaw = DyingYaw;
        _world.App.Step(20);
        const Vec3 feet = Me().Feet();
        client.SendAdmin(AdminOp::Die);
        _world.RunUntil([&] { return client.Dead; });
        client.SendRespawn(false);
        _world.RunUntil([&] { return !client.Dead; });
        Me().PlaceAt(feet);
        _world.App.Step(30);
        _grave = 0;
        for (const auto& [id, piece] : client.Structures->All) {
            if (piece->Kind == StructureKind::Grave) _grave = id;
        }
        return _grave;
    }

    // Puts the player beside the truck, where its storage and seats are in reach.
    void Approach(int truck) {
        if (const ClientVehicle* vehicle = _world.Client().FindVehicle(truck)) Approach(vehicle->State.Pos);
    }

    // Puts the player beside that spot, to be brought back by `GoHome`.
    void Approach(Vec3 spot) {
        DevServer::Player& player = Me();
        _home = player.Feet();
        const auto& land = _world.Server.State().Land;
        player.PlaceAt(land.FreeSpotNear(spot + Vec3::Right * 2.5f + Vec3::Up));
        _world.App.Step(30);
    }

    // Walks up to the landed crate and opens it.
    bool OpenCrate(int crate) {
        Approach(Piece(crate).Position());
        return Open(crate);
    }

    // Back where the player stood among the built pieces.
    void GoHome() {
        Me().PlaceAt(_home);
        _world.App.Step(30);
    }

    bool OpenTank(int truck) {
        GameClient& client = _world.Client();
        Approach(truck);
        client.SendOpenVehicleStorage(truck);
        return _world.RunUntil([&] { return client.OpenContainer.has_value(); }, 2.0f);
    }

    bool Board(int truck) {
        GameClient& client = _world.Client();
        Approach(truck);
        client.SendEnterVehicle(truck, 0);
        return _world.RunUntil([&] { return client.MyVehicleId == truck; }, 2.0f);
    }

    void Leave() {
        _world.Client().SendExitVehicle();
        _world.RunUntil([&] { return !_world.Client().InVehicle(); }, 2.0f);
        GoHome();
    }

    // Looks at the container and uses it; false when its window did not open.
    bool Open(int id) {
        GameClient& client = _world.Client();
        const TurretRules::Angles aim = TurretRules::AimAt(client.RenderEye(), Piece(id).Position() + Vec3::Up * 0.4f);
        _world.Root->Controls.Yaw = aim.Yaw;
        _world.Root->Controls.Pitch = aim.Pitch;
        _world.App.Step(20);
        client.SendInteract();
        return _world.RunUntil([&] { return client.OpenContainerId == id && client.OpenContainer; }, 2.0f);
    }

    void Close() {
        if (_world.Client().OpenContainer) _world.Client().SendCloseContainer();
        _world.Root->InventoryOpen = false;
    }

private:
    static constexpr float CrateAside = 15.0f;  // Metres east of the player, as the admin's menu asks.
    static constexpr float CrateWait = 120.0f;  // Seconds of the plane's approach and the crate's fall.
    // Degrees: facing south-east, the body's first side for a grave is west, off the way to every built piece.
    static constexpr float DyingYaw = 135.0f;

    DevServer::Player& Me() const { return *_world.Server.State().Players.Find(_world.Client().MyId); }

    const Structure& Piece(int id) const {
        const StructurePtr piece = _world.Client().Structures->Get(id);
        if (!piece) throw std::runtime_error("no piece " + std::to_string(id));
        return *piece;
    }

    int Built(StructureKind kind, Vec3 point) {
        GameClient& client = _world.Client();
        DevServer::Player& builder = Me();
        for (const auto& [item, count] : StructureDefs::Cost(kind)) builder.Pack.Add(item, count);
        const std::size_t before = client.Structures->All.size();
        client.SendBuild(kind, point, 0);
        _world.RunUntil([&] { return client.Structures->All.size() > before; }, 2.0f);
        int newest = 0;
        for (const auto& [id, piece] : client.Structures->All) {
            if (piece->Kind == kind) newest = id;
        }
        if (!newest)
            throw std::runtime_error(std::string(NameOf(kind)) + ": " + std::string(_world.Root->CurrentToast()));
        return newest;
    }

    PlayedWorld& _world;
    Vec3 _home;
    int _grave = 0;
};

}  // namespace OstrelKethra::Client
