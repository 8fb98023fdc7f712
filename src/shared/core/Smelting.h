// The furnace and the campfire, which work alike: one wood fire cooks three input slots at once.
#pragma once

#include <array>

#include "shared/core/Inventory.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

namespace Smelting {

inline constexpr int InputCount = 3;
inline constexpr int FuelSlot = 3;
inline constexpr int FirstOutput = 4;
inline constexpr int OutputCount = 3;
inline constexpr int Slots = FirstOutput + OutputCount;
inline constexpr ItemId Fuel = ItemId::Wood;
inline constexpr int SteelScrap = 4;  // Metal fragments that go into a bar of steel.

}  // namespace Smelting

struct OvenState {
    float FuelLeft = 0.0f;                                   // Seconds; at or below zero the next step lights a log.
    float Progress = 0.0f;                                   // For the oven's owner to use; the rules leave it alone.
    std::array<float, Smelting::InputCount> SlotProgress{};  // Seconds cooked.
    std::array<ItemId, Smelting::InputCount> SlotItem{};     // What each input held at the last step.
    bool StoppedFull = false;  // The fire last went out for want of room for charcoal, not of wood.
};

struct OvenStep {
    bool Burning = false;
    bool Changed = false;  // The inventory did.
};

namespace Smelting {

constexpr float SecondsPerLog(StructureKind /*oven*/) {
    return 2.0f;
}
constexpr bool IsInput(int slot) {
    return slot >= 0 && slot < InputCount;
}
constexpr bool IsOutput(int slot) {
    return slot >= FirstOutput && slot < Slots;
}

// `None` for what cannot be cooked.
ItemId Output(ItemId input);
float CookSeconds(ItemId input);
int InputPer(ItemId input);
// What a player may put into a slot.
bool Accepts(int slot, ItemId item);

// Stores a stack in the input or fuel slots that take it, and returns how many did not fit.
int AddRouted(Inventory& oven, const ItemStack& stack);

bool RoomFor(const Inventory& oven, ItemId item, int count);
void AddOutput(Inventory& oven, ItemId item, int count);
// Leaves in `stack` what did not fit.
void AddOutputStack(Inventory& oven, ItemStack& stack);
int OutputCountOf(const Inventory& oven, ItemId item);
void RemoveOutput(Inventory& oven, ItemId item, int count);

bool HasFuel(const Inventory& oven, const OvenState& state);
bool CanCook(const Inventory& oven, int slot);
// Makes at most one unit per input slot, however long the step; the remaining progress carries over.
OvenStep Step(StructureKind kind, Inventory& oven, OvenState& state, float dt);

// Sorts an inventory of any size into an oven's slots. What does not fit ends in `leftover`.
Inventory Relayout(const Inventory& old, Inventory& leftover);

}  // namespace Smelting
}  // namespace OstrelKethra::Shared
