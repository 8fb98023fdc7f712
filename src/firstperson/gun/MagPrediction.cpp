#include "firstperson/gun/MagPrediction.h"

#include <algorithm>

namespace OstrelKethra::Client {

int MagPrediction::Mag(const Inventory& inventory, int slot) {
    const ItemStack stack = inventory.HasSlot(slot) ? inventory.Slots[static_cast<std::size_t>(slot)] : ItemStack{};
    const int server = stack.Ammo;
    auto known = _slots.find(slot);
    if (known == _slots.end() || known->second.Item != stack.Item) {
        _slots[slot] = {stack.Item, server, server};
        return server;
    }
    Slot& seen = known->second;
    if (server != seen.Server) {
        // A rise is a reload that the server finished; a fall the server's own count of the shots, or a loss.
        seen.Predicted = server > seen.Server ? server : std::min(seen.Predicted, server);
        seen.Server = server;
    }
    return seen.Predicted;
}

void MagPrediction::SetPredicted(const Inventory& inventory, int slot, int rounds) {
    Mag(inventory, slot);
    _slots[slot].Predicted = rounds;
}

}  // namespace OstrelKethra::Client
