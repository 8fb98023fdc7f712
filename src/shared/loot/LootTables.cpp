// The contents of the world's containers. A row is {item, least, most, weight}, and no row may move: its place decides
// which draws land on it.
#include "shared/core/ItemId.h"
#include "shared/loot/Airdrops.h"
#include "shared/loot/Loot.h"

namespace OstrelKethra::Shared {

// clang-format off
const LootTable& Loot::BarrelTable() {
    using enum ItemId;
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Weights count only against each other: these add up to 102.5, so the first roll finds Rope,
    // with 10, in about 10% of cases. The fixed row leaves its weight out, as Roll does not read
    // it there.
    static const LootTable table{
        .Always = {{Scrap, 2, 4}},
        .Pool = {
            {Rope, 1, 1, 10.0f},             {Gear, 1, 1, 9.0f},              {Pipe, 1, 1, 9.0f},
            {Blade, 1, 1, 7.0f},             {SewingKit, 1, 1, 7.0f},         {Tarp, 1, 1, 6.0f},
            {Spring, 1, 1, 4.0f},            {SheetMetal, 1, 1, 3.0f},        {PistolFrame, 1, 1, 1.5f},
            {Cloth, 10, 25, 8.0f},           {MetalFragments, 10, 25, 8.0f},  {LowGradeFuel, 3, 8, 6.0f},
            {Ammo, 4, 10, 4.0f},             {Shell, 2, 4, 4.0f},             {Arrow, 3, 6, 4.0f},
            {Bandage, 1, 1, 5.0f},           {CannedFood, 1, 1, 5.0f},        {WaterBottle, 1, 1, 2.0f},
        },
        .RollsMin = 1, .RollsMax = 2, .FlaskWaterMax = 2,
    };
    return table;
}

const LootTable& Loot::FuelBarrelTable() {
    using enum ItemId;
    // Gives two fixed stacks and, when the number of rolls comes out as 1, a third from a pool
    // that weighs 11 in all. MetalFragments then has 4 chances in 11, about 36%. No row is a
    // WaterBottle, so FlaskWaterMax can keep its default of 0.
    static const LootTable table{
        .Always = {{LowGradeFuel, 10, 20}, {Scrap, 1, 2}},
        .Pool = {
            {Pipe, 1, 1, 3.0f},              {Gear, 1, 1, 2.0f},              {Tarp, 1, 1, 2.0f},
            {MetalFragments, 10, 20, 4.0f},
        },
        .RollsMin = 0, .RollsMax = 1,
    };
    return table;
}

const LootTable& Loot::CrateTable() {
    using enum ItemId;
    // The fixed scrap and two or three different pool rows make three or four stacks, fewer than
    // CrateSlots. The weights add up to 86.95, so Chainsaw, with 0.25, has about one chance in 348
    // on the first roll. Its chance rises a little on later rolls, because a drawn row no longer
    // counts in the total.
    static const LootTable table{
        .Always = {{Scrap, 5, 9}},
        .Pool = {
            {Gear, 1, 2, 8.0f},              {Pipe, 1, 2, 8.0f},              {Spring, 1, 1, 7.0f},
            {Rope, 1, 2, 6.0f},              {SewingKit, 1, 2, 6.0f},         {SheetMetal, 1, 1, 5.0f},
            {Blade, 1, 1, 5.0f},             {Tarp, 1, 1, 4.0f},              {PistolFrame, 1, 1, 3.0f},
            {SmgFrame, 1, 1, 1.0f},          {Electronics, 1, 1, 1.5f},       {MetalFragments, 25, 50, 6.0f},
            {LowGradeFuel, 5, 12, 4.0f},     {Gunpowder, 5, 15, 3.0f},        {Ammo, 8, 16, 4.0f},
            {Shell, 3, 6, 3.0f},             {Hatchet, 1, 1, 2.0f},           {Pickaxe, 1, 1, 2.0f},
            {Machete, 1, 1, 1.5f},           {Hammer, 1, 1, 1.5f},            {Chainsaw, 1, 1, 0.25f},
            {WaterBottle, 1, 1, 2.0f},       {WoodHelmet, 1, 1, 1.0f},        {LeatherBoots, 1, 1, 0.8f},
            {LeatherGloves, 1, 1, 0.8f},     {HoloSight, 1, 1, 0.6f},
        },
        .RollsMin = 2, .RollsMax = 3, .FlaskWaterMax = 3,
    };
    return table;
}

const LootTable& Loot::FoodCrateTable() {
    using enum ItemId;
    // WaterBottle and Bandage together weigh 12 of 31.5, so the first roll yields one of them in
    // about 38% of cases. A bottle from here holds 0 to 5, against 0 to 2 from a barrel.
    static const LootTable table{
        .Always = {{CannedFood, 1, 2}},
        .Pool = {
            {WaterBottle, 1, 1, 6.0f},       {Bandage, 1, 3, 6.0f},           {MedKit, 1, 1, 1.5f},
            {Berries, 3, 6, 4.0f},           {CookedMeat, 1, 2, 3.0f},        {BakedTuber, 1, 3, 3.0f},
            {Cloth, 15, 30, 3.0f},           {SewingKit, 1, 1, 2.0f},         {FootWraps, 1, 1, 1.5f},
            {HandWraps, 1, 1, 1.5f},
        },
        .RollsMin = 1, .RollsMax = 2, .FlaskWaterMax = 5,
    };
    return table;
}

const LootTable& Loot::MilitaryTable() {
    using enum ItemId;
    // The five rows from Pistol to DrumSmg weigh 5.1 of 88.8 together, so the first roll hits one
    // of them in about 6% of cases. Raising the weight of one row lowers the chance of the others,
    // since the total grows with it.
    static const LootTable table{
        .Always = {{Scrap, 12, 22}},
        .Pool = {
            {RifleFrame, 1, 1, 5.0f},        {SmgFrame, 1, 1, 7.0f},          {PistolFrame, 1, 1, 7.0f},
            {Electronics, 1, 2, 8.0f},       {Spring, 1, 3, 8.0f},            {Pipe, 2, 3, 6.0f},
            {Gear, 2, 3, 5.0f},              {SheetMetal, 1, 2, 5.0f},        {Ammo, 15, 30, 6.0f},
            {RifleAmmo, 10, 20, 6.0f},       {Ammo50, 4, 8, 3.0f},            {Gunpowder, 15, 30, 4.0f},
            {MedKit, 1, 1, 4.0f},            {Bandage, 2, 3, 3.0f},           {Pistol, 1, 1, 2.0f},
            {Smg, 1, 1, 1.2f},               {Rifle, 1, 1, 0.8f},             {AssaultRifle, 1, 1, 0.6f},
            {DrumSmg, 1, 1, 0.5f},           {MetalHelmet, 1, 1, 1.5f},       {MetalChest, 1, 1, 1.0f},
            {Rocket, 1, 1, 0.6f},            {HoloSight, 1, 1, 1.2f},         {MilitaryBoots, 1, 1, 1.2f},
            {TacticalGloves, 1, 1, 1.2f},
        },
        .RollsMin = 2, .RollsMax = 4, .FlaskWaterMax = 5,
    };
    return table;
}

const LootTable& MonumentLoot::Guard() {
    using enum ItemId;
    // Two fixed stacks and one to three from the pool make three to five. Smg and AssaultRifle
    // weigh 1.2 of 50.2 together, about 2.4% on the first roll.
    static const LootTable table{
        .Always = {{RifleAmmo, 8, 20}, {Scrap, 4, 10}},
        .Pool = {
            {Bandage, 1, 2, 9.0f},           {MedKit, 1, 1, 3.0f},            {Ammo, 10, 20, 6.0f},
            {Gunpowder, 8, 16, 4.0f},        {Spring, 1, 2, 6.0f},            {Pipe, 1, 1, 5.0f},
            {Gear, 1, 2, 5.0f},              {Electronics, 1, 1, 3.0f},       {SmgFrame, 1, 1, 1.5f},
            {RifleFrame, 1, 1, 0.8f},        {Tarp, 1, 1, 3.0f},              {Smg, 1, 1, 0.8f},
            {AssaultRifle, 1, 1, 0.4f},      {MetalHelmet, 1, 1, 0.8f},       {MilitaryBoots, 1, 1, 0.8f},
            {TacticalGloves, 1, 1, 0.8f},    {Scope, 1, 1, 0.3f},
        },
        .RollsMin = 1, .RollsMax = 3,
    };
    return table;
}

const LootTable& Airdrops::Guns() {
    using enum ItemId;
    // Equal bounds give exactly one stack, and with no Always rows nothing comes beside it. The
    // weights add up to 24, so AssaultRifle, with 6, has one chance in four and RocketLauncher,
    // with 0.8, one in thirty.
    static const LootTable table{
        .Pool = {
            {AssaultRifle, 1, 1, 6.0f},      {Smg, 1, 1, 5.0f},               {Rifle, 1, 1, 4.0f},
            {HeavyPistol, 1, 1, 4.0f},       {DrumSmg, 1, 1, 3.0f},           {MachineGun, 1, 1, 1.2f},
            {RocketLauncher, 1, 1, 0.8f},
        },
        .RollsMin = 1, .RollsMax = 1,
    };
    return table;
}

const LootTable& Airdrops::Table() {
    using enum ItemId;
    // Two fixed stacks and four to six different pool rows make six to eight, and the 22 rows
    // cannot run out. The weights add up to 69.7, which gives Flare, with 2.5, about 3.6% on the
    // first roll. Even a row added at the end raises that total and so shifts which row a given
    // draw hits.
    static const LootTable table{
        .Always = {{Scrap, 30, 50}, {MedKit, 1, 2}},
        .Pool = {
            {RifleAmmo, 40, 80, 7.0f},       {Ammo, 48, 96, 7.0f},            {Ammo50, 8, 16, 3.0f},
            {Shell, 10, 20, 3.0f},           {Rocket, 1, 2, 1.2f},            {MetalHelmet, 1, 1, 4.0f},
            {MetalChest, 1, 1, 3.5f},        {MilitaryBoots, 1, 1, 3.0f},     {TacticalGloves, 1, 1, 3.0f},
            {HoloSight, 1, 1, 3.0f},         {Scope, 1, 1, 1.5f},             {BlastCharge, 1, 1, 1.0f},
            {Satchel, 1, 2, 2.0f},           {Electronics, 2, 3, 4.0f},       {RifleFrame, 1, 1, 3.0f},
            {SmgFrame, 1, 1, 3.0f},          {Spring, 2, 4, 3.0f},            {Steel, 10, 20, 3.0f},
            {Gunpowder, 40, 80, 4.0f},       {CannedFood, 2, 3, 3.0f},        {WaterBottle, 1, 1, 2.0f},
            {Flare, 1, 2, 2.5f},
        },
        .RollsMin = 4, .RollsMax = 6, .FlaskWaterMax = 5,
    };
    return table;
}
// clang-format on

}  // namespace OstrelKethra::Shared
