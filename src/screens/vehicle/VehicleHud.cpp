/*
 * Runs the vehicle interface, split by whether the client is in a vehicle. Layout places the touch
 * buttons; Update sends driving input when seated, or times the use key and rebuilds the hint on
 * foot; Draw shows the result. EDown only starts a timed press, and a later Update decides between
 * a tap and a push. BuildButtons has to run before Layout or Update, which dereference _buttons,
 * and again after Reset.
 */
#include "screens/vehicle/VehicleHud.h"

#include <optional>
#include <utility>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/vehicle/DrivingInput.h"
#include "screens/vehicle/RepairPanel.h"
#include "screens/vehicle/VehicleHints.h"
#include "screens/vehicle/VehicleReach.h"
#include "screens/vehicle/VehicleStatus.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "shared/vehicles/VehicleSim.h"
#include "vehicles/VehicleView.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {

using KeyBinds::Act;

// Push gets no action here because OnFoot polls its Held state instead.
void VehicleHud::BuildButtons() {
    _buttons.emplace(_root.Controls);
    _buttons->Enter->OnPress = [this] { TryEnter(); };
    _buttons->Crate->OnPress = [this] { TryOpenCrate(); };
    _buttons->Exit->OnPress = [this] { _root.Client->SendExitVehicle(); };
    _buttons->View->OnPress = [this] { ToggleView(); };
    _buttons->Menu->OnPress = [this] { _root.Paused = true; };
}

void VehicleHud::Reset() {
    LeftVehicle();
    _buttons.reset();
    _usePress.reset();
    _hint.clear();
    RepairId = 0;
}

bool VehicleHud::Walking() const {
    return _root.InGame() && !_root.Client->InVehicle() && !_root.Client->Dead;
}

const ClientVehicle* VehicleHud::Target() const {
    return Walking() ? VehicleReach::ToEnter(*_root.Client, _root.Aim()) : nullptr;
}

const ClientVehicle* VehicleHud::CrateTarget() const {
    return Walking() ? VehicleReach::ToOpen(*_root.Client, _root.Aim()) : nullptr;
}

const ClientVehicle* VehicleHud::PushTarget() const {
    return Walking() ? VehicleReach::ToPush(*_root.Client) : nullptr;
}

// A broken vehicle opens the repair panel locally by setting RepairId, and nothing is sent. The
// result tells whether there was a target, not whether the player got a seat.
bool VehicleHud::TryEnter() {
    const ClientVehicle* vehicle = Target();
    if (!vehicle) return false;
    if (vehicle->Broken()) {
        RepairId = vehicle->Id;
    } else {
        _root.Client->SendEnterVehicle(vehicle->Id);
    }
    return true;
}

bool VehicleHud::TryOpenCrate() {
    const ClientVehicle* vehicle = CrateTarget();
    if (vehicle) _root.Client->SendOpenVehicleStorage(vehicle->Id);
    return vehicle != nullptr;
}

// Starts the timer from zero, replacing any press still pending. The targets are looked up again
// on release, so the vehicle acted on may differ from the one found here.
bool VehicleHud::EDown(bool crate) {
    if (!Target() && !PushTarget() && !CrateTarget()) return false;
    _usePress = UsePress{.Crate = crate};
    return true;
}

void VehicleHud::ToggleView() {
    VehicleView* vehicles = _root.View ? _root.View->Vehicles() : nullptr;
    if (vehicles) vehicles->FirstPerson = !vehicles->FirstPerson;
}

void VehicleHud::Layout() {
    const GameClient& client = *_root.Client;
    _buttons->HideAll();
    if (client.InVehicle() || _state.EditingVehicle()) return LayoutSeated();
    if (!Settings::TouchMode()) return;
    const bool editing = _state.EditGroup == EditGroupKind::Foot;
    // While the on-foot group is being edited, each offer counts as available, so that all of
    // these buttons can be arranged with no vehicle near.
    _buttons->LayOutOnFoot(_ui, {.CanEnter = editing || Target(),
                                 .CanPush = editing || PushTarget(),
                                 .CanOpenCrate = editing || CrateTarget(),
                                 .ClearOfGunButtons = editing || _root.HoldingGun()});
}

void VehicleHud::LayoutSeated() {
    // Hides the other controls too, not just the vehicle's, so walking buttons don't remain on
    // screen while seated. This must come before LayOutSeated places its own.
    for (ControlButton& button : _root.Controls.Buttons) button.Rect = Hidden;
    if (!Settings::TouchMode()) return;
    if (_state.EditingVehicle()) {
        const VehicleKind kind = _state.EditGroup == EditGroupKind::Car ? VehicleKind::Buggy : VehicleKind::Minicopter;
        // Driving and Capsized are both set so that the editor includes the controls that depend
        // on them.
        _buttons->LayOutSeated(_ui, {.Kind = kind, .Driving = true, .Capsized = true});
    } else if (const ClientVehicle* vehicle = _root.Client->MyVehicle()) {
        _buttons->LayOutSeated(_ui, {vehicle->Kind, _root.Client->Driving(), VehicleSim::Capsized(vehicle->State)});
    }
}

void VehicleHud::Update() {
    _hint.clear();
    if (_root.Client->InVehicle()) return Seated();
    LeftVehicle();
    OnFoot();
}

void VehicleHud::Seated() {
    GameClient& client = *_root.Client;
    // True only on the first seated update: building and crouching are dropped once, not on each
    // frame.
    if (!std::exchange(_wasSeated, true)) {
        _root.SetBuildKind(StructureKind::None);
        _root.Controls.CrouchToggled = false;
    }
    if (!Settings::TouchMode() && KeyBinds::Down(Act::Use)) client.SendExitVehicle();
    if (!Settings::TouchMode() && KeyBinds::Down(Act::View)) ToggleView();

    const ClientVehicle* driven = client.Driving() ? client.MyVehicle() : nullptr;
    // Written on each seated frame, so it also goes off for a passenger. LeftVehicle clears it
    // after the ride.
    _root.Controls.RightStickMode = Settings::TouchMode() && driven && driven->Kind == VehicleKind::Minicopter;
    DrivingInput input = driven ? DrivingInput::Read(driven->Kind, _root.Controls, *_buttons) : DrivingInput{};
    if (driven && Scripted) {
        // The script replaces everything except Flip, which still comes from the player's
        // controls. The order matters: here Drift comes before Flip, while SetVehicleInput takes
        // Flip before Drift, and swapped bools would still compile.
        input = {ScriptThrottle, ScriptSteer, ScriptRoll, ScriptLift, ScriptHandbrake, ScriptDrift, input.Flip};
    }
    client.SetVehicleInput(input.Throttle, input.Steer, input.Roll, input.Lift, input.Handbrake, input.Flip,
                           input.Drift);
}

void VehicleHud::LeftVehicle() {
    // Without this check, each update on foot would undo a crouch that the player had just
    // toggled.
    if (!std::exchange(_wasSeated, false)) return;
    _root.Controls.RightStickMode = _root.Controls.CrouchToggled = false;
}

void VehicleHud::OnFoot() {
    // TimeUsePress must stand on the left: if Held came first, holding the button would skip the
    // call, and the key's timing and release would go unhandled.
    const bool pushing = TimeUsePress() || _buttons->Push->Held;
    const ClientVehicle* pushable = PushTarget();
    if (pushing && pushable) return Push(*pushable);

    if (_state.UseChoice == UseSource::VehicleCrate) {
        if (const ClientVehicle* vehicle = CrateTarget()) VehicleHints::CrateHint(_hint, vehicle->Kind);
    } else if (const ClientVehicle* vehicle = _state.UseChoice == UseSource::Vehicle ? Target() : nullptr) {
        VehicleHints::EnterHint(_hint, *vehicle, _root.Client->MyId);
        if (pushable && !Settings::TouchMode()) VehicleHints::HoldToPush(_hint);
    }
}

// A tap opens or enters. True while the key has been held long enough to push.
bool VehicleHud::TimeUsePress() {
    if (!_usePress) return false;
    if (KeyBinds::Held(Act::Use)) {
        _usePress->Seconds += Time::UnscaledDeltaTime();
        return _usePress->Seconds >= PushHoldDelay;
    }
    // With a delay of 0.35, a press released after 0.2 seconds is a tap, while one released after
    // 0.4 does nothing here. A crate tap that finds no storage to open falls back to entering.
    if (_usePress->Seconds < PushHoldDelay && !(_usePress->Crate && TryOpenCrate())) TryEnter();
    _usePress.reset();
    return false;
}

void VehicleHud::Push(const ClientVehicle& vehicle) {
    // The hint is set before the rate check so that it stays visible between pushes, which are
    // sent at most once per 0.2 seconds.
    VehicleHints::Pushing(_hint, vehicle.Kind);
    if (Time::UnscaledNow() < _nextPush) return;
    _nextPush = Time::UnscaledNow() + PushRepeat;
    _root.Client->SendPushVehicle(vehicle.Id);
}

bool VehicleHud::CoveredByScreen() const {
    return _state.MapOpen || _root.AdminOpen || _state.Keypad != KeypadMode::None || _state.SocialOpen ||
           _state.ChatPanelOpen;
}

// On a desktop the vitals panel; on a narrow touch screen the driving buttons can reach under the status box instead,
// and the box moves left of the nearest of them.
Rect VehicleHud::BesideStatus() const {
    const Rect vitals = _state.StatusRect(_ui);
    if (!Settings::TouchMode()) return vitals;
    const Rect centred = StatusBox(_ui, vitals);
    std::optional<Rect> nearest;
    for (const ControlButton& button : _root.Controls.Buttons) {
        if (!button.Shown() || button.Kind != ControlKind::Press) continue;
        const Rect placed = _root.Controls.PlacedRect(button);
        // Buttons centred left of the box's middle are skipped, since moving the box left would
        // not clear them. Of the others, the leftmost edge wins: with edges at 900 and 820, the
        // box must end left of 820.
        if (!placed.Overlaps(centred) || placed.CenterX() < centred.CenterX()) continue;
        if (!nearest || placed.X < nearest->X) nearest = placed;
    }
    // StatusBox gives way only to a rectangle that starts right of the middle and reaches down to
    // its band. Stretching the button to the bottom edge guarantees the second condition.
    return nearest ? Rect::FromEdges(nearest->X, nearest->Y, nearest->XMax(), _ui.Height) : vitals;
}

void VehicleHud::Draw() {
    if (!_root.InGame()) return;
    GameClient& client = *_root.Client;
    // Handled before the repaint check, so the panel runs in the other interface passes as well.
    // It closes when the vehicle is gone, out of reach, or DrawRepair returns false.
    if (RepairOpen()) {
        const ClientVehicle* vehicle = client.FindVehicle(RepairId);
        if (!vehicle || !RepairPanel::InReach(client, *vehicle) || !RepairPanel::DrawRepair(_ui, client, *vehicle))
            RepairId = 0;
        return;
    }
    if (!Gui::IsRepaint() || client.Dead || _root.Paused || _root.InventoryShown() || CoveredByScreen()) return;
    if (const ClientVehicle* vehicle = client.MyVehicle()) {
        const VehicleView* vehicles = _root.View ? _root.View->Vehicles() : nullptr;
        const bool seatView = vehicles && vehicles->FirstPerson;
        // The seat view's box stands at the top, beside the vitals panel itself rather than the driving buttons.
        DrawVehicleStatus(_ui, client, *vehicle, seatView ? _state.StatusRect(_ui) : BesideStatus(), seatView);
    } else {
        // One line, centred, even where the hint is wider than its box: a wrapped one left its last word alone.
        GuiStyle oneLine = _ui.Styles.Center;
        oneLine.WordWrap = false;
        DrawVehicleLine(_ui, _hint, _ui.Height * 0.5f + 60.0f * _ui.U, {600.0f, 32.0f}, oneLine);
    }
}

}  // namespace OstrelKethra::Client
