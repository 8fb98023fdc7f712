// How much the client keeps of each thing that a server lists. A server that would go beyond is refused as one whose
// message is malformed: the players' bound is the game's own, and the others lie far above any world that a real
// server holds, yet within what memory bears.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/ByteReader.h"
#include "shared/combat/Ranged.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Shared::ClientLimits {

inline constexpr std::size_t Players = GameConfig::MaxPlayers;
inline constexpr std::size_t Structures = 20000;
inline constexpr std::size_t Nodes = 20000;
inline constexpr std::size_t NodeSpots = Nodes;
inline constexpr std::size_t DoorCodes = Structures;
inline constexpr std::size_t Animals = 1000;
inline constexpr std::size_t Guards = 256;
inline constexpr std::size_t Turrets = 1000;
inline constexpr std::size_t Vehicles = 500;
inline constexpr std::size_t Charges = 500;
inline constexpr std::size_t Stuck = Ranged::MaxStuck;
inline constexpr std::size_t Mates = Players;
inline constexpr std::size_t Flares = 500;
inline constexpr std::size_t Planes = 100;
inline constexpr std::size_t Crates = 500;
// A monument is a whole site with meshes of its own, and a showcase hundreds of exhibits and their labels, all laid out
// as the world is built. A world holds a warehouse and a showcase.
inline constexpr std::size_t Monuments = 16;

// How many a server may put in one cell of the collision grid, where every query about a spot reads all that the cell
// lists. A cell is two by two building cells and five storeys; in the slots of one building cell and storey stand at
// most a deck, a flight of stairs, two walls and the doors in them, 21 solids, which with the walls along the far sides
// come to about 520 solids for the cell. The deployables and triangle pieces, which no slot bounds, are allowed as many
// again.
inline constexpr std::size_t StructureSolidsInOneCell = 1024;
// Far above the densest grove or rock field that a world grows.
inline constexpr std::size_t NodesInOneCell = 256;
// As many buggies as fit side by side in and around one cell: vehicles push each other apart.
inline constexpr std::size_t VehiclesInOneCell = 16;
// Far above the largest herd, four deer, and all that a chase or a kill brings together.
inline constexpr std::size_t AnimalsInOneCell = 64;

// What has come from the server and waits to be read, such as all that follows a welcome while its world is built.
inline constexpr std::size_t WaitingBytes = 64u << 20;
inline constexpr std::size_t WaitingPackets = 1u << 20;

// Thrown where a message would take the client past one of the bounds.
struct OverLimit : MalformedData {
    explicit OverLimit(std::string_view what) : MalformedData(std::string(what)), What(what) {}
    std::string_view What;  // A name with static storage.
};

// Whether a table may take `id`: one that it holds already always may.
template <typename Table, typename Id>
void RequireRoom(const Table& table, const Id& id, std::size_t bound, std::string_view what) {
    if (table.size() >= bound && !table.contains(id)) throw OverLimit(what);
}

// Whether a message's list fits.
inline void RequireFits(std::size_t count, std::size_t bound, std::string_view what) {
    if (count > bound) throw OverLimit(what);
}

}  // namespace OstrelKethra::Shared::ClientLimits
