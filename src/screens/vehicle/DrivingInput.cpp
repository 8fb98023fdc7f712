/*
 * Builds the input for one vehicle from the movement axes, the arrow keys, the bound keys and the
 * on-screen buttons. Read picks the car or the helicopter reading by kind and then adds Flip,
 * which both share. Nothing is kept between calls.
 */
#include "screens/vehicle/DrivingInput.h"

#include "app/input/TouchMap.h"
#include "platform/input/Input.h"
#include "screens/vehicle/VehicleButtons.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "shared/vehicles/VehicleDefs.h"

namespace OstrelKethra::Client {
namespace {

using KeyBinds::Act;
using TouchMap::Axis;
using TouchMap::Clamp1;

Vector2 ArrowKeys() {
    return {Axis(Input::Held(KeyCode::RightArrow), Input::Held(KeyCode::LeftArrow)),
            Axis(Input::Held(KeyCode::UpArrow), Input::Held(KeyCode::DownArrow))};
}

bool ForwardAndBackHeld() {
    return (KeyBinds::Held(Act::Forward) || Input::Held(KeyCode::UpArrow)) &&
           (KeyBinds::Held(Act::Back) || Input::Held(KeyCode::DownArrow));
}

DrivingInput ReadCar(const Controls& controls, const VehicleButtons& buttons) {
    const bool touch = Settings::TouchMode(), gas = buttons.Gas->Held, brake = buttons.Brake->Held;
    // Stick and arrow keys are added, so both pushed forward can give 2; the values are brought
    // back into range further on.
    const Vector2 stick = Vector2(controls.MoveX, controls.MoveZ) + ArrowKeys();
    const float throttle = touch ? TouchMap::Car(stick.X, stick.Y, gas, brake, false).Throttle : Clamp1(stick.Y);
    const bool drift = (!touch && ForwardAndBackHeld()) || (gas && brake) || buttons.Drift->Held;
    // Drifting forces full throttle. Forward and back held together pull against each other on the
    // stick axis, so the plain throttle would not drive the car.
    return {.Throttle = drift ? 1.0f : throttle,
            .Steer = Clamp1(stick.X),
            .Handbrake = KeyBinds::Held(Act::Jump) || buttons.Handbrake->Held,
            .Drift = drift};
}

DrivingInput ReadCopter(const Controls& controls) {
    if (Settings::TouchMode()) {
        const auto axes = TouchMap::Copter(controls.MoveX, controls.MoveZ, controls.RightX, controls.RightY);
        return {.Throttle = axes.Pitch, .Steer = axes.Yaw, .Roll = axes.Roll, .Lift = axes.Lift};
    }
    // Here the arrows left and right roll the helicopter and MoveX alone turns it, while up and
    // down add to the pitch.
    return {.Throttle = Clamp1(controls.MoveZ + ArrowKeys().Y),
            .Steer = controls.MoveX,
            .Roll = ArrowKeys().X,
            .Lift = Axis(KeyBinds::Held(Act::Up) || KeyBinds::Held(Act::Jump), KeyBinds::Held(Act::Down))};
}

}  // namespace

DrivingInput DrivingInput::Read(VehicleKind kind, const Controls& controls, const VehicleButtons& buttons) {
    DrivingInput input = VehicleDefs::IsCar(kind) ? ReadCar(controls, buttons) : ReadCopter(controls);
    // In touch mode only the button flips; the reload key is ignored.
    input.Flip = buttons.Flip->Held || (!Settings::TouchMode() && KeyBinds::Held(Act::Reload));
    return input;
}

}  // namespace OstrelKethra::Client
