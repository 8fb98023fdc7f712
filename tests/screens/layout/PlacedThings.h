// What the sweep's container windows and keypad need in the world: a box, a furnace, a tool cupboard, a turret and a
// door, built through the server around the player's spawn, each opened as a player opens it.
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
    const Structure& Piece(int id) const {
        const StructurePtr piece = _world.Client().Structures->Get(id);
        if (!piece) throw std::runtime_error("no piece " + std::to_string(id));
        return *piece;
    }

    int Built(StructureKind kind, Vec3 point) {
        GameClient& client = _world.Client();
        DevServer::Player& builder = *_world.Server.State().Players.Find(client.MyId);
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
};

}  // namespace OstrelKethra::Client
