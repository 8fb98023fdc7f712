// The definition of each vehicle kind, and where a vehicle's seats and storage are in the world.
#pragma once

#include "shared/vehicles/VehicleDef.h"
#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared::VehicleDefs {

inline constexpr float SeatedHipHeight = 0.5f;  // A seated player's feet are this far below the seat point.
inline constexpr int StorageSlots = 5;
inline constexpr float StorageReach = 2.2f;

const VehicleDef& Buggy();
const VehicleDef& Minicopter();
// Anything that is neither the minicopter nor the truck is a buggy.
const VehicleDef& Get(VehicleKind kind);

bool IsValid(VehicleKind kind);
bool IsCar(VehicleKind kind);
int SlotsOf(VehicleKind kind);
// How far the footprint reaches from the origin.
float Reach(const VehicleDef& def);

// The seat index is clamped.
Vec3 SeatPos(const VehicleState& state, VehicleKind kind, int seat);
Vec3 StoragePos(const VehicleState& state, VehicleKind kind);
// Owner 0 means unowned; `mate` is whether the player is in the owner's team or clan.
bool MayOpenStorage(int owner, int player, bool mate = false);

}  // namespace OstrelKethra::Shared::VehicleDefs
