// One use of something in the world, as avatars act it out: the motion, the hand and the point it reaches for.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

// clang-format off
OSTREL_ENUM(InteractMotion, std::uint8_t,
    None, PickUp, PickUpHeavy, DoorPush, DoorPull, DoorShutPush, DoorShutPull, DoorShove, DoorLocked, Keypad,
    LidOpen, Rummage, CarDoor, CarDoorShut, Hood, Trunk, TrunkShut, CabinSearch, Panel, TakeDown, SackNudge);
// clang-format on

OSTREL_ENUM(InteractHand, std::uint8_t, Right, Left, Both);

struct InteractInfo {
    InteractMotion Motion = InteractMotion::None;
    InteractHand Hand = InteractHand::Right;
    int Target = 0;  // Entity id; 0 for none.
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    bool Valid() const { return Motion != InteractMotion::None; }
    Vec3 Point() const { return {X, Y, Z}; }

    bool operator==(const InteractInfo&) const = default;
};

}  // namespace OstrelKethra::Shared
