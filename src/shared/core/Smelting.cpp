/*
 * Burns wood into charcoal and cooks the input slots while the fire lasts. Step lights a log if
 * needed, then lets Cook advance each input slot; finished units and charcoal share the output
 * slots, so a full output can stop both the cooking and the fire. Progress and remaining fuel live
 * in the caller's OvenState, which must stay with its inventory between steps. The slot helpers
 * rely on SlotRange for stacking.
 */
#include "shared/core/Smelting.h"

#include <algorithm>
#include <span>
#include <utility>

#include "shared/core/Items.h"
#include "shared/core/SlotRange.h"

namespace OstrelKethra::Shared::Smelting {
namespace {

struct Cooking {
    ItemId Input = ItemId::None;
    ItemId Output = ItemId::None;
    float Seconds = 0.0f;
    int InputPer = 1;
    bool TakesCharcoal = false;  // One from the output slots for each unit made.
};

// A row that stops early keeps the defaults: one input per unit and no charcoal. Steel takes 4
// fragments and one charcoal.
constexpr Cooking CookingTable[] = {
    {ItemId::MetalOre, ItemId::MetalFragments, 2.0f}, {ItemId::MetalFragments, ItemId::Steel, 6.0f, SteelScrap, true},
    {ItemId::SulfurOre, ItemId::Sulfur, 1.5f},        {ItemId::Tuber, ItemId::BakedTuber, 3.0f},
    {ItemId::RawMeat, ItemId::CookedMeat, 3.0f},
};

// An item without a row gets an empty Cooking, whose Output of `None` marks it as not cookable.
Cooking CookingOf(ItemId input) {
    const auto* row = std::ranges::find(CookingTable, input, &Cooking::Input);
    return row != std::end(CookingTable) ? *row : Cooking{};
}

// The slots from `first` up to `end`, as far as the inventory has them.
auto SlotsBetween(auto& oven, int first, int end) {
    // Both ends are clamped, so an inventory too short for the range yields an empty span instead
    // of reading past its end.
    return std::span(oven.Slots).first(std::min(end, oven.Size())).subspan(std::min(first, oven.Size()));
}

auto Outputs(auto& oven) {
    return SlotsBetween(oven, FirstOutput, oven.Size());
}

bool LightLog(StructureKind kind, Inventory& oven, OvenState& state) {
    const bool hasWood = oven.Slots[FuelSlot].Holds(Fuel);
    // Room for the charcoal is checked before the log is taken, since AddOutput would lose what
    // does not fit.
    if (!hasWood || !RoomFor(oven, ItemId::Charcoal, 1)) {
        state.StoppedFull = hasWood;
        return false;
    }
    oven.Slots[FuelSlot].Take(1);
    AddOutput(oven, ItemId::Charcoal, 1);
    // Added, not assigned, so an overrun is paid back: -0.5 becomes 1.5 with a two-second log.
    state.FuelLeft += SecondsPerLog(kind);
    return true;
}

// True when a unit came out.
bool Cook(Inventory& oven, OvenState& state, int slot, float dt) {
    ItemStack& input = oven.Slots[slot];
    float& progress = state.SlotProgress[slot];
    const ItemId item = input.IsEmpty() ? ItemId::None : input.Item;
    // Another item, or an emptied slot, starts from zero. Progress is kept while the same item
    // merely waits for room or charcoal.
    if (std::exchange(state.SlotItem[slot], item) != item) progress = 0.0f;
    if (!CanCook(oven, slot)) return false;

    const Cooking cooking = CookingOf(item);
    progress += dt;
    if (progress < cooking.Seconds) return false;
    // Ore needing 2 seconds, at 1.9 with a step of 0.25, yields one unit and keeps 0.15.
    progress -= cooking.Seconds;
    input.Take(cooking.InputPer);
    if (cooking.TakesCharcoal) RemoveOutput(oven, ItemId::Charcoal, 1);
    AddOutput(oven, cooking.Output, 1);
    return true;
}

}  // namespace

ItemId Output(ItemId input) {
    return CookingOf(input).Output;
}

float CookSeconds(ItemId input) {
    return CookingOf(input).Seconds;
}

int InputPer(ItemId input) {
    return CookingOf(input).InputPer;
}

bool Accepts(int slot, ItemId item) {
    if (item == ItemId::None) return true;
    return IsInput(slot) ? Output(item) != ItemId::None : slot == FuelSlot && item == Fuel;
}

int AddRouted(Inventory& oven, const ItemStack& stack) {
    // Only the item and count go in; any other field of the stack is dropped.
    const ItemStack plain{stack.Item, stack.Count};
    if (plain.Item == Fuel) return SlotRange::Store(SlotsBetween(oven, FuelSlot, FirstOutput), plain);
    if (Output(plain.Item) != ItemId::None) return SlotRange::Store(SlotsBetween(oven, 0, InputCount), plain);
    return plain.Count;
}

// Adds up the free space of empty slots and matching stacks, so a count may be split over several
// slots.
bool RoomFor(const Inventory& oven, ItemId item, int count) {
    const int limit = Items::Get(item).Stack;
    int room = 0;
    for (const ItemStack& slot : Outputs(oven)) {
        if (slot.IsEmpty()) room += limit;
        if (slot.Holds(item)) room += limit - slot.Count;
        if (room >= count) return true;
    }
    return false;
}

// Whatever does not fit is lost, so call RoomFor first.
void AddOutput(Inventory& oven, ItemId item, int count) {
    SlotRange::Store(Outputs(oven), {item, count});
}

void AddOutputStack(Inventory& oven, ItemStack& stack) {
    stack.Count = SlotRange::Store(Outputs(oven), stack);
}

int OutputCountOf(const Inventory& oven, ItemId item) {
    return SlotRange::CountOf(Outputs(oven), item);
}

void RemoveOutput(Inventory& oven, ItemId item, int count) {
    SlotRange::Take(Outputs(oven), item, count);
}

// A burning log counts even when the fuel slot is empty.
bool HasFuel(const Inventory& oven, const OvenState& state) {
    return state.FuelLeft > 0.0f || (oven.HasSlot(FuelSlot) && oven.Slots[FuelSlot].Holds(Fuel));
}

bool CanCook(const Inventory& oven, int slot) {
    if (oven.Size() < Slots || !oven.HasSlot(slot)) return false;
    const ItemStack& input = oven.Slots[slot];
    const Cooking cooking = CookingOf(input.Item);
    if (cooking.Output == ItemId::None || input.Count < cooking.InputPer) return false;
    // Charcoal for steel is taken from the output slots, where earlier logs left it.
    if (cooking.TakesCharcoal && OutputCountOf(oven, ItemId::Charcoal) < 1) return false;
    return RoomFor(oven, cooking.Output, 1);
}

OvenStep Step(StructureKind kind, Inventory& oven, OvenState& state, float dt) {
    if (oven.Size() < Slots) return {};
    const bool needsLog = state.FuelLeft <= 0.0f;
    if (needsLog && !LightLog(kind, oven, state)) return {};
    state.FuelLeft -= dt;
    // Lighting a log has already moved wood and charcoal, so it counts as a change even if nothing
    // gets cooked.
    OvenStep step{.Burning = true, .Changed = needsLog};
    // Slots run in order and each checks the outputs again, so two inputs cannot claim the same
    // last space.
    for (int slot = 0; slot < InputCount; ++slot) step.Changed |= Cook(oven, state, slot, dt);
    return step;
}

Inventory Relayout(const Inventory& old, Inventory& leftover) {
    Inventory oven(Slots);
    // One slot per old slot is enough, as each old stack leaves at most one remainder.
    Inventory spilled(std::max(1, old.Size()));
    for (ItemStack stack : old.Slots) {
        if (stack.IsEmpty()) continue;
        stack.Count = AddRouted(oven, stack);
        AddOutputStack(oven, stack);
        spilled.AddStack(stack);
    }
    // Assigned only after `old` has been read, so both may be the same inventory.
    leftover = std::move(spilled);
    return oven;
}

}  // namespace OstrelKethra::Shared::Smelting
