/*
 * Turns the state of the player's vehicle into one line of text. The velocity is split along the
 * vehicle's own axes, so that slip and yaw rate are seen from the vehicle and not from the world.
 */
#include "runner/stage/VehicleLine.h"

#include <fmt/ranges.h>

#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "runner/script/Report.h"
#include "settings/Convert.h"

namespace OstrelKethra::Client {
namespace {

constexpr float KmhPerMs = 3.6f;
constexpr float SlowestForSlip = 0.1f;  // So that sliding sideways from a standstill gives 90 degrees, not NaN.

std::string Motion(const VehicleState& state) {
    const float forward = Vec3::Dot(state.Vel, state.Rot.Forward());
    const float sideways = Vec3::Dot(state.Vel, state.Rot.Right());
    // The forward speed loses its sign, so driving straight backwards reads 0 and not 180 degrees.
    // With 5 m/s forward and 5 sideways the slip is 45.
    const float slip = Atan2Deg(sideways, Max(std::abs(forward), SlowestForSlip));
    // Measured about the vehicle's own up axis, so it stays the turning rate on a slope.
    const float yawRate = Vec3::Dot(state.AngVel, state.Rot.Up()) * RadToDeg;
    return fmt::format("speed {} km/h slip {} deg yawrate {} deg/s", Fixed(state.Speed() * KmhPerMs, 0), Fixed(slip, 0),
                       Fixed(yawRate, 0));
}

}  // namespace

std::string VehicleLine(const GameClient& client) {
    const ClientVehicle* vehicle = client.MyVehicle();
    // Without a vehicle there is no state to read, so this must return first.
    if (!vehicle) return fmt::format("on foot, {} vehicles known", client.Vehicles.size());
    const VehicleState& state = vehicle->State;
    return fmt::format("{} seat {} {} seats {} pos {} up {} rotor {} hp {} predErr {} corrections {}",
                       NameOf(vehicle->Kind), client.MySeat, Motion(state), fmt::join(vehicle->Seats, ","),
                       PointText(ToVector3(state.Pos)), Fixed(state.Rot.Up().Y, 2), Fixed(state.Rotor, 2),
                       Fixed(vehicle->Hp, 0), Fixed(client.LastVehicleError, 3), client.VehicleCorrections);
}

}  // namespace OstrelKethra::Client
