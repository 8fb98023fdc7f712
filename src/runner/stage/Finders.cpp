/*
 * Filters the client's tables by a predicate and sorts what is left by distance in plan. The
 * public searches differ in table and predicate and go through NearestFirst, while Slot scans a
 * pack. The lists hold plain pointers to the client's own records and keep none of them alive.
 */
#include "runner/stage/Finders.h"

#include <algorithm>

#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace Find {
namespace {

// Lets NearestFirst read tables that hold records by value and tables that hold shared pointers
// alike; for a pointer the overload below is the more specialised and wins.
template <typename Thing>
const Thing& Record(const Thing& thing) {
    return thing;
}

template <typename Thing>
const Thing& Record(const std::shared_ptr<Thing>& thing) {
    return *thing;
}

template <typename Thing, typename Table, typename Wanted>
std::vector<const Thing*> NearestFirst(const Table& table, Vector3 from, Wanted wanted) {
    std::vector<const Thing*> things;
    for (const auto& [id, entry] : table) {
        if (wanted(Record(entry))) things.push_back(&Record(entry));
    }
    // Stable, so equally distant things keep the order of the table.
    std::ranges::stable_sort(things, {},
                             [from](const Thing* thing) { return (PositionOf(*thing) - from).Flat().LengthSq(); });
    return things;
}

}  // namespace

std::vector<const Structure*> Structures(const GameClient& client, Vector3 from,
                                         const std::function<bool(const Structure&)>& wanted) {
    return NearestFirst<Structure>(client.Structures->All, from, wanted);
}

std::vector<const Structure*> Structures(const GameClient& client, Vector3 from, StructureKind kind) {
    return Structures(client, from, [kind](const Structure& structure) { return structure.Kind == kind; });
}

std::vector<const NodeSpawn*> LivingNodes(const GameClient& client, Vector3 from, NodeKind kind) {
    // Capturing by reference is enough, as the search ends before this returns.
    return NearestFirst<NodeSpawn>(
        client.Nodes, from, [&](const NodeSpawn& node) { return node.Kind == kind && client.IsNodeAlive(node.Id); });
}

// Dead animals count as long as they are visible, unlike in NearestLivingAnimal.
std::vector<const RemoteAnimal*> VisibleAnimals(const GameClient& client, Vector3 from, AnimalKind kind) {
    return NearestFirst<RemoteAnimal>(
        client.Animals, from, [kind](const RemoteAnimal& animal) { return animal.Kind == kind && animal.Visible; });
}

std::vector<const ClientVehicle*> Vehicles(const GameClient& client, Vector3 from,
                                           const std::function<bool(const ClientVehicle&)>& wanted) {
    return NearestFirst<ClientVehicle>(client.Vehicles, from, wanted);
}

std::vector<const ClientVehicle*> Vehicles(const GameClient& client, Vector3 from, VehicleKind kind) {
    return Vehicles(client, from, [kind](const ClientVehicle& vehicle) { return vehicle.Kind == kind; });
}

int Slot(const Inventory& pack, ItemId item, int first) {
    for (int slot = first; slot < pack.Size(); ++slot) {
        // Empty slots are asked for through IsEmpty, not Holds. To find the next match, pass the
        // last result plus one as `first`.
        if (item == ItemId::None ? pack.Slots[slot].IsEmpty() : pack.Slots[slot].Holds(item)) return slot;
    }
    return -1;
}

}  // namespace Find

}  // namespace OstrelKethra::Client
