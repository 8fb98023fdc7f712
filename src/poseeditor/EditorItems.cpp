/*
 * Decides which items the editor lists, in what order, and which of them count as alike. Group
 * gives each item a number by which Listed sorts, taking bare hands, items shown without hands and
 * guns before it looks at the item's use. SameClass compares guns by their size and other items by
 * the pose they share.
 */
#include "poseeditor/EditorItems.h"

#include <algorithm>

#include "firstperson/arms/ViewPoses.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Items.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client::EditorItems {
namespace {

constexpr float HandgunSpan = 0.06f;

bool Holdable(ItemId item) {
    switch (Items::Get(item).Use) {
        case ItemUse::Melee:
        case ItemUse::Ranged:
        case ItemUse::Food:
        case ItemUse::Heal:
        case ItemUse::Explosive:
        case ItemUse::Hammer:
        case ItemUse::Drink: return true;
        default: return false;
    }
}

// Covers what Group has not already numbered: 0 is bare hands, 1 handguns, 2 longer guns and 9
// items without hands. Ranged therefore means a ranged item that IsGun turns down.
int GroupOfUse(ItemUse use) {
    switch (use) {
        case ItemUse::Melee: return 4;
        case ItemUse::Ranged: return 3;
        case ItemUse::Heal: return 5;
        case ItemUse::Food:
        case ItemUse::Drink: return 6;
        case ItemUse::Explosive: return 7;
        default: return 8;
    }
}

}  // namespace

bool IsGun(ItemId item) {
    // None and Count are ruled out before either lookup is asked about them.
    return item != ItemId::None && item != ItemId::Count && Weapons::IsFirearm(item) && WeaponModels::Has(item);
}

// Callers here check IsGun first, as the rig comes from the weapon's model. Squared lengths spare
// a root: points 0.05 apart give 0.0025, below 0.0036, so a handgun.
bool Handgun(ItemId item) {
    const WeaponRig& rig = WeaponModels::Get(item).Rig;
    return (rig.Support - rig.Grip).LengthSq() < HandgunSpan * HandgunSpan;
}

bool CanAim(ItemId item) {
    return IsGun(item) || ViewPoses::For(item).CanAim;
}

bool NoHands(ItemId item) {
    return !IsGun(item) && ViewPoses::For(item).NoHands;
}

std::string NameOf(ItemId item) {
    if (item == ItemId::None) return "Голые руки";
    const std::string& name = Items::Get(item).Name;
    return name.empty() ? std::string(OstrelKethra::NameOf(item)) : name;
}

int Group(ItemId item) {
    if (item == ItemId::None) return 0;
    if (NoHands(item)) return 9;
    if (IsGun(item)) return Handgun(item) ? 1 : 2;
    return GroupOfUse(Items::Get(item).Use);
}

std::vector<ItemId> Listed() {
    std::vector<ItemId> items;
    for (int id = 0; id < static_cast<int>(ItemId::Count); ++id) {
        const auto item = static_cast<ItemId>(id);
        // None is accepted before Holdable would look it up.
        if (item == ItemId::None || Holdable(item)) items.push_back(item);
    }
    // Being stable, the sort keeps items of one group in the order of their ids.
    std::ranges::stable_sort(items, [](ItemId a, ItemId b) { return Group(a) < Group(b); });
    return items;
}

std::vector<ItemId> SameClass(ItemId item, const std::vector<ItemId>& listed) {
    std::vector<ItemId> similar;
    const bool gun = IsGun(item);
    for (const ItemId other : listed) {
        if (other == item || NoHands(other) || IsGun(other) != gun) continue;
        // Addresses are compared, not contents: two items are alike when ViewPoses gives both the
        // very same entry.
        const bool same = gun ? Handgun(other) == Handgun(item) : &ViewPoses::For(other) == &ViewPoses::For(item);
        if (same) similar.push_back(other);
    }
    return similar;
}

}  // namespace OstrelKethra::Client::EditorItems
