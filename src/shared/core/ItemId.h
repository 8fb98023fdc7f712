// The identity of every item. The values travel on the wire, so new items go at the end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/EnumNames.h"

namespace OstrelKethra::Shared {

// clang-format off
OSTREL_ENUM(ItemId, std::uint8_t,
    None = 0, Wood = 1, Stone = 2, MetalOre = 3, Cloth = 4, Berries = 5, Rock = 6, Hatchet = 7, Pickaxe = 8,
    Spear = 9, Pistol = 10, Ammo = 11, Bandage = 12, Satchel = 13, MetalFragments = 14, SulfurOre = 15,
    Sulfur = 16, Charcoal = 17, Resin = 18, LowGradeFuel = 19, Gunpowder = 20, Tuber = 21, BakedTuber = 22,
    MetalHatchet = 23, MetalPickaxe = 24, Club = 25, Machete = 26, Bow = 27, Arrow = 28, Crossbow = 29,
    Rifle = 30, RifleAmmo = 31, MedKit = 32, WoodHelmet = 33, WoodChest = 34, FiberPants = 35, MetalHelmet = 36,
    MetalChest = 37, BlastCharge = 38, Hammer = 39, Scrap = 40, RawMeat = 41, CookedMeat = 42, AnimalFat = 43,
    Bone = 44, Hide = 45, BoneKnife = 46, BoneClub = 47, BoneHelmet = 48, BoneChest = 49, HideVest = 50,
    HidePants = 51, Smg = 52, HeavyPistol = 53, AssaultRifle = 54, MachineGun = 55, PipeGun = 56,
    RocketLauncher = 57, Katana = 58, IronSpear = 59, Ammo50 = 60, Shell = 61, Rocket = 62, Gear = 63,
    Spring = 64, Pipe = 65, Rope = 66, Tarp = 67, SewingKit = 68, SheetMetal = 69, Blade = 70, PistolFrame = 71,
    SmgFrame = 72, RifleFrame = 73, Electronics = 74, WaterBottle = 75, CannedFood = 76, Sword = 77,
    StoneHatchet = 78, Steel = 79, HoloSight = 80, Scope = 81, HeavyAxe = 82, StoneCrusher = 83, DrumSmg = 84,
    PipeShotgun = 85, Chainsaw = 86, WheelSet = 87, EnginePart = 88, CarBattery = 89, Turret = 90, FootWraps = 91,
    LeatherBoots = 92, MilitaryBoots = 93, HandWraps = 94, LeatherGloves = 95, TacticalGloves = 96, BlueFuel = 97,
    LockedCrate = 98, FlareGun = 99, Flare = 100, GarageDoor = 101, Count = 102);
// clang-format on

// The length of every per-item table. A byte from the wire may hold a larger value, which names no item.
inline constexpr std::size_t ItemIdCount = static_cast<std::size_t>(ItemId::Count);

}  // namespace OstrelKethra::Shared
