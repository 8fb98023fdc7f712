// The catalogue of messages. One message is one packet: its type byte, then its payload.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"
#include "base/Math.h"

namespace OstrelKethra::Shared {

// clang-format off
OSTREL_ENUM(C2S, std::uint8_t,
    Hello = 1, Input, Action, Interact, Craft, Build, MoveItem, CloseContainer, Respawn, ToggleOven,
    CancelCraft, Hammer, Research, CancelResearch, Reload, Equip, VehicleEnter, VehicleExit, VehicleSpawn, Admin,
    DropItem, PushVehicle, TakeAll, OpenBag, DoorHold, DoorCode, CupboardOp, OpenVehicleStorage, Group, Chat,
    Voice, PickupStuck, Attach, VehicleRepair, TurretOp, MapMark, TechUnlock, Salvage);

OSTREL_ENUM(S2C, std::uint8_t,
    Welcome = 1, Rejected, Snapshot, PlayerJoin, PlayerLeave, Inventory, Stats, NodeState, StructureAdd, StructureRemove,
    StructureUpdate, Container, Fx, Died, Respawned, Toast, Gained, NodeSpot, Blueprints, Animals,
    Projectile, VehicleAdd, VehicleRemove, VehicleSnapshot, Seat, Gear, Guards, Admin, SackMove, DoorLock,
    Cupboard, Privilege, NodeLayer, Group, Chat, Voice, Mates, StuckAdd, StuckRemove, ProjectileEnd,
    Crash, Knockdown, VehicleStatus, Turrets, MapMarks, ChargeAdd, ChargeRemove, Flare, Airdrop);
// clang-format on

namespace Protocol {

inline constexpr int MaxCmdsPerPacket = 4;
inline constexpr int MaxNameLength = 16;
inline constexpr int MaxTokenLength = 64;

// Any other container has the id of the structure that holds it.
inline constexpr int SelfContainer = 0;
inline constexpr int WearContainer = -1;
inline constexpr int VehicleContainerBase = -1000;

constexpr int VehicleContainer(int vehicleId) {
    return WrapSub(VehicleContainerBase, vehicleId);
}
constexpr bool IsVehicleContainer(int container) {
    return container < VehicleContainerBase;
}
constexpr int VehicleOfContainer(int container) {
    return WrapSub(VehicleContainerBase, container);
}

}  // namespace Protocol

// Bits of a player's entry in a snapshot.
namespace SnapFlags {

inline constexpr std::uint8_t Crouched = 1, Dead = 2, Swimming = 4, Underwater = 8, Knocked = 16, Aiming = 32,
                              Wounded = 64;
inline constexpr float WoundedHp = 25.0f;

}  // namespace SnapFlags

namespace AnimalFlags {

inline constexpr std::uint8_t Male = 1, Dead = 2, Hurt = 4, OnYou = 8, Knocked = 16, Limping = 32, Noticed = 64;

}  // namespace AnimalFlags

// The building zone that a player stands in, and the notices that come with it.
namespace Privilege {

inline constexpr std::uint8_t ZoneNone = 0, ZoneOwn = 1, ZoneForeign = 2;
inline constexpr std::uint8_t FlagDecayNear = 1, FlagPlaced = 2, FlagBuildBlocked = 4;

}  // namespace Privilege
}  // namespace OstrelKethra::Shared
