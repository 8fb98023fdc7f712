// The names of the server's messages, for headers that only pass them on.
#pragma once

namespace OstrelKethra::Shared::ToClient {

// Some share their names with the client's own messages or the shared types; they are not those.
// NOLINTBEGIN(bugprone-forward-declaration-namespace)
struct Admin;
struct Airdrop;
struct Animals;
struct Blueprints;
struct ChargeAdd;
struct ChargeRemove;
struct Chat;
struct Container;
struct Crash;
struct Cupboard;
struct Died;
struct DoorLock;
struct Flare;
struct Fx;
struct Gained;
struct Gear;
struct Group;
struct Guards;
struct Inventory;
struct Knockdown;
struct MapMarks;
struct Mates;
struct NodeLayer;
struct NodeSpot;
struct NodeState;
struct PlayerJoin;
struct Privilege;
struct ProjectileEnd;
struct Respawned;
struct SackMove;
struct Seat;
struct Snapshot;
struct Stats;
struct StructureAdd;
struct StructureUpdate;
struct Turrets;
struct VehicleAdd;
struct VehicleSnapshot;
struct VehicleStatus;
struct Voice;
struct Welcome;
// NOLINTEND(bugprone-forward-declaration-namespace)

}  // namespace OstrelKethra::Shared::ToClient
