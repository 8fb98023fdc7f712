// The large smelter in the warehouse: it burns blue fuel to melt a locked crate open. Clients see a run through the
// structure: `Open` while it heats, and the heat in percent in `Lock`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shared/core/Inventory.h"
#include "shared/world/Plan.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

struct LootTable;
struct Structure;

struct SmelterProfile {
    std::string_view Name;
    int FuelPerRun = 2;
    float HeatSeconds = 75.0f;
    const LootTable* Loot = nullptr;
};

struct SmelterState {
    float Heat = 0.0f;  // Seconds into the run.
    bool Running = false;
};

enum class SmelterStep : std::uint8_t { Idle, Heating, Aborted, Done };

namespace SmelterRules {

inline constexpr int CrateSlot = 0;
inline constexpr int FuelSlot = 1;
inline constexpr int Slots = 2;
inline constexpr float StrongboxRespawnSeconds = 900.0f;
inline constexpr float FuelRespawnSeconds = 300.0f;

const LootTable& StrongboxTable();
std::span<const SmelterProfile> Profiles();
// The first profile for an index that names none.
const SmelterProfile& Profile(int index);

constexpr bool IsSmelterThing(StructureKind kind) {
    return kind == StructureKind::Smelter || kind == StructureKind::Strongbox || kind == StructureKind::BlueFuelCan;
}
// What a player gets for picking the object up.
ItemId PickupItem(StructureKind kind);

bool Accepts(int slot, ItemId item);
// The reason to show the player, when there is one.
std::optional<std::string> Refusal(int slot, ItemId item);
std::optional<std::string> CannotStart(const Inventory* smelter, const SmelterProfile& profile);

// Burns the fuel at once; taking the crate out later aborts the run and returns nothing.
bool Start(Inventory& smelter, SmelterState& state, const SmelterProfile& profile);
SmelterStep Step(Inventory& smelter, SmelterState& state, const SmelterProfile& profile, float dt);

std::uint8_t HeatByte(const SmelterState& state, const SmelterProfile& profile);
float Heat01(const Structure& smelter);
// Where the loot of a finished run drops.
PlanVec LootPoint(const Structure& smelter);
std::string Hint(const Structure& smelter);

}  // namespace SmelterRules
}  // namespace OstrelKethra::Shared
