/*
 * Looks for a worn item whose catalogue entry covers the face, either in a plain list or in the
 * slots of an inventory.
 */
#include "shared/combat/FaceLayer.h"

#include <algorithm>

#include "shared/core/Inventory.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Shared::FaceLayer {
namespace {

bool CoversFace(ItemId item) {
    return Items::Get(item).CoversFace;
}

}  // namespace

bool MaskShown(std::span<const ItemId> wear) {
    return std::ranges::none_of(wear, CoversFace);
}

// No inventory counts as nothing worn, and empty slots are skipped.
bool MaskShown(const Inventory* wear) {
    return !wear || std::ranges::none_of(
                        wear->Slots, [](const ItemStack& stack) { return !stack.IsEmpty() && CoversFace(stack.Item); });
}

}  // namespace OstrelKethra::Shared::FaceLayer
