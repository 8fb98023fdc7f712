// What wrecks hold.
#include "shared/loot/LootTable.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared::Wrecks {
namespace {

using enum ItemId;

// Takes the pool by value and moves it on, so the finished table owns its entries. Every wreck
// table goes through here, which keeps the number of rolls at one or two for all of them.
LootTable OneOrTwoOf(std::vector<LootEntry> pool, int flaskWaterMax = 0) {
    return {.Pool = std::move(pool), .RollsMin = 1, .RollsMax = 2, .FlaskWaterMax = flaskWaterMax};
}

}  // namespace

// The only wreck table with food, bandages, water bottles or ammo, and the only one that passes a
// flask water limit; the others keep the default of 0.
const LootTable& CabinTable() {
    constexpr int FlaskWaterMax = 2;
    // Built on the first call and kept until the program ends, so the returned reference, and the
    // pointer TableOf makes from it, stay valid. The other tables work the same way.
    static const LootTable table = OneOrTwoOf({{Scrap, 2, 5, 10},
                                               {Cloth, 5, 12, 6},
                                               {Bandage, 1, 2, 5},
                                               {Rope, 1, 1, 3},
                                               {SewingKit, 1, 1, 3},
                                               {CannedFood, 1, 2, 4},
                                               {WaterBottle, 1, 1, 2},
                                               {Ammo, 4, 8, 3},
                                               {Electronics, 1, 1, 1.2f}},
                                              FlaskWaterMax);
    return table;
}

// Engine parts and car batteries come from here or from a stash, and from no other wreck table.
const LootTable& HoodTable() {
    static const LootTable table = OneOrTwoOf({{Gear, 1, 1, 8},
                                               {Spring, 1, 1, 7},
                                               {Pipe, 1, 1, 6},
                                               {MetalFragments, 8, 20, 8},
                                               {SheetMetal, 1, 1, 3},
                                               {Electronics, 1, 1, 1},
                                               {Scrap, 2, 4, 6},
                                               {EnginePart, 1, 1, 1.6f},
                                               {CarBattery, 1, 1, 1.1f}});
    return table;
}

// The wheel set and the low grade fuel are shared with the stash alone.
const LootTable& TrunkTable() {
    static const LootTable table = OneOrTwoOf({{LowGradeFuel, 4, 12, 9},
                                               {Tarp, 1, 1, 5},
                                               {Rope, 1, 2, 5},
                                               {Scrap, 2, 5, 7},
                                               {MetalFragments, 10, 25, 6},
                                               {Pipe, 1, 1, 3},
                                               {Gear, 1, 1, 2},
                                               {WheelSet, 1, 1, 1.3f}});
    return table;
}

// Stashes belong to wrecks that have no hood, trunk or doors, so this pool mixes items of the
// other three tables and adds none of its own. The rarer finds carry lower last figures than
// there, such as 0.7 for the car battery against 1.1 under the hood.
const LootTable& StashTable() {
    static const LootTable table = OneOrTwoOf({{Scrap, 2, 6, 10},
                                               {MetalFragments, 10, 25, 7},
                                               {LowGradeFuel, 3, 10, 6},
                                               {Gear, 1, 1, 4},
                                               {Spring, 1, 1, 3},
                                               {Pipe, 1, 1, 3},
                                               {Tarp, 1, 1, 3},
                                               {Rope, 1, 1, 3},
                                               {Cloth, 5, 10, 4},
                                               {EnginePart, 1, 1, 1.2f},
                                               {CarBattery, 1, 1, 0.7f},
                                               {WheelSet, 1, 1, 0.7f}});
    return table;
}

// Null marks a kind that holds no wreck loot, such as a door; Roll relies on that.
const LootTable* TableOf(StructureKind kind) {
    switch (kind) {
        case StructureKind::WreckHood: return &HoodTable();
        case StructureKind::WreckTrunkBox: return &TrunkTable();
        case StructureKind::WreckCabinBox: return &CabinTable();
        case StructureKind::WreckStash: return &StashTable();
        default: return nullptr;
    }
}

std::vector<ItemStack> Roll(StructureKind kind, SeededRandom& random) {
    const LootTable* table = TableOf(kind);
    // The null test comes first, so a kind without a table draws nothing and leaves the random
    // sequence where it was. Otherwise one draw decides whether the container is empty: with a
    // chance of 0.25, a draw of 0.2 returns nothing and a draw of 0.25 goes on to the table.
    if (!table || random.NextUnit() < static_cast<double>(EmptyChance)) return {};
    return table->Roll(random);
}

}  // namespace OstrelKethra::Shared::Wrecks
