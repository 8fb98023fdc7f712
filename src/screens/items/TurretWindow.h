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

    // Returns the y below the rules note.
    float Draw(const Structure& turret, const Inventory& inventory, int container, float x, float y, float w,
               float side, float gap);

private:
    void DrawState(const Structure& turret, int rounds, float x, float y, float w) const;
    float DrawSwitches(const Structure& turret, int container, float x, float y, float w);
    float DrawRules(std::uint8_t settings, float x, float y, float w) const;

    SlotCells& _cells;
};

}  // namespace OstrelKethra::Client
