// An auto-turret's container: whether it is on, has rounds and has a target, its slots, and its three switches.
#pragma once

#include "screens/items/SlotCells.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

// Columns for the turret's and the supply crate's grids: up to six, and three where four would not fit.
int WindowColumns(float w, float side, float gap);

class TurretWindow : public HudPart {
public:
    TurretWindow(const HudContext& context, SlotCells& cells) : HudPart(context), _cells(cells) {}

    static bool IsTurretWindow(const Structure* structure);

    // Returns the y below the rules note. The switches and rules stand under the slots while both fit above
    // `bottom`; in a panel too short for that and wide enough (the inventory stacked across a window near square)
    // they stand beside them.
    float Draw(const Structure& turret, const Inventory& inventory, int container, float x, float y, float w,
               float bottom, float side, float gap);

private:
    float StockHeight(const Inventory& inventory, float w, float side, float gap) const;
    float ControlsHeight() const;
    float DrawStock(const Structure& turret, const Inventory& inventory, int container, float x, float y, float w,
                    float side, float gap);
    float DrawControls(const Structure& turret, int container, float x, float y, float w);
    void DrawState(const Structure& turret, int rounds, float x, float y, float w) const;
    float DrawSwitches(const Structure& turret, int container, float x, float y, float w);
    float DrawRules(std::uint8_t settings, float x, float y, float w) const;

    SlotCells& _cells;
};

}  // namespace OstrelKethra::Client
