/*
 * Works out what each item breaks down into and runs the recycler one unit at a time. Components
 * follow a fixed parts table, while gear gives back half of the recipe that makes it. These
 * results are computed for the whole catalogue on the first call of `Output`, and later calls only
 * read them. A unit is recycled on a copy of the inventory, which replaces the real one only when
 * the whole output has fitted.
 */
#include "shared/core/Recycling.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "shared/core/Items.h"

namespace OstrelKethra::Shared::Recycling {
namespace {

using Costs = std::vector<ItemCost>;

// Null marks an item that is not a component. The map is static, so the pointer stays good after
// the call.
const Costs* PartsOf(ItemId component) {
    using enum ItemId;
    static const std::map<ItemId, Costs> parts = {
        {Gear, {{Scrap, 10}, {MetalFragments, 13}}},
        {Spring, {{Scrap, 10}, {MetalFragments, 20}}},
        {Pipe, {{Scrap, 5}, {MetalFragments, 15}}},
        {Blade, {{Scrap, 2}, {MetalFragments, 15}}},
        {SheetMetal, {{Scrap, 8}, {MetalFragments, 50}}},
        {Rope, {{Cloth, 12}}},
        {SewingKit, {{Cloth, 8}, {Rope, 1}}},
        {Tarp, {{Cloth, 35}}},
        {PistolFrame, {{Scrap, 15}, {MetalFragments, 40}}},
        {SmgFrame, {{Scrap, 15}, {MetalFragments, 60}}},
        {RifleFrame, {{Scrap, 25}, {MetalFragments, 75}}},
        {Electronics, {{Scrap, 20}, {MetalFragments, 5}}},
    };
    const auto found = parts.find(component);
    return found != parts.end() ? &found->second : nullptr;
}

void AddScrap(Costs& lines, int scrap) {
    // Halving may already have produced a scrap line, so the extra is merged into it and scrap is
    // not listed twice.
    const auto line = std::ranges::find(lines, ItemId::Scrap, &ItemCost::Item);
    if (line != lines.end()) {
        line->Count += scrap;
    } else {
        lines.push_back({ItemId::Scrap, scrap});
    }
}

// Half of each ingredient. A single component cannot be halved, so it comes back as half its scrap.
Costs HalfOf(const Recipe& recipe) {
    Costs lines;
    int scrap = 0;
    for (const ItemCost& cost : recipe.Costs) {
        if (cost.Count >= 2) {
            // Odd counts round down: 5 gives back 2.
            lines.push_back({cost.Item, cost.Count / 2});
        } else if (ComponentScrap(cost.Item) >= 1) {
            // A single gear adds 10 / 2 = 5 scrap and a rifle frame 25 / 2 = 12, each rounded down
            // before summing. Rope holds no scrap and other materials report -1, so one of those
            // gives nothing.
            scrap += cost.Count * ComponentScrap(cost.Item) / 2;
        }
    }
    if (scrap > 0) AddScrap(lines, scrap);
    return lines;
}

Costs BreakDown(const ItemDef& def) {
    // The parts table wins over any recipe for the same item.
    if (const Costs* parts = PartsOf(def.Id)) return *parts;
    const bool isGear = def.Use == ItemUse::Melee || def.Use == ItemUse::Ranged || def.Use == ItemUse::Armor ||
                        def.Use == ItemUse::Hammer;
    const Recipe* recipe = Items::RecipeFor(def.Id);
    // Food, medicine and the like give nothing even if they can be crafted.
    return isGear && recipe != nullptr ? HalfOf(*recipe) : Costs{};
}

bool CanRecycle(const ItemStack& stack) {
    return !stack.IsEmpty() && !Output(stack.Item).empty();
}

bool TryRecycle(Inventory& recycler, int slot) {
    Inventory trial = recycler;
    // The unit leaves first so that its slot, if emptied, can take the output. The item is then
    // read from `recycler`, because the trial slot may have lost its id.
    trial.Slots[slot].Take(1);
    for (const ItemCost& line : Output(recycler.Slots[slot].Item)) {
        // Leaving here drops the trial with its partial output, so nothing is lost or duplicated.
        if (trial.Add(line.Item, line.Count) > 0) return false;
    }
    recycler = trial;
    return true;
}

}  // namespace

CostList Output(ItemId item) {
    // `BreakDown` must not call `Output`, which would enter this initialisation again before it
    // has finished.
    static const auto outputs = [] {
        std::array<Costs, ItemIdCount> table;
        std::ranges::transform(Items::Defs(), table.begin(), BreakDown);
        return table;
    }();
    return Items::IsValid(item) ? CostList(outputs[static_cast<std::size_t>(item)]) : CostList();
}

std::string OutputText(ItemId item) {
    return Output(item).empty() ? "не перерабатывается" : Items::CostText(Output(item));
}

int ComponentScrap(ItemId item) {
    const Costs* parts = PartsOf(item);
    if (parts == nullptr) return -1;
    // A component without scrap, such as a tarp, gives 0, which keeps it apart from the -1 of
    // other items.
    const auto line = std::ranges::find(*parts, ItemId::Scrap, &ItemCost::Item);
    return line != parts->end() ? line->Count : 0;
}

bool HasWork(const Inventory& recycler) {
    // Room is not considered, so this can be true while `RecycleOne` returns false because no
    // output fits.
    return std::ranges::any_of(recycler.Slots, CanRecycle);
}

bool RecycleOne(Inventory& recycler) {
    for (int slot = 0; slot < recycler.Size(); ++slot) {
        // A slot whose output does not fit is passed over, so it does not hold up the ones behind
        // it.
        if (CanRecycle(recycler.Slots[slot]) && TryRecycle(recycler, slot)) return true;
    }
    return false;
}

}  // namespace OstrelKethra::Shared::Recycling
