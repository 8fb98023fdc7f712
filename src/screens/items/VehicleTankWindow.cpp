/*
 * Draws a vehicle's storage in two parts, the bed's slots and the fuel tank, and sends the request
 * that fills the tank. The container is one inventory in which the slots before the tank's index
 * are the bed. Draw asks TankPlace whether the tank fits under the bed or goes beside it, from
 * heights that TrunkHeight and TankHeight work out without drawing. Those two must keep the same
 * sums as DrawTrunk and DrawTank. The gauge counts both the items in the tank and the part of one
 * already in the engine.
 */
#include "screens/items/VehicleTankWindow.h"

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "screens/items/TurretWindow.h"
#include "screens/widgets/TextFit.h"
#include "shared/core/Items.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleFuel.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

// In units.
constexpr float GaugeHeight = 22.0f;
constexpr float Caption = 28.0f;                     // From a caption's line to the slots under it.
constexpr float RuleGap = 10.0f, AfterRule = 12.0f;  // Above and below the line under the bed.
constexpr float ButtonGap = 10.0f, ButtonHeight = 56.0f, NoteGap = 8.0f, NoteHeight = 40.0f;
constexpr float WidestButton = 360.0f;
constexpr float BesideWidth = 400.0f;  // The tank's column beside the bed: its reading line whole on one line.
constexpr float ReadingShrink = 0.7f;  // The smallest share of its font that the line under the gauge is drawn at.
constexpr float NoteShrink = 0.7f;     // And the note under the buttons.
constexpr float SecondsPerFuel = TruckSim::FuelSecondsPerItem;  // At full throttle.

}  // namespace

// Up to half a second counts as empty. Below two minutes the seconds are rounded up, so 0.6 shows
// as 1 and the text does not reach zero while fuel is left; from 120 on it shows rounded minutes,
// so 200 seconds read as 3.
std::string RunningTimeText(float seconds) {
    if (seconds <= 0.5f) return "<color=#ff8a6a>пусто — двигатель не заведётся</color>";
    if (seconds >= 120.0f) return "≈ " + std::to_string(RoundToInt(seconds / 60.0f)) + " мин на полном газу";
    return "≈ " + std::to_string(CeilToInt(seconds)) + " с на полном газу";
}

// Null when the container is no vehicle's, the vehicle is not known to the client, or its kind has
// no tank. The number is checked first, because only a vehicle's container can be turned into a
// vehicle id.
const ClientVehicle* VehicleTankWindow::IsVehicleTankWindow(const GameClient& client, int container) {
    if (!Protocol::IsVehicleContainer(container)) return nullptr;
    const ClientVehicle* vehicle = client.FindVehicle(Protocol::VehicleOfContainer(container));
    return vehicle && VehicleFuel::HasTank(vehicle->Kind) ? vehicle : nullptr;
}

float VehicleTankWindow::DrawTrunk(const Inventory& inventory, int container, int tank, float x, float y, float w,
                                   float side, float gap) {
    const float u = _ui.U;
    TextFit::BoxedLabel({x, y - 2.0f * u, w, 26.0f * u},
                        "<b>Кузов</b>  <color=#8a8e94>груз; горючее отсюда двигатель не берёт</color>", _ui.Styles.Note,
                        ReadingShrink);
    const int columns = WindowColumns(w, side, gap);
    // The tank's index doubles as the number of bed slots before it; the Min keeps the loop within
    // an inventory that has fewer.
    const int trunk = Min(tank, inventory.Size());
    const float top = y + Caption * u;
    for (int slot = 0; slot < trunk; ++slot) {
        const int column = slot % columns, row = slot / columns;
        const Rect cell{x + (side + gap) * static_cast<float>(column), top + (side + gap) * static_cast<float>(row),
                        side, side};
        _cells.SlotCell(cell, inventory, container, slot);
    }
    const int rows = (trunk + columns - 1) / columns;
    // The last row's gap is taken off before the line's own gap is added, as in TrunkHeight.
    const float rule = top + (side + gap) * static_cast<float>(rows) - gap + RuleGap * u;
    Paint::Round({x, rule, w, Max(1.0f, u)}, Color::White.WithAlpha(0.08f), 0.0f);
    return rule + AfterRule * u;
}

// The caption, the rows and the space around the line: at unit 1, 12 slots in 5 columns of side 64
// and gap 6 take 28 + 10 + 12 + 3 * 70 - 6 = 254 pixels.
float VehicleTankWindow::TrunkHeight(int trunkSlots, float w, float side, float gap) const {
    const int columns = WindowColumns(w, side, gap);
    const int rows = (trunkSlots + columns - 1) / columns;
    return (Caption + RuleGap + AfterRule) * _ui.U + (side + gap) * static_cast<float>(rows) - gap;
}

// The 36 is the room around the gauge in DrawGauge: 6 above the bar, 4 below it and 26 for the
// reading, so bar and reading take 58 units. The slot stands beside them, and the taller of the
// two counts. DrawTank places its button by the same sum.
float VehicleTankWindow::TankHeight(float side) const {
    const float u = _ui.U;
    return (Caption + ButtonGap + ButtonHeight + NoteGap + NoteHeight) * u + Max(side, (GaugeHeight + 36.0f) * u);
}

ControlsPlace VehicleTankWindow::TankPlace(int trunkSlots, float y, float w, float bottom, float side,
                                           float gap) const {
    // Measured at full width, as if stacked; PlaceControls compares this with the foot of the
    // panel.
    const float under = y + TrunkHeight(trunkSlots, w, side, gap) + TankHeight(side);
    return PlaceControls(
        {.Width = w, .Under = under, .Foot = bottom, .SlotsLeast = ThreeColumns(side, gap), .Column = BesideWidth},
        _ui.U);
}

float VehicleTankWindow::Draw(const ClientVehicle& vehicle, const Inventory& inventory, int container, float x, float y,
                              float w, float bottom, float side, float gap) {
    const int tank = VehicleFuel::TankSlot(vehicle.Kind);
    // Without a tank slot in the inventory the bed is drawn alone. DrawTank indexes that slot
    // directly, so this test has to come before it.
    if (!inventory.HasSlot(tank)) return DrawTrunk(inventory, container, tank, x, y, w, side, gap);
    if (const ControlsPlace place = TankPlace(Min(tank, inventory.Size()), y, w, bottom, side, gap); place.Beside()) {
        const float tankWidth = place.ColumnWidth;
        const float trunkBottom = DrawTrunk(inventory, container, tank, x, y, place.SlotsWidth, side, gap);
        // The bed may have wrapped into more rows in its narrower width, so the lower of the two
        // ends is returned.
        return Max(trunkBottom, DrawTank(vehicle, inventory, container, tank, x + w - tankWidth, y, tankWidth, side));
    }
    y = DrawTrunk(inventory, container, tank, x, y, w, side, gap);
    return DrawTank(vehicle, inventory, container, tank, x, y, w, side);
}

float VehicleTankWindow::DrawTank(const ClientVehicle& vehicle, const Inventory& inventory, int container, int tank,
                                  float x, float y, float w, float side) {
    const float u = _ui.U;
    Gui::Label({x, y - 2.0f * u, w, 26.0f * u}, "<b>Бак</b>  <color=#8a8e94>только горючее</color>", _ui.Styles.Note);
    y += Caption * u;
    const Rect cell{x, y, side, side};
    _cells.SlotCell(cell, inventory, container, tank, "горючее");
    // An empty slot shows a faint fuel icon as a hint of what belongs there.
    if (inventory.Slots[tank].IsEmpty()) {
        Icons::Draw({x + 0.22f * side, y + 0.12f * side, 0.56f * side, 0.56f * side}, Icons::Item(VehicleFuel::Fuel),
                    0.22f);
    }
    const int fuel = VehicleFuel::InTank(&inventory, vehicle.Kind);
    DrawGauge(vehicle, fuel, x, y, w, side);

    GameClient& client = *_root.Client;
    // This is the player's own inventory, while the `inventory` parameter is the vehicle's.
    const int carried = client.Inv.CountOf(VehicleFuel::Fuel);
    // The tank is a single slot, so it holds one stack at most. If a stack were 50, a tank with 40
    // would have room for 10, and a full one disables the button.
    const int room = Items::Get(VehicleFuel::Fuel).Stack - fuel;
    const std::string label = carried < 1 ? std::string("Нет горючего в рюкзаке")
                                          : "Залить горючее (" + std::to_string(Min(carried, room)) + ")";
    const float buttonY = y + ButtonGap * u + Max(side, GaugeHeight * u + 36.0f * u);
    if (_ui.Btn({x, buttonY, Min(w, WidestButton * u), ButtonHeight * u}, label,
                {.Enabled = carried > 0 && room > 0})) {
        const auto& slots = client.Inv.Slots;
        const auto first =
            std::ranges::find_if(slots, [](const ItemStack& stack) { return stack.Holds(VehicleFuel::Fuel); });
        // A move names one source slot, here the first that holds fuel. The iterator's distance
        // from the start is that slot's index; if none is found, nothing is sent.
        if (first != slots.end())
            client.SendMoveItem(Protocol::SelfContainer, static_cast<int>(first - slots.begin()), container, tank);
    }
    const float note = buttonY + (ButtonHeight + NoteGap) * u;
    TextFit::BoxedLabel({x, note, w, NoteHeight * u},
                        "<color=#8a8e94>Одно горючее — " + FormatLocal(SecondsPerFuel, "0") +
                            " с полного газа, на холостых в десять раз дольше.</color>",
                        _ui.Styles.Note, NoteShrink);
    return note + NoteHeight * u;
}

void VehicleTankWindow::DrawGauge(const ClientVehicle& vehicle, int fuel, float x, float y, float w, float side) const {
    const float u = _ui.U;
    // Tank is the percentage left of the one fuel item in the engine, so 50 stands for half of
    // SecondsPerFuel.
    const float burning = static_cast<float>(vehicle.Tank) / 100.0f * SecondsPerFuel;
    const float gauge = VehicleFuel::Gauge(fuel, burning);
    const float seconds = VehicleFuel::Seconds(fuel, burning);
    const float left = x + side + 14.0f * u, width = w - side - 14.0f * u, height = GaugeHeight * u;
    const Rect bar{left, y + 6.0f * u, width, height};
    Paint::Round(bar, Color::Black.WithAlpha(0.5f), 11.0f * u);
    if (gauge > 0.001f) {
        const Color fill = gauge < 0.08f ? BadCol : gauge < 0.25f ? Accent : GoodCol;
        // The fill is at least as wide as it is high, which leaves room for its rounded ends. On a
        // bar 200 units wide, a gauge of 0.05 would be 10 units and is drawn as 22, in BadCol
        // because it is below 0.08. At 0.001 or less no fill is drawn.
        Paint::Round(bar.WithWidth(Max(height, gauge * width)), fill, 11.0f * u);
    }
    // Marks at a quarter, half and three quarters, drawn after the fill so that they show on top
    // of it, and 3 units short of the bar at both ends.
    for (int k = 1; k <= 3; ++k) {
        Paint::Round(
            {left + width * static_cast<float>(k) / 4.0f - 1.0f, y + 9.0f * u, Max(1.0f, 2.0f * u), height - 6.0f * u},
            Color::Black.WithAlpha(0.35f), 0.0f);
    }
    TextFit::BoxedLabel({left, bar.YMax() + 4.0f * u, width, 26.0f * u},
                        "<b>" + std::to_string(fuel) + "</b> <color=#8a8e94>в баке · в двигателе " +
                            std::to_string(vehicle.Tank) + "% ·</color> " + RunningTimeText(seconds),
                        _ui.Styles.Note, ReadingShrink);
}

}  // namespace OstrelKethra::Client
