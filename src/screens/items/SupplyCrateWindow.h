// An airdropped supply crate: a red header with how long its smoke still shows, its slots and a take-all button.
#pragma once

#include "screens/items/SlotCells.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class SupplyCrateWindow : public HudPart {
public:
    SupplyCrateWindow(const HudContext& context, SlotCells& cells) : HudPart(context), _cells(cells) {}

    static bool IsSupplyWindow(const Structure* structure);

    // Returns the y below the closing note.
    float Draw(const Structure& crate, const Inventory& inventory, int container, float x, float y, float w, float side,
               float gap);

private:
    void DrawHeader(const Structure& crate, float x, float y, float w) const;

    SlotCells& _cells;
};

// "2:05" for 125 seconds.
std::string SmokeClock(float seconds);

}  // namespace OstrelKethra::Client
