// A fixed row of item slots: a pack, the worn clothes, a box, an oven. Adding fills from the front and removing takes
// from the back.
#pragma once

#include <vector>

#include "shared/core/ItemCost.h"
#include "shared/core/ItemStack.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

class Inventory {
public:
    static constexpr int PlayerSlots = 24;
    static constexpr int HotbarSlots = 6;  // The first slots of the player's pack.
    static constexpr int BoxSlots = 18;

    Inventory() = default;
    explicit Inventory(int size);

    int Size() const { return static_cast<int>(Slots.size()); }
    bool HasSlot(int index) const { return index >= 0 && index < Size(); }

    // Both return how many did not fit. `AddStack` keeps the rounds, sight and wear of a single item.
    int Add(ItemId item, int count);
    int AddStack(const ItemStack& stack);

    int CountOf(ItemId item) const;
    bool Has(CostList costs) const;
    bool IsEmpty() const;

    // A shortfall goes unreported: ask `Has` or `CountOf` first.
    void Remove(ItemId item, int count);
    void Remove(CostList costs);
    void Clear();

    // The item id alone decides which of a slot's state travels, so both ends need the same catalogue.
    void Write(ByteWriter& writer) const;
    static Inventory Read(ByteReader& reader);

    bool operator==(const Inventory&) const = default;

    std::vector<ItemStack> Slots;
};

}  // namespace OstrelKethra::Shared
