// The things around a point, nearest first in plan, and items in a pack.
#pragma once

#include <functional>
#include <vector>

#include "net/client/GameClient.h"
#include "platform/math/Vector3.h"
#include "settings/Convert.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {
namespace Find {

std::vector<const Structure*> Structures(const GameClient& client, Vector3 from,
                                         const std::function<bool(const Structure&)>& wanted);
std::vector<const Structure*> Structures(const GameClient& client, Vector3 from, StructureKind kind);
std::vector<const NodeSpawn*> LivingNodes(const GameClient& client, Vector3 from, NodeKind kind);
std::vector<const RemoteAnimal*> VisibleAnimals(const GameClient& client, Vector3 from, AnimalKind kind);
std::vector<const ClientVehicle*> Vehicles(const GameClient& client, Vector3 from,
                                           const std::function<bool(const ClientVehicle&)>& wanted);
std::vector<const ClientVehicle*> Vehicles(const GameClient& client, Vector3 from, VehicleKind kind);

// The index is clamped to the list; null when that is empty.
template <typename Thing>
const Thing* Nth(const std::vector<const Thing*>& things, int index = 0) {
    return things.empty() ? nullptr : things[Clamp(index, 0, static_cast<int>(things.size()) - 1)];
}

// The first slot from `first` on that holds the item (None finds an empty one), or -1.
int Slot(const Inventory& pack, ItemId item, int first = 0);

}  // namespace Find

inline Vector3 PositionOf(const Structure& structure) {
    return {structure.X, structure.Y, structure.Z};
}
inline Vector3 PositionOf(const NodeSpawn& node) {
    return {node.X, node.Y, node.Z};
}
inline Vector3 PositionOf(const RemoteAnimal& animal) {
    return {animal.X, animal.Y, animal.Z};
}
inline Vector3 PositionOf(const RemotePlayer& player) {
    return {player.X, player.Y, player.Z};
}
inline Vector3 PositionOf(const ClientVehicle& vehicle) {
    return ToVector3(vehicle.State.Pos);
}

// Scripts say "copter" or "truck", and anything else for the buggy.
inline VehicleKind VehicleKindOf(std::string_view word) {
    if (word == "truck") return VehicleKind::Truck;
    return word == "copter" ? VehicleKind::Minicopter : VehicleKind::Buggy;
}

}  // namespace OstrelKethra::Client
