// Which model stands for an item: another item's, an imported one, or its own.
#pragma once

#include "settings/Namespaces.h"
#include "shared/combat/WeaponAnchors.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

namespace ModelAlias {

// The item whose model stands in when this one has none; most items give themselves.
constexpr ItemId Fallback(ItemId item) {
    switch (item) {
        case ItemId::MetalHatchet:
        case ItemId::HeavyAxe: return ItemId::Hatchet;
        case ItemId::MetalPickaxe:
        case ItemId::StoneCrusher: return ItemId::Pickaxe;
        case ItemId::DrumSmg: return ItemId::Smg;
        case ItemId::PipeShotgun: return ItemId::HeavyPistol;
        case ItemId::Chainsaw: return ItemId::HeavyAxe;
        default: return item;
    }
}

}  // namespace ModelAlias

namespace RealWeapons {

// Whether imported models are preferred. Models that are already built stay as they are.
inline bool Enabled() {
    return WeaponAnchors::UseReal();
}
inline void SetEnabled(bool enabled) {
    WeaponAnchors::SetUseReal(enabled);
}
// The item is shown as an imported model.
inline bool Has(ItemId item) {
    return WeaponAnchors::IsImported(item);
}

}  // namespace RealWeapons

}  // namespace OstrelKethra::Client
