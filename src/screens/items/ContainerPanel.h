// The inventory's third panel while the server has a container open: its title and picture, then the window that
// suits it (tool cupboard, furnace, turret, supply crate, truck tank, or a plain grid), and the oven controls under the
// machines, or beside a furnace in a panel too short for them under it.
#pragma once

#include <string>

#include "screens/items/BesideSlots.h"
#include "screens/items/CupboardWindow.h"
#include "screens/items/FurnaceWindow.h"
#include "screens/items/OvenControls.h"
#include "screens/items/SupplyCrateWindow.h"
#include "screens/items/TurretWindow.h"
#include "screens/items/VehicleTankWindow.h"

namespace OstrelKethra::Client {

class ContainerPanel : public HudPart {
public:
    ContainerPanel(const HudContext& context, ItemPick& pick, SlotCells& cells)
        : HudPart(context),
          _pick(pick),
          _cells(cells),
          _cupboard(context, cells),
          _furnace(context, pick, cells),
          _controls(context),
          _turret(context, cells),
          _crate(context, cells),
          _tank(context, cells) {}

    // `top` is where the backpack's content starts; `side` and `gap` are its slots.
    void Draw(const Rect& panel, float top, float side, float gap);
    void Reset() { _furnace.Reset(); }

private:
    std::string Title(const Structure* structure) const;
    void DrawTitle(const Rect& panel, const Structure* structure) const;
    ControlsPlace ControlsPlaceFor(const Structure* structure, const Inventory& inventory, float top, float width,
                                   float foot, float side, float gap) const;
    float DrawWindow(const Structure* structure, const Inventory& inventory, int container, float x, float y, float w,
                     float bottom, float side, float gap);

    ItemPick& _pick;
    SlotCells& _cells;
    CupboardWindow _cupboard;
    FurnaceWindow _furnace;
    OvenControls _controls;
    TurretWindow _turret;
    SupplyCrateWindow _crate;
    VehicleTankWindow _tank;
};

}  // namespace OstrelKethra::Client
