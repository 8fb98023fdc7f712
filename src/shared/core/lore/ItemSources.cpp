// Where an item comes from.
#include <array>

#include <fmt/format.h>

#include "base/Math.h"
#include "base/Utf8.h"
#include "shared/combat/animals/Animals.h"
#include "shared/core/Items.h"
#include "shared/core/Recycling.h"
#include "shared/core/Research.h"
#include "shared/core/SmelterRules.h"
#include "shared/core/Smelting.h"
#include "shared/core/lore/LoreLines.h"
#include "shared/loot/Airdrops.h"
#include "shared/loot/Loot.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared::ItemLore {
namespace {

// `Chance` compares both thresholds with the expected number of draws from one container, averaged
// over its rolls.
constexpr float OftenPerRoll = 0.2f;
constexpr float SometimesPerRoll = 0.07f;
constexpr std::size_t MostLootSources = 6;
constexpr std::size_t MostRecycledFrom = 5;

// One kind of thing in the world that is harvested by hand or tool, with the text that describes
// it to the player.
struct NodeYield {
    std::string_view Name;
    // A row with fewer than three items leaves the rest at the `ItemId` of value zero, which a
    // search for that id would match.
    std::array<ItemId, 3> Gives;
    std::string_view How;
};

// Hand-written and not derived from the harvesting code, so a change of yields there has to be
// repeated here.
constexpr NodeYield NodeYields[] = {
    {"деревья", {ItemId::Wood, ItemId::Resin}, "топором, клинком или булыжником"},
    {"камни", {ItemId::Stone}, "киркой или булыжником"},
    {"рудные камни", {ItemId::MetalOre, ItemId::Scrap}, "киркой или булыжником"},
    {"серные камни", {ItemId::SulfurOre, ItemId::Scrap}, "киркой или булыжником"},
    {"кусты", {ItemId::Cloth, ItemId::Berries, ItemId::Tuber}, "руками, клубень — с последним сбором"},
};

void AddGathering(Lines& lines, ItemId item) {
    // Scrap is a by-product of two kinds of rock, so its lines open with when it drops; for other
    // items the lead is empty.
    const std::string lead = item == ItemId::Scrap ? fmt::format("иногда при ударе по жиле, {} шт. когда она разбита: ",
                                                                 Research::ScrapOnBreak)
                                                   : "";
    for (const NodeYield& node : NodeYields) {
        if (std::ranges::count(node.Gives, item) > 0)
            lines.push_back({"Добыча", fmt::format("{}{} — {}", lead, node.Name, node.How)});
    }
}

// Maps an item to the matching field of the animal. A new carcass product needs a case here, or
// hunting will never be named as its source.
int CarcassYield(const AnimalDef& animal, ItemId item) {
    switch (item) {
        case ItemId::RawMeat: return animal.Meat;
        case ItemId::AnimalFat: return animal.Fat;
        case ItemId::Bone: return animal.Bone;
        case ItemId::Hide: return animal.Hide;
        default: return 0;
    }
}

void AddHunting(Lines& lines, ItemId item) {
    Texts yields;
    for (int kind = 0; kind < Animals::KindCount; ++kind) {
        // The cast needs the values of `AnimalKind` to run from 0 without gaps.
        const AnimalDef& animal = Animals::Get(static_cast<AnimalKind>(kind));
        if (const int yield = CarcassYield(animal, item); yield >= 1)
            yields.push_back(fmt::format("{} {}", Utf8::ToLower(animal.Name), yield));
    }
    AddList(lines, "Охота", "разделка туши (лучше ножом или топором): ", yields);
}

std::string CraftingPlace(const Recipe& recipe) {
    // Tier 0 recipes are made by hand; the others name the price of their research and its
    // currency.
    if (recipe.Tier < 1) return "руками, где угодно";
    return fmt::format("у верстака, после изучения ({} {})", Research::BaseCost(recipe),
                       Items::LowerName(Research::Currency));
}

void AddCrafting(Lines& lines, ItemId item) {
    for (const Recipe& recipe : Items::Recipes()) {
        // Hidden recipes stay out of the text. An item with several visible recipes gets a line
        // for each.
        if (recipe.Hidden || recipe.Result != item) continue;
        // The count is shown from 2 upward, since a single result goes without saying.
        const std::string batch = recipe.ResultCount >= 2 ? fmt::format(" → {} шт.", recipe.ResultCount) : "";
        lines.push_back({"Крафт", CraftingPlace(recipe) + ": " + Items::CostText(recipe.Costs) + batch});
    }
}

void AddOven(Lines& lines, ItemId item) {
    Texts inputs;
    // Searches backwards: every item is asked what it smelts into, and those that give the wanted
    // one are inputs. New smelting rules thus appear here on their own, except that the added
    // charcoal is written in by hand for steel.
    for (const ItemDef& input : Items::All()) {
        if (Smelting::Output(input.Id) != item) continue;
        const int count = Smelting::InputPer(input.Id);
        inputs.push_back((count >= 2 ? fmt::format("{} ", count) : "") + Items::LowerName(input.Id) +
                         (item == ItemId::Steel ? " + уголь" : ""));
    }
    AddList(lines, "Печь", "из ", inputs);
    // Charcoal is left over from the fuel, so it gets this line whatever the search above has
    // found.
    if (item == ItemId::Charcoal)
        lines.push_back(
            {"Печь", fmt::format("остаётся от дров ({}), сгоревших в печи", Items::LowerName(Smelting::Fuel))});
}

void AddLoot(Lines& lines, ItemId item) {
    Texts places;
    for (const LootSource& source : LootSources()) {
        // Tables that cannot give the item return no chance and are left out.
        if (const auto chance = Chance(source.Table, item))
            places.push_back(fmt::format("{} ({})", source.Name, *chance));
    }
    AddList(lines, "Лут", "", places, MostLootSources);
}

void AddRecycling(Lines& lines, ItemId item) {
    Texts inputs;
    for (const ItemDef& input : Items::All()) {
        // The same backward search as for the oven, but recycling can give several items, so the
        // whole output is looked through.
        if (Mentions(Recycling::Output(input.Id), item)) inputs.push_back(Items::LowerName(input.Id));
    }
    AddList(lines, "Переработка", "в переработчике из: ", inputs, MostRecycledFrom);
}

void AddWarehouse(Lines& lines, ItemId item) {
    // Both times come from the respawn constants at compile time, so the text follows when those
    // change.
    constexpr int FuelMinutes = ToInt(SmelterRules::FuelRespawnSeconds / 60.0f);
    constexpr int CrateMinutes = ToInt(SmelterRules::StrongboxRespawnSeconds / 60.0f);
    if (item == ItemId::BlueFuel)
        lines.push_back(
            {"Склад", fmt::format("канистры по всему складу, каждая возвращается через {} мин", FuelMinutes)});
    if (item == ItemId::LockedCrate)
        lines.push_back({"Склад", fmt::format("лежит в цеху склада, появляется снова через {} мин", CrateMinutes)});
}

}  // namespace

std::vector<LootSource> LootSources() {
    // The order here is the order in which places are handed to the list of sources. The two
    // airdrop tables share one name but are judged apart, each with its own chance.
    return {
        {"бочки", Loot::BarrelTable()},
        {"бочки с горючим", Loot::FuelBarrelTable()},
        {"ящики", Loot::CrateTable()},
        {"ящики с едой", Loot::FoodCrateTable()},
        {"военные ящики", Loot::MilitaryTable()},
        {"груз с самолёта", Airdrops::Table()},
        {"груз с самолёта", Airdrops::Guns()},
        {"охрана склада", MonumentLoot::Guard()},
        {"ящики в салонах машин", Wrecks::CabinTable()},
        {"капоты машин", Wrecks::HoodTable()},
        {"ящики в багажниках машин", Wrecks::TrunkTable()},
        {"брошенные машины", Wrecks::StashTable()},
        {"запертый ящик из плавильни", SmelterRules::StrongboxTable()},
    };
}

// Puts the odds into a word. Guaranteed entries are checked first, so they win even if the item is
// in the pool too.
std::optional<std::string_view> Chance(const LootTable& table, ItemId item) {
    if (std::ranges::count(table.Always, item, &LootEntry::Item) > 0) return "всегда";
    float itemWeight = 0.0f;
    float totalWeight = 0.0f;
    for (const LootEntry& entry : table.Pool) {
        totalWeight += entry.Weight;
        // An item may stand in the pool more than once; its weights add up.
        if (entry.Item == item) itemWeight += entry.Weight;
    }
    // Covers an item that is not in the pool and an empty pool, where the division below would
    // fail.
    if (itemWeight <= 0.0f || totalWeight <= 0.0f) return std::nullopt;
    // The item's share times the mean number of rolls. Weight 5 of 100 with 2 to 4 rolls gives
    // 0.05 × 6 × 0.5 = 0.15, which lies between the thresholds and reads "иногда".
    const float expected = itemWeight / totalWeight * static_cast<float>(table.RollsMin + table.RollsMax) * 0.5f;
    if (expected >= OftenPerRoll) return "часто";
    return expected >= SometimesPerRoll ? "иногда" : "редко";
}

// The order of the calls is the order of the lines that the player reads. Each helper only
// appends, so they do not depend on one another.
std::vector<LoreLine> Sources(ItemId item) {
    Lines lines;
    // An invalid id gives an empty list before any helper looks it up.
    if (!Items::IsValid(item)) return lines;
    if (std::ranges::count(StartingKit, item) > 0) lines.push_back({"Старт", "есть у каждого после появления"});
    AddGathering(lines, item);
    AddHunting(lines, item);
    AddCrafting(lines, item);
    AddOven(lines, item);
    AddLoot(lines, item);
    AddRecycling(lines, item);
    AddWarehouse(lines, item);
    return lines;
}

}  // namespace OstrelKethra::Shared::ItemLore
