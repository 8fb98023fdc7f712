/*
 * Looks up the model data of an item and decides which of its two families serves it. Lookups
 * first map the item to the one whose row it shares, then consult that family's table. Get takes
 * the imported set only when the preference, the set and the recorded presence of its model all
 * agree, so switching the preference changes the answer of the next call.
 */
#include "shared/combat/WeaponAnchors.h"

#include <algorithm>
#include <array>
#include <atomic>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "shared/combat/ItemTable.h"
#include "shared/combat/anchors/AnchorSets.h"

namespace OstrelKethra::Shared::WeaponAnchors {
namespace {

// The sets of one folder, indexed by item.
struct Family {
    explicit Family(std::vector<Set> sets) : Sets(std::move(sets)), Table(Sets) {}

    std::vector<Set> Sets;
    // Built from Sets, so it must stay declared after it: members are initialised in declaration
    // order.
    ItemTable<Set> Table;
};

const Family& DiyFamily() {
    // Built once, on first use; the language makes that safe when several threads arrive together.
    static const Family family(DiySets());
    return family;
}

const Family& RealFamily() {
    static const Family family(RealSets());
    return family;
}

std::atomic<bool> useReal = true;
std::array<std::atomic<bool>, ItemIdCount> modelPresent;  // By the item of an imported set.

ItemId Owner(ItemId item) {
    switch (item) {
        case ItemId::MetalHatchet: return ItemId::Hatchet;
        case ItemId::MetalPickaxe: return ItemId::Pickaxe;
        default: return item;
    }
}

}  // namespace

std::string Point::ToString() const {
    return fmt::format("({}, {}, {})", FormatNumber(X, "0.###"), FormatNumber(Y, "0.###"), FormatNumber(Z, "0.###"));
}

const Part* Set::Find(std::string_view name) const {
    const auto part = std::ranges::find(Parts, name, &Part::Name);
    // Points into Parts, so changing that vector can invalidate it.
    return part == Parts.end() ? nullptr : &*part;
}

bool UseReal() {
    return useReal;
}

void SetUseReal(bool use) {
    useReal = use;
}

void FindImportedModels(const std::function<bool(const Set&)>& exists) {
    // Stored under the same mapped index that IsImported reads, so a metal hatchet shares the
    // plain hatchet's answer.
    for (const Set& set : RealFamily().Sets) modelPresent[Index(set.Item)] = exists(set);
}

bool IsImported(ItemId item) {
    return useReal && GetReal(item) && modelPresent[Index(item)];
}

int Index(ItemId item) {
    return static_cast<int>(Owner(item));
}

const Set* GetDiy(ItemId item) {
    return DiyFamily().Table.Get(Owner(item));
}

const Set* GetReal(ItemId item) {
    return RealFamily().Table.Get(Owner(item));
}

const Set* Get(ItemId item) {
    return IsImported(item) ? GetReal(item) : GetDiy(item);
}

bool Has(ItemId item) {
    return Get(item) != nullptr;
}

const Set& Quiver() {
    static const Set quiver = QuiverSet();
    return quiver;
}

}  // namespace OstrelKethra::Shared::WeaponAnchors
