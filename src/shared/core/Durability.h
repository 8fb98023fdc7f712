// Tools and weapons wear out with use and finally break.
#pragma once

#include <string>

#include "shared/core/ItemStack.h"

namespace OstrelKethra::Shared {

class Inventory;

namespace Durability {

// Uses that the item survives; 0 when it does not wear.
int Max(ItemId item);
inline bool Has(ItemId item) {
    return Max(item) > 0;
}
// The share that is left, 0..1.
float Fraction(const ItemStack& stack);
int Left(const ItemStack& stack);

// Wears the item in a slot, and returns true when that broke it. A broken gun leaves its sight and its rounds behind.
bool Use(Inventory* inventory, int slot, int uses);

std::string Text(const ItemStack& stack);
std::string BrokeText(ItemId item);

}  // namespace Durability
}  // namespace OstrelKethra::Shared
