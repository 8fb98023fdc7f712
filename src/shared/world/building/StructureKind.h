// Everything that can stand in the world as a placed object. The values travel on the wire.
#pragma once

#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

// clang-format off
OSTREL_ENUM(StructureKind, std::uint8_t,
    None = 0, Foundation = 1, Wall = 2, Door = 3, Box = 4, Bag = 5, Cupboard = 6, LootBag = 7, Floor = 8,
    Roof = 9, Stairs = 10, Doorway = 11, WindowWall = 12, LowWall = 13, Furnace = 40, Campfire = 41,
    Workbench1 = 42, Workbench2 = 43, Workbench3 = 44, LargeBox = 45, Barrel = 60, Crate = 61, MilitaryCrate = 62,
    Recycler = 63, FuelBarrel = 64, FoodCrate = 65, StairsU = 80, StairsL = 81, StairsShort = 82, ItemSack = 100,
    Pallet = 101, ScrapDrum = 102, CrateStack = 103, TireStack = 104, ScrapSheets = 105, WreckCar = 110,
    WreckDoorL = 111, WreckDoorR = 112, WreckHood = 113, WreckTrunk = 114, WreckDoorRL = 115, WreckDoorRR = 116,
    WreckTrunkBox = 117, WreckCabinBox = 118, WreckStash = 119, MetalDoor = 120, ArmoredDoor = 121,
    TriFoundation = 140, TriFloor = 141, TriRoof = 142, Turret = 150, Grave = 160, Smelter = 170, Strongbox = 171,
    BlueFuelCan = 172, SupplyCrate = 190, RoofPitch = 200, RoofHip = 201, GableWall = 202, GarageFrame = 203,
    GarageDoor = 204, DoubleDoorway = 205, DoubleDoor = 206, DoubleMetalDoor = 207, WindowBars = 208,
    Embrasure = 209, Shutters = 210);
// clang-format on

}  // namespace OstrelKethra::Shared
