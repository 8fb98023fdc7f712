// The rounds in each hotbar gun's magazine as the player sees them: lowered at once by each own shot, and brought in
// line with the server's count when that changes. Main thread only.
#pragma once

#include <map>

#include "settings/Namespaces.h"
#include "shared/core/Inventory.h"

namespace OstrelKethra::Client {

class MagPrediction {
public:
    // The count of the gun in that slot of the inventory.
    int Mag(const Inventory& inventory, int slot);
    void SetPredicted(const Inventory& inventory, int slot, int rounds);

private:
    struct Slot {
        ItemId Item = ItemId::None;
        int Server = 0;  // The count last seen in the inventory.
        int Predicted = 0;
    };

    std::map<int, Slot> _slots;  // Never forgets a slot.
};

}  // namespace OstrelKethra::Client
