/*
 * Fills, counts, empties and serialises a row of item slots. Adding returns the number of items
 * that found no room, so a caller has to deal with any result above 0. Write and Read must mirror
 * each other field for field: charge, attachment and wear are sent only for items that have them,
 * and nothing in the stream marks their presence.
 */
#include "shared/core/Inventory.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Math.h"
#include "shared/combat/Attachments.h"
#include "shared/core/Durability.h"
#include "shared/core/Items.h"
#include "shared/core/SlotRange.h"

namespace OstrelKethra::Shared {
namespace {

bool CarriesState(const ItemStack& stack) {
    return stack.Ammo > 0 || stack.Mod != ItemId::None || stack.Worn > 0;
}

void WriteStack(ByteWriter& writer, const ItemStack& stack) {
    writer.PutEnum(stack.Item);
    writer.PutU16(static_cast<std::uint16_t>(stack.Count));
    // Clamped so that a charge of 300 is sent as 255; the cast alone would wrap it to 44.
    if (Items::ChargeCapacity(stack.Item) > 0) writer.PutU8(static_cast<std::uint8_t>(Clamp(stack.Ammo, 0, 0xFF)));
    if (Attachments::Accepts(stack.Item)) writer.PutEnum(stack.Mod);
    if (Durability::Has(stack.Item)) writer.PutU16(static_cast<std::uint16_t>(Clamp(stack.Worn, 0, 0xFFFF)));
}

// An id beyond the catalogue is kept: every lookup answers it with the `None` item.
ItemStack ReadStack(ByteReader& reader) {
    ItemStack stack;
    stack.Item = static_cast<ItemId>(reader.GetU8());
    stack.Count = reader.GetU16();
    // The item read above decides which fields follow, so these tests must match WriteStack in
    // condition and order, or every later stack is read out of step.
    if (Items::ChargeCapacity(stack.Item) > 0) stack.Ammo = reader.GetU8();
    if (Attachments::Accepts(stack.Item)) stack.Mod = static_cast<ItemId>(reader.GetU8());
    if (Durability::Has(stack.Item)) stack.Worn = reader.GetU16();
    return stack;
}

}  // namespace

Inventory::Inventory(int size) : Slots(static_cast<std::size_t>(size)) {}

int Inventory::Add(ItemId item, int count) {
    if (count <= 0 || !Items::IsValid(item)) return count;
    // Existing stacks are topped up before the second pass opens empty slots, so no new stack
    // starts while an old one has room.
    for (ItemStack& slot : Slots) {
        if (slot.Item == item) count = SlotRange::TopUp(slot, count);
    }
    for (ItemStack& slot : Slots) {
        if (count < 1) break;
        if (!slot.IsEmpty()) continue;
        // The item is set before TopUp, which gets just the slot and the count and so has nothing
        // else to tell it what it is filling.
        slot.Item = item;
        slot.Count = 0;
        count = SlotRange::TopUp(slot, count);
    }
    return count;
}

int Inventory::AddStack(const ItemStack& stack) {
    if (stack.IsEmpty()) return 0;
    // Add passes on only item and count. Single items with charge, attachment or wear therefore
    // take the path below, which copies the whole stack.
    if (Items::Get(stack.Item).Stack > 1 || !CarriesState(stack)) return Add(stack.Item, stack.Count);
    const auto free = std::ranges::find_if(Slots, &ItemStack::IsEmpty);
    if (free == Slots.end()) return stack.Count;
    *free = stack;
    // One unit keeps the state and the others are added plain: of a count of 3, one is copied and
    // 2 go through Add.
    free->Count = 1;
    return Add(stack.Item, stack.Count - 1);
}

int Inventory::CountOf(ItemId item) const {
    return SlotRange::CountOf(Slots, item);
}

bool Inventory::Has(CostList costs) const {
    // An empty cost list is met by any inventory.
    return std::ranges::all_of(costs, [this](const ItemCost& cost) { return CountOf(cost.Item) >= cost.Count; });
}

bool Inventory::IsEmpty() const {
    return std::ranges::all_of(Slots, &ItemStack::IsEmpty);
}

void Inventory::Remove(ItemId item, int count) {
    SlotRange::Take(Slots, item, count);
}

void Inventory::Remove(CostList costs) {
    // A shortfall is not reported, so call Has first when the whole price must be paid.
    for (const ItemCost& cost : costs) Remove(cost.Item, cost.Count);
}

void Inventory::Clear() {
    std::ranges::fill(Slots, ItemStack{});
}

void Inventory::Write(ByteWriter& writer) const {
    const auto count = static_cast<std::uint8_t>(Slots.size());
    writer.PutU8(count);
    // Runs over the narrowed count, not the full size, so the stacks written match the number
    // announced.
    for (const ItemStack& stack : std::span(Slots).first(count)) WriteStack(writer, stack);
}

Inventory Inventory::Read(ByteReader& reader) {
    Inventory inventory(reader.GetU8());
    for (ItemStack& stack : inventory.Slots) stack = ReadStack(reader);
    return inventory;
}

}  // namespace OstrelKethra::Shared
