/*
 * Sorts structure kinds by what using them means and words the Russian prompt from the result. Of
 * asks the door, crafting and wreck rules first and its own switch last. Hint and IsLootTarget
 * both go through Of, so reclassifying a kind there changes its prompt and its loot handling
 * together. The state of a particular structure affects only the wording.
 */
#include "shared/core/Interactables.h"

#include "base/Utf8.h"
#include "shared/core/Crafting.h"
#include "shared/core/SmelterRules.h"
#include "shared/loot/Airdrops.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Shared::Interactables {
namespace {

const char* CrateVerb(const Structure& crate) {
    if (crate.Kind == StructureKind::SupplyCrate && !crate.Open) return "Вскрыть: ";
    // A wreck's box keeps the opening verb whatever its state, while a hood changes to the
    // searching verb once it is open. A supply crate that has been opened also ends up with the
    // searching verb.
    const bool mustOpen = Wrecks::IsBox(crate.Kind) || (crate.Kind == StructureKind::WreckHood && !crate.Open);
    return mustOpen ? "Открыть: " : "Обыскать: ";
}

}  // namespace

InteractKind Of(StructureKind kind) {
    using enum StructureKind;
    // The first match wins, so the order matters: a kind that both toggles and holds loot becomes
    // a WreckDoor, not a LootCrate.
    if (StructureDefs::IsDoor(kind)) return InteractKind::Door;
    if (Crafting::IsOven(kind)) return InteractKind::Oven;
    if (Crafting::IsContainer(kind)) return InteractKind::Storage;
    if (Crafting::IsWorkbench(kind)) return InteractKind::Workbench;
    if (Wrecks::Toggles(kind)) return InteractKind::WreckDoor;
    if (Wrecks::HoldsLoot(kind)) return InteractKind::LootCrate;
    switch (kind) {
        case Crate:
        case MilitaryCrate:
        case FoodCrate:
        case SupplyCrate: return InteractKind::LootCrate;
        case Barrel:
        case FuelBarrel: return InteractKind::Breakable;
        case Strongbox:
        case BlueFuelCan: return InteractKind::Pickup;
        case Cupboard: return InteractKind::Cupboard;
        case Recycler: return InteractKind::Recycler;
        case Smelter: return InteractKind::Smelter;
        default: return InteractKind::None;
    }
}

bool IsLootTarget(StructureKind kind) {
    using enum InteractKind;
    const InteractKind use = Of(kind);
    return use == LootCrate || use == Breakable || use == Recycler || use == Smelter || use == Pickup;
}

std::optional<std::string> Hint(const Structure& structure, bool touch) {
    // Has to come before the switch, which would class the crate as loot and offer to open it in
    // mid-air.
    if (structure.Kind == StructureKind::SupplyCrate && Airdrops::Falling(structure))
        return "Груз с самолёта: ещё в воздухе";
    const std::string key = touch ? "" : "[E] ";
    const auto name = [&structure] { return Utf8::ToLower(StructureDefs::Name(structure.Kind)); };
    switch (Of(structure.Kind)) {
        case InteractKind::LootCrate: return key + CrateVerb(structure) + name();
        // No key prefix, even without touch: this prompt asks for blows, not for the use key.
        case InteractKind::Breakable: return "Разбейте: " + name();
        case InteractKind::Recycler: return key + "Переработчик: компоненты в обломки и металлолом";
        case InteractKind::WreckDoor: return key + (structure.Open ? "Закрыть: " : "Открыть: ") + name();
        case InteractKind::Smelter: return key + SmelterRules::Hint(structure);
        case InteractKind::Pickup: return key + "Подобрать: " + name();
        // Doors, storage, ovens, workbenches and cupboards end here, as do kinds without any use.
        default: return std::nullopt;
    }
}

}  // namespace OstrelKethra::Shared::Interactables
