// The bytes with which a request says what exactly the player wants.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"
#include "shared/core/Admin.h"

namespace OstrelKethra::Shared {

namespace ActionFlags {

inline constexpr std::uint8_t Aiming = 1;
inline constexpr std::uint8_t DrawStart = 2;  // A bow's draw or a throw's wind-up begins.
inline constexpr std::uint8_t Throw = 4;

}  // namespace ActionFlags

OSTREL_ENUM(HammerOp, std::uint8_t, Repair, Upgrade, Rotate, Demolish, PickUp);
OSTREL_ENUM(DoorHoldPhase, std::uint8_t, Start, Finish, Cancel);
OSTREL_ENUM(TurretOp, std::uint8_t, Power, Animals, Peaceful);
OSTREL_ENUM(CupboardOp, std::uint8_t, Authorize, Deauthorize, ClearList);

OSTREL_ENUM(AdminPlace, std::uint8_t, Warehouse, NearestSite, Spawn, Showcase);
OSTREL_ENUM(AdminOp, std::uint8_t, SpawnVehicle, GiveItem, TestKit, Heal, ToggleGod, ToggleFly, TeleportTo,
            TeleportPlace, SetTime, SpawnAnimal, KillAnimals, ClearInventory, LearnAll, ToggleDonation, Die,
            SetCondition, CallAirdrop);

}  // namespace OstrelKethra::Shared
