/*
 * Sorts an item into a kind by testing its catalogue entry against ordered rules, the first match
 * winning, and joins ready texts into a list that can be cut short. The kind depends partly on
 * other items, since ammunition is recognised by scanning the catalogue for a weapon that fires
 * it.
 */
#include "shared/core/ItemLore.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Utf8.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Shared::ItemLore {
namespace {

constexpr float WeaponDamage = 30.0f;  // A tool that hits this hard counts as a weapon too.

const char* MeleeKind(const ItemDef& def) {
    if (def.GatherWood < 1 && def.GatherOre < 1) return "Холодное оружие";
    return def.PlayerDamage >= WeaponDamage ? "Оружие и инструмент" : "Инструмент";
}

}  // namespace

std::string Kind(ItemId item) {
    const ItemDef& def = Items::Get(item);
    // These tests come before the switch because they override `Use`: a round stays ammunition
    // whatever its own entry says.
    if (IsAmmo(item)) return "Боеприпасы";
    if (item == ItemId::Turret) return "Оборона базы";
    if (def.Component) return "Компонент";
    switch (def.Use) {
        case ItemUse::Melee: return MeleeKind(def);
        case ItemUse::Ranged: return Weapons::IsFirearm(item) ? "Огнестрельное оружие" : "Оружие дальнего боя";
        case ItemUse::Food: return "Еда";
        case ItemUse::Heal: return "Лечение";
        case ItemUse::Explosive: return "Взрывчатка";
        case ItemUse::Hammer: return "Строительный инструмент";
        case ItemUse::Drink: return "Вода";
        case ItemUse::Armor: return "Одежда и броня — " + Utf8::ToLower(Items::SlotName(def.Slot));
        default: return "Ресурс";
    }
}

bool IsAmmo(ItemId item) {
    // `None` would match a ranged item with no ammo set, so pass a real item.
    return std::ranges::any_of(Items::All(),
                               [item](const ItemDef& def) { return def.Use == ItemUse::Ranged && def.Ammo == item; });
}

std::string List(std::span<const std::string> texts, std::size_t most) {
    // With `most` at 2, four texts show two and a remainder of 2, while exactly two take this
    // branch, so a remainder of zero is not printed.
    if (texts.size() <= most) return fmt::format("{}", fmt::join(texts, ", "));
    return fmt::format("{} и ещё {}", fmt::join(texts.first(most), ", "), texts.size() - most);
}

}  // namespace OstrelKethra::Shared::ItemLore
