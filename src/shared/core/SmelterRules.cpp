/*
 * Runs the large smelter: checks its two slots, burns the fuel, counts the heating time and uses
 * up the crate. Start must succeed before Step does anything but report Idle, and Step then has to
 * be called with the elapsed time until it returns Done or Aborted. The run lives in the caller's
 * SmelterState. HeatByte turns it into a percentage, and Heat01 and Hint read one back from the
 * structure's `Lock`.
 */
#include "shared/core/SmelterRules.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Math.h"
#include "shared/loot/LootTable.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared::SmelterRules {
namespace {

constexpr float LootDistance = 1.72f;  // In front of the smelter's centre.

bool HasCrate(const Inventory& smelter) {
    return smelter.HasSlot(CrateSlot) && smelter.Slots[CrateSlot].Holds(ItemId::LockedCrate);
}

}  // namespace

// Built on the first call and kept for good, so the profiles can hold a pointer to it.
const LootTable& StrongboxTable() {
    using enum ItemId;
    static const LootTable table{
        .Always = {{Scrap, 40, 70, 1.0f}, {RifleAmmo, 20, 40, 1.0f}},
        .Pool = {{AssaultRifle, 1, 1, 3.0f},
                 {Rifle, 1, 1, 4.0f},
                 {DrumSmg, 1, 1, 3.0f},
                 {MachineGun, 1, 1, 1.0f},
                 {RocketLauncher, 1, 1, 0.8f},
                 {Rocket, 1, 2, 2.0f},
                 {BlastCharge, 1, 2, 2.5f},
                 {MetalHelmet, 1, 1, 3.0f},
                 {MetalChest, 1, 1, 3.0f},
                 {TacticalGloves, 1, 1, 2.0f},
                 {MilitaryBoots, 1, 1, 2.0f},
                 {Scope, 1, 1, 2.0f},
                 {HoloSight, 1, 1, 3.0f},
                 {MedKit, 2, 3, 4.0f},
                 {Electronics, 2, 4, 4.0f},
                 {RifleFrame, 1, 2, 4.0f},
                 {Steel, 10, 20, 3.0f},
                 {Ammo50, 8, 16, 3.0f}},
        .RollsMin = 3,
        .RollsMax = 4,
        .FlaskWaterMax = 5,
    };
    return table;
}

std::span<const SmelterProfile> Profiles() {
    static const SmelterProfile profiles[] = {{.Name = "Большая плавильня", .Loot = &StrongboxTable()}};
    return profiles;
}

// The fallback is index 0, so the profile list must never be empty.
const SmelterProfile& Profile(int index) {
    return Profiles()[index >= 0 && index < std::ssize(Profiles()) ? index : 0];
}

ItemId PickupItem(StructureKind kind) {
    if (kind == StructureKind::Strongbox) return ItemId::LockedCrate;
    return kind == StructureKind::BlueFuelCan ? ItemId::BlueFuel : ItemId::None;
}

// `None` is accepted in either slot, so that a slot can be emptied.
bool Accepts(int slot, ItemId item) {
    return item == ItemId::None || (slot == CrateSlot && item == ItemId::LockedCrate) ||
           (slot == FuelSlot && item == ItemId::BlueFuel);
}

// Fuel or a crate refused here is in the wrong slot, so the text points to the right one.
std::optional<std::string> Refusal(int slot, ItemId item) {
    if (Accepts(slot, item)) return std::nullopt;
    if (item == ItemId::BlueFuel) return "Синее топливо — в правую клетку";
    if (item == ItemId::LockedCrate) return "Запертый ящик — в левую клетку";
    return "Плавильня берёт только запертый ящик и синее топливо";
}

// The size test comes first, because the fuel slot is indexed directly below.
std::optional<std::string> CannotStart(const Inventory* smelter, const SmelterProfile& profile) {
    if (smelter == nullptr || smelter->Size() < Slots) return "Плавильня неисправна";
    if (!HasCrate(*smelter)) return "Нужен запертый ящик: положите его в левую клетку";
    const ItemStack& fuel = smelter->Slots[FuelSlot];
    if (fuel.Holds(ItemId::BlueFuel) && fuel.Count >= profile.FuelPerRun) return std::nullopt;
    return fmt::format("Нужно синее топливо: {} канистры в правую клетку", profile.FuelPerRun);
}

bool Start(Inventory& smelter, SmelterState& state, const SmelterProfile& profile) {
    // A second start during a run would burn more fuel and set the heat back to zero.
    if (state.Running || CannotStart(&smelter, profile)) return false;
    smelter.Slots[FuelSlot].Take(profile.FuelPerRun);
    state = {.Running = true};
    return true;
}

SmelterStep Step(Inventory& smelter, SmelterState& state, const SmelterProfile& profile, float dt) {
    if (!state.Running) return SmelterStep::Idle;
    // Tested before the heat is added, so a crate removed just before the last step still aborts
    // the run. The fuel was spent in Start and is not given back.
    if (!HasCrate(smelter)) {
        state = {};
        return SmelterStep::Aborted;
    }
    state.Heat += dt;
    if (state.Heat < profile.HeatSeconds) return SmelterStep::Heating;
    // The crate is used up only here. Dropping the loot is left to the caller, who acts on Done.
    smelter.Slots[CrateSlot].Take(1);
    state = {};
    return SmelterStep::Done;
}

// 30 of 75 seconds gives 40. A heating time of zero makes the division infinite or NaN, which is
// sent as 0 because neither converts to an integer.
std::uint8_t HeatByte(const SmelterState& state, const SmelterProfile& profile) {
    const float percent = state.Heat / profile.HeatSeconds * 100.0f;
    return static_cast<std::uint8_t>(std::isfinite(percent) ? Clamp(ToInt(percent), 0, 100) : 0);
}

float Heat01(const Structure& smelter) {
    return Min(static_cast<float>(smelter.Lock) / 100.0f, 1.0f);
}

// Facing counts quarter turns: 0 puts the loot 1.72 along +Z, and 1 puts it 1.72 along +X.
PlanVec LootPoint(const Structure& smelter) {
    const float angle = static_cast<float>(smelter.Facing()) * Pi * 0.5f;
    return {smelter.X + std::sin(angle) * LootDistance, smelter.Z + std::cos(angle) * LootDistance};
}

std::string Hint(const Structure& smelter) {
    if (!smelter.Open) return "Большая плавильня: запертый ящик + синее топливо";
    return fmt::format("Плавильня греется: {}% — ящик вот-вот вскроется", ToInt(Heat01(smelter) * 100.0f));
}

}  // namespace OstrelKethra::Shared::SmelterRules
