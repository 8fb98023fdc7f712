/*
 * Looks up how many uses each item lasts and counts them up in the stack's `Worn`. `Use` is the
 * entry point for wear: it either adds to `Worn` or hands the slot to `Break`. The remaining share
 * and its text are derived from the same two numbers.
 */
#include "shared/core/Durability.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Math.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Inventory.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Shared::Durability {
namespace {

constexpr float PercentSlack = 0.001f;  // Keeps rounding noise from adding a whole percent.

// Filled at compile time and indexed by item id. Items not listed stay at 0, which means that they
// do not wear.
constexpr auto Table = [] {
    using enum ItemId;
    std::array<int, ItemIdCount> table{};
    const auto set = [&table](int uses, std::initializer_list<ItemId> items) {
        for (const ItemId item : items) table[static_cast<std::size_t>(item)] = uses;
    };
    set(40, {RocketLauncher});
    set(80, {PipeGun, PipeShotgun});
    set(250, {Rock, Spear, Club, BoneKnife});
    set(300, {StoneHatchet, BoneClub, Bow, Crossbow});
    set(400, {HeavyPistol});
    set(500, {Pistol, Rifle});
    set(600, {Machete, IronSpear});
    set(800, {Hatchet, Pickaxe, MetalHatchet, MetalPickaxe, Katana, Sword, Smg, DrumSmg});
    set(900, {HeavyAxe, StoneCrusher});
    set(1000, {AssaultRifle});
    set(1500, {Chainsaw, MachineGun});
    return table;
}();

void Break(Inventory& inventory, ItemStack& slot) {
    // The copy is needed because the next line overwrites the slot, while the ammo type and the
    // round count are still read afterwards. Without a `Mod` the slot ends up with a count of 0.
    const ItemStack broken = slot;
    slot = {.Item = broken.Mod, .Count = broken.Mod != ItemId::None ? 1 : 0};
    if (Weapons::IsFirearm(broken.Item)) inventory.Add(Items::Get(broken.Item).Ammo, broken.Ammo);
}

}  // namespace

int Max(ItemId item) {
    return Items::IsValid(item) ? Table[static_cast<std::size_t>(item)] : 0;
}

float Fraction(const ItemStack& stack) {
    // Returning here for items that do not wear also avoids a division by zero below.
    if (stack.IsEmpty() || !Has(stack.Item)) return 1.0f;
    return Clamp01(1.0f - static_cast<float>(stack.Worn) / static_cast<float>(Max(stack.Item)));
}

int Left(const ItemStack& stack) {
    return std::max(0, Max(stack.Item) - stack.Worn);
}

bool Use(Inventory* inventory, int slot, int uses) {
    if (inventory == nullptr || !inventory->HasSlot(slot) || uses <= 0) return false;
    ItemStack& stack = inventory->Slots[slot];
    if (stack.IsEmpty() || !Has(stack.Item)) return false;
    // Strictly less, so the use that takes the last of the wear breaks the item. A rifle lasts
    // 500: at `Worn` 498 one use makes it 499, and the next one breaks it.
    if (uses < Left(stack)) {
        stack.Worn += uses;
        return false;
    }
    Break(*inventory, stack);
    return true;
}

std::string Text(const ItemStack& stack) {
    if (!Has(stack.Item)) return {};
    // Rounds up, so an item that still works never shows 0%: a rifle at `Worn` 499 has 0.2% left
    // and shows 1%.
    return fmt::format("Прочность {}%", CeilToInt(Fraction(stack) * 100.0f - PercentSlack));
}

std::string BrokeText(ItemId item) {
    return Items::Get(item).Name + ": сломано";
}

}  // namespace OstrelKethra::Shared::Durability
