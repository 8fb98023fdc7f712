/*
 * Creates the controls for entering, driving and flying, and shows them by giving them rectangles.
 * The layout methods set only the controls that apply, so HideAll has to run before them for the
 * others to vanish. LayOutOnFoot places what is offered to a player outside, and LayOutSeated
 * calls the steering, pedal or helicopter layouts by the vehicle's kind. Many places have two
 * forms, chosen by the grid's Ergo flag: slots on an arc, or cells counted from a corner.
 */
#include "screens/vehicle/VehicleButtons.h"

#include "screens/controls/HudErgo.h"
#include "settings/Settings.h"
#include "shared/vehicles/VehicleDefs.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float ClassicMid = 96.0f;
constexpr float FootLift = 60.0f;
constexpr float PedalLift = 30.0f;
constexpr float StickSide = 170.0f;
constexpr float CopterPadSide = 210.0f;

constexpr float WideButton = 1.2f;
constexpr HudErgo::ArcSlot DriftSlot{1, 90.0f};

}  // namespace

VehicleButtons::VehicleButtons(Controls& controls) {
    const auto button = [&](std::string_view id, const char* label, HudIcon icon) {
        return Own(controls.Add({.Id = id, .Label = label, .Icon = icon}));
    };
    Enter = button("enter", "Сесть", HudIcon::Enter);
    Push = button("push", "Толкать", HudIcon::Push);
    Crate = button("crate", "Ящик", HudIcon::Crate);
    Exit = button("v.exit", "Выйти", HudIcon::Exit);
    Gas = button("v.gas", "Газ", HudIcon::Gas);
    Brake = button("v.brake", "Тормоз", HudIcon::Brake);
    Handbrake = button("v.hand", "Ручник", HudIcon::Handbrake);
    Drift = button("v.drift", "Дрифт", HudIcon::Drift);
    Flip = button("v.flip", "Перевернуть", HudIcon::Flip);
    View = button("v.view", "Вид", HudIcon::View);
    Menu = button("v.menu", "Меню", HudIcon::Menu);

    using enum ControlKind;
    _carStick = Own(controls.AddBeneath({.Id = "v.car.stick", .Kind = Stick}));
    _carPad = Own(controls.AddBeneath({.Id = "v.car.pad", .Kind = Pad, .Horizontal = true}));
    _copterLeft = Own(controls.AddBeneath({.Id = "v.heli.l", .Kind = Stick}));
    _copterRight = Own(controls.AddBeneath({.Id = "v.heli.r", .Kind = Stick, .Right = true}));
    _copterLeftPad = Own(controls.AddBeneath({.Id = "v.heli.lpad", .Kind = Pad}));
    _copterRightPad = Own(controls.AddBeneath({.Id = "v.heli.rpad", .Kind = Pad, .Right = true}));
    // The controls start hidden, so none shows before the first layout.
    HideAll();
}

void VehicleButtons::HideAll() {
    for (ControlButton* button : _mine) button->Rect = Hidden;
}

void VehicleButtons::LayOutOnFoot(const Ui& ui, const OnFoot& offer) {
    const ButtonGrid grid(ui, ClassicMid);
    const float width = WideButton * grid.Mid;
    // The slot matters only on the arc, the row and the steps only in the cells.
    const auto place = [&](HudErgo::ArcSlot slot, int row, int stepsLeft) {
        if (grid.Ergo) return Rect::Centered(grid.Arc(slot).Center(), width, grid.Mid);
        // Each step moves a button left by its width and a margin. With Mid 100 and Margin 10 that
        // is 130, so the crate button stands 130 left of the enter button in the same row.
        const auto steps = static_cast<float>(stepsLeft + offer.ClearOfGunButtons);
        return grid.Cell(2, row, FootLift).WithWidth(width).Moved(-steps * (width + grid.Margin), 0.0f);
    };
    if (offer.CanEnter) Enter->Rect = place(HudErgo::Lock, 3, 0);
    if (offer.CanPush) Push->Rect = place(HudErgo::Push, 4, 0);
    if (offer.CanOpenCrate) Crate->Rect = place(HudErgo::Crate, 3, 1);
}

void VehicleButtons::LayOutSeated(const Ui& ui, const Seat& seat) {
    const ButtonGrid grid(ui, ClassicMid);
    const auto underMenu = [&](int column) {
        if (grid.Ergo) return grid.Corner(column, 1);
        return grid.Corner(column, 0).WithY(Menu->Rect.YMax() + grid.Margin).WithHeight(70.0f * ui.U);
    };
    // Has to be placed first: underMenu reads its lower edge in the cell arrangement.
    Menu->Rect = grid.Corner(0, 0);
    Exit->Rect = underMenu(0);
    View->Rect = underMenu(1);
    // A passenger gets no more than the three buttons above.
    if (!seat.Driving) return;

    // Offered to the driver only while the vehicle is capsized, for cars and helicopters alike.
    if (seat.Capsized) {
        const float width = WideButton * grid.Mid;
        Flip->Rect = {(grid.Safe.XMax() - width) * 0.5f, grid.Safe.Y + 140.0f * ui.U, width, 0.8f * grid.Mid};
    }
    if (VehicleDefs::IsCar(seat.Kind)) {
        LayOutSteering(grid);
        LayOutPedals(grid);
    } else {
        LayOutCopter(grid);
    }
}

void VehicleButtons::LayOutSteering(const ButtonGrid& grid) {
    // With a scheme other than these two, neither the stick nor the pad is shown.
    if (Settings::Hud.Car == MoveScheme::FixedStick) _carStick->Rect = grid.LeftZone(StickSide);
    if (Settings::Hud.Car != MoveScheme::Buttons) return;
    // Offsets in units from the safe area's lower left corner, with negative Y going up. The first
    // pad spans 180 to 40 units above the bottom edge, the second 190 to 60.
    const Rect fromCorner = grid.Ergo ? Rect(40.0f, -180.0f, 320.0f, 140.0f) : Rect(30.0f, -190.0f, 300.0f, 130.0f);
    _carPad->Rect = {grid.Safe.PointAt(0.0f, 1.0f) + fromCorner.Position() * grid.U, fromCorner.Size() * grid.U};
}

void VehicleButtons::LayOutPedals(const ButtonGrid& grid) {
    // Gas comes first, because the drift button's place is measured from its rectangle.
    Gas->Rect = grid.Fire(PedalLift);
    // The centre that leaves one margin between the two buttons. With Mid 100, Margin 10 and the
    // top of Gas at 500 it lies at 440, so Drift spans 390 to 490.
    const Vector2 overGas{Gas->Rect.CenterX(), Gas->Rect.Y - grid.Margin - grid.Mid * 0.5f};
    Brake->Rect = grid.Ergo ? grid.Arc(HudErgo::Crouch) : grid.Cell(1, 1, PedalLift);
    Handbrake->Rect = grid.Ergo ? grid.Arc(HudErgo::Aim) : grid.Cell(1, 2, PedalLift);
    Drift->Rect = grid.Ergo ? grid.Arc(DriftSlot) : Rect::Centered(overGas, grid.Mid, grid.Mid);
    // Highlights are copied at layout time, so they follow the held state only as often as this
    // runs.
    Gas->Highlight = Gas->Held;
    Drift->Highlight = Drift->Held;
}

void VehicleButtons::LayOutCopter(const ButtonGrid& grid) {
    // Sticks and pads come in pairs, one for each hand, and a scheme other than these two leaves
    // all four hidden.
    if (Settings::Hud.Copter == MoveScheme::FixedStick) {
        _copterLeft->Rect = grid.LeftZone(StickSide);
        _copterRight->Rect = grid.RightZone(StickSide);
    } else if (Settings::Hud.Copter == MoveScheme::Buttons) {
        _copterLeftPad->Rect = grid.LeftZone(CopterPadSide);
        _copterRightPad->Rect = grid.RightZone(CopterPadSide);
    }
}

}  // namespace OstrelKethra::Client
