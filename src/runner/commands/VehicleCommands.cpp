/*
 * Lets a script call up, board, drive and film vehicles, and wait until one has come to rest.
 * Boarding, leaving and calling up are passed on to VehicleActions, whose routines the script then
 * runs. The camera, wheel and drive words write override values that stay set until another word
 * changes them. Settle polls AtRest frame by frame, so that a picture or a log line can be taken
 * from a vehicle that no longer moves.
 */
#include "runner/commands/VehicleCommands.h"

#include <cmath>

#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "runner/stage/Finders.h"
#include "runner/stage/Stage.h"
#include "runner/stage/VehicleActions.h"
#include "runner/stage/VehicleLine.h"
#include "screens/Hud.h"
#include "screens/vehicle/VehicleHud.h"
#include "settings/Convert.h"
#include "shared/vehicles/CopterSim.h"
#include "vehicles/VehicleView.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SettleSeconds = 15.0f;        // The longest wait, unless the line says.
// 0.1 m/s is 0.36 km/h, which rounds to 0.
constexpr float StillSpeed = 0.1f;            // m/s, which the vehicle line shows as 0 km/h.
constexpr float StillTurn = 0.5f * DegToRad;  // rad/s, shown as 0 deg/s.
constexpr float OnSkids = 0.3f;               // m between the skids and the ground.
constexpr float StillFor = 0.5f;              // s: a bounce passes through a standstill too.

}  // namespace

VehicleCommands::VehicleCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("vehicle spawn", [this](const ScriptLine& line) {
        return VehicleActions::CallUp(_stage, VehicleKindOf(line.Word(2)), false);
    });
    table.Add("vehicle exit", [this](const ScriptLine&) { return VehicleActions::Leave(_stage); });
    table.Add("vehicle enter", this, &VehicleCommands::Enter);
    table.Add("vehicle settle", this, &VehicleCommands::Settle);
    table.Add("vehicle", [](const ScriptLine&) {});
    table.Add("vlog", [this](const ScriptLine& line) {
        _stage.Log("vehicle {}: {}", line.Name(1), VehicleLine(_stage.Player()));
    });

    table.Add("fp", this, &VehicleCommands::FirstPerson);
    table.Add("vcam off", [](const ScriptLine&) {
        // NaN and -1 replace the script's yaw and distance, while the pitch keeps its last value.
        VehicleView::ScriptYaw = NaN;
        VehicleView::ScriptDistance = -1.0f;
    });
    table.Add("vcam", [](const ScriptLine& line) {
        VehicleView::ScriptYaw = line.Number(1);
        VehicleView::ScriptPitch = line.Number(2);
        VehicleView::ScriptDistance = line.Number(3);
    });
    table.Add("wheels", [](const ScriptLine& line) {
        VehicleView::ScriptWheelLength = line.NumberOrOff(1, NaN);
        // NaN marks a steer that was not given, which keeps it apart from a real 0. "off" and a
        // missing second number both lead to it.
        VehicleView::ScriptSteer = line.Is(1, "off") ? NaN : line.Number(2, NaN);
    });
    table.Add("drive", this, &VehicleCommands::Drive);
}

// Does the search at once and returns the boarding routine, or an empty one when nothing fits.
// Without a kind in word 2, any vehicle will do. The vehicle is passed on by its ID, so the
// pointer is not needed once this returns.
Routine VehicleCommands::Enter(const ScriptLine& line) {
    const auto wanted = [&line](const ClientVehicle& vehicle) {
        return !line.Has(2) || vehicle.Kind == VehicleKindOf(line.Word(2));
    };
    const ClientVehicle* nearest = Find::Nth(Find::Vehicles(_stage.Player(), _stage.Feet(), wanted));
    if (!nearest) {
        _stage.Log("no vehicle to enter");
        return {};
    }
    return VehicleActions::Board(_stage, nearest->Id);
}

void VehicleCommands::FirstPerson(const ScriptLine& line) {
    if (VehicleView* vehicles = _stage.View().Vehicles()) vehicles->FirstPerson = line.Flag(1);
}

// "off" hands the wheel back and leaves the last values as they were.
void VehicleCommands::Drive(const ScriptLine& line) {
    VehicleHud& hud = *_stage.Hud().Vehicle;
    hud.Scripted = !line.Is(1, "off");
    if (!hud.Scripted) return;
    hud.ScriptThrottle = line.Number(1);
    hud.ScriptSteer = line.Number(2);
    // Handbrake and drift share word 3, "1" for one and "d" for the other, so a line can set at
    // most one of them, and any other word releases both.
    hud.ScriptHandbrake = line.Is(3, "1");
    hud.ScriptDrift = line.Is(3, "d");
    hud.ScriptRoll = line.Number(4, 0.0f);
    hud.ScriptLift = line.Number(5, 0.0f);
}

// "vehicle settle [S]": waits, for at most S seconds, until the vehicle that the player sits in has come to rest.
Routine VehicleCommands::Settle(const ScriptLine& line) {
    const float start = Time::Now(), end = start + line.Number(2, SettleSeconds);
    float stillSince = start;
    // Each frame in motion moves stillSince forward, so the loop ends after an unbroken half
    // second of rest or at the time limit. If the wait starts at 10.0 s and the last motion is
    // seen at 12.0 s, it ends at about 12.5 s and logs 2.5 s. A player in no vehicle is never at
    // rest and waits out the whole limit.
    while (Time::Now() < end && Time::Now() - stillSince < StillFor) {
        if (!AtRest()) stillSince = Time::Now();
        co_await NextFrame();
    }
    _stage.Log("vehicle settle: {} after {} s", AtRest() ? "at rest" : "still moving", Fixed(Time::Now() - start, 1));
}

bool VehicleCommands::AtRest() const {
    const GameClient& client = _stage.Player();
    const ClientVehicle* vehicle = client.MyVehicle();
    if (!vehicle) return false;
    const VehicleState& state = vehicle->State;
    // A hovering minicopter can have no speed at all, so it must also be less than 0.3 m above the
    // ground. The negated comparison counts a height that is not a number as aloft.
    const bool aloft =
        vehicle->Kind == VehicleKind::Minicopter && !(CopterSim::HeightAboveGround(state, *client.World) < OnSkids);
    // The dot product takes just the spin about the vehicle's own up axis, in either direction;
    // pitching and rolling do not count.
    return !aloft && state.Speed() < StillSpeed && std::abs(Vec3::Dot(state.AngVel, state.Rot.Up())) < StillTurn;
}

}  // namespace OstrelKethra::Client
