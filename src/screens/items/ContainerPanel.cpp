/*
 * Draws the panel for the container the client has open, in one pass: frame and title, then a
 * window picked from the container's kind, then the oven controls if it has any. The furnace,
 * turret and supply tests look at the structure, the truck test at the container id, and whatever
 * matches none gets a plain slot grid. A window returns the y where it ended, and the controls
 * start from there unless they stand beside it. Draw dereferences the client's open container, so
 * it may run only while one is open.
 */
#include "screens/items/ContainerPanel.h"

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "screens/items/InventoryLayout.h"
#include "shared/vehicles/VehicleDef.h"
#include "shared/vehicles/VehicleFuel.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ControlsSkip = 16.0f;  // Units between a machine's window and its controls under it.

}  // namespace

// The id is tried as a vehicle's first. If that vehicle is not found, the title falls back to the
// structure's name, and to an empty string when there is no structure either.
std::string ContainerPanel::Title(const Structure* structure) const {
    const GameClient& client = *_root.Client;
    const int container = client.OpenContainerId;
    if (Protocol::IsVehicleContainer(container)) {
        if (const ClientVehicle* vehicle = client.FindVehicle(Protocol::VehicleOfContainer(container))) {
            if (VehicleFuel::HasTank(vehicle->Kind)) return "Кузов и бак";
            return "Ящик: " + std::string(vehicle->Def().Name);
        }
    }
    return structure ? std::string(StructureDefs::Name(structure->Kind)) : std::string();
}

void ContainerPanel::DrawTitle(const Rect& panel, const Structure* structure) const {
    using namespace InventoryLayout;
    // Layout constants are in units; multiplying by U once turns them into screen sizes.
    const float u = _ui.U, pad = Pad * u, head = HeadHeight * u;
    const float y = panel.Y + 4.0f * u;
    bool drawn = false;
    if (structure) drawn = Icons::Draw({panel.X + pad, y, head, head}, Icons::Structure(structure->Kind));
    // Without a picture the text moves left to the padding, so no hole is left where the icon
    // would stand.
    const float titleX = drawn ? panel.X + pad + head + 8.0f * u : panel.X + pad;
    // Stops short of the close button's width plus 10 units; the Max below keeps a very narrow
    // panel from giving a negative label width.
    const float titleRight = panel.XMax() - pad - CloseWidth(_ui, panel.Width - 2.0f * pad) - 10.0f * u;
    TextFit::FitLabel({titleX, y, Max(0.0f, titleRight - titleX), head}, Title(structure), _ui.Styles.Heading, true,
                      0.75f);
    _ui.HeaderRule(panel, y + head + 2.0f * u, pad);
}

void ContainerPanel::Draw(const Rect& panel, float top, float side, float gap) {
    using namespace InventoryLayout;
    const float u = _ui.U, pad = Pad * u;
    const GameClient& client = *_root.Client;
    const int container = client.OpenContainerId;
    const Inventory& inventory = *client.OpenContainer;
    const StructurePtr found = client.Structures ? client.Structures->Get(container) : nullptr;
    // A raw view into found, which must stay in scope until the end of the call. It is null when
    // no structure has this id, so each window test has to accept null.
    const Structure* structure = found.get();

    _ui.Panel(panel);
    const Gui::PanelFrame frame(panel);
    DrawTitle(panel, structure);
    const float x = panel.X + pad, width = panel.Width - 2.0f * pad, foot = panel.YMax() - pad;
    if (const ControlsPlace place = ControlsPlaceFor(structure, inventory, top, width, foot, side, gap);
        place.Beside()) {
        DrawWindow(structure, inventory, container, x, top, place.SlotsWidth, foot, side, gap);
        _controls.Draw(*structure, x + width - place.ColumnWidth, top, place.ColumnWidth);
    } else {
        // Windows differ in height, so the controls hang from the returned bottom and not from a
        // fixed y.
        const float bottom = DrawWindow(structure, inventory, container, x, top, width, foot, side, gap);
        if (OvenControls::HasControls(structure)) _controls.Draw(*structure, x, bottom + ControlsSkip * u, width);
    }
    // Comes last, after the window and the controls have had their turn in this pass.
    _pick.DropOnPanel(panel, container);
}

// Only a furnace's controls may stand beside its window.
ControlsPlace ContainerPanel::ControlsPlaceFor(const Structure* structure, const Inventory& inventory, float top,
                                               float width, float foot, float side, float gap) const {
    if (!FurnaceWindow::IsFurnaceWindow(structure, inventory)) return {.SlotsWidth = width};
    const float u = _ui.U;
    // The y where the controls would end if they stood under the furnace. The window's height is
    // already in screen size because side and gap are, while the skip and the controls' height are
    // units and need u.
    const float under =
        top + FurnaceWindow::Height(side, gap) + ControlsSkip * u + OvenControls::Height(*structure) * u;
    return PlaceControls({.Width = width,
                          .Under = under,
                          .Foot = foot,
                          .SlotsLeast = _furnace.LeastWidth(side, gap),
                          .Column = OvenControls::BesideWidth},
                         u);
}

// Returns the y of the window's lower edge. The first matching test wins, so a new kind of window
// needs its test above the grid fallback.
float ContainerPanel::DrawWindow(const Structure* structure, const Inventory& inventory, int container, float x,
                                 float y, float w, float bottom, float side, float gap) {
    if (CupboardWindow::IsCupboardWindow(structure))
        return _cupboard.Draw(inventory, container, x, y, w, bottom, side, gap);
    if (FurnaceWindow::IsFurnaceWindow(structure, inventory)) {
        return _furnace.Draw(*structure, inventory, container, x, y, w, side, gap);
    }
    if (TurretWindow::IsTurretWindow(structure))
        return _turret.Draw(*structure, inventory, container, x, y, w, bottom, side, gap);
    if (SupplyCrateWindow::IsSupplyWindow(structure)) {
        return _crate.Draw(*structure, inventory, container, x, y, w, side, gap);
    }
    if (const ClientVehicle* vehicle = VehicleTankWindow::IsVehicleTankWindow(*_root.Client, container)) {
        return _tank.Draw(*vehicle, inventory, container, x, y, w, bottom, side, gap);
    }
    // The last cell needs no gap after it, hence w + gap: with w 400, side 64 and gap 6, 406 / 70
    // gives 5 columns. The floor of 3 holds even if three cells are wider than w.
    const int columns = Max(3, FloorToInt((w + gap) / (side + gap)));
    _cells.DrawGrid(inventory, container, x, y, side, gap, columns);
    // Rounds up: 12 slots in 5 columns make (12 + 4) / 5 = 3 rows. The return drops the gap after
    // the last row.
    const int rows = (inventory.Size() + columns - 1) / columns;
    return y + (side + gap) * static_cast<float>(rows) - gap;
}

}  // namespace OstrelKethra::Client
