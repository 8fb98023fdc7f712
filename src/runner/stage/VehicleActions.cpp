#include "runner/stage/VehicleActions.h"

#include <set>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "runner/stage/Finders.h"
#include "runner/stage/PlayerActions.h"
#include "settings/Convert.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/VehicleDefs.h"

namespace OstrelKethra::Client {
namespace VehicleActions {
namespace {

constexpr float ReachMargin = 1.0f;  // m, for the chest's height over the feet and for the player's coasting.
constexpr float WalkSeconds = 25.0f;

std::set<int> KnownVehicles(const GameClient& client) {
    std::set<int> ids;
    for (const auto& [id, vehicle] : client.Vehicles) ids.insert(id);
    return ids;
}

}  // namespace

Routine CallUp(Stage& stage, VehicleKind kind, bool admin) {
    co_await PlayerActions::AwaitServer(stage, "vehicle spawn");
    const std::set<int> before = KnownVehicles(stage.Player());
    if (admin) {
        stage.Player().SendAdminVehicle(kind);
    } else {
        stage.Player().SendSpawnVehicle(kind);
    }
    co_await PlayerActions::AwaitServer(stage, "vehicle spawn");
    if (KnownVehicles(stage.Player()) == before) stage.Log("vehicle spawn {}: none came", NameOf(kind));
}

Routine Board(Stage& stage, int vehicleId) {
    const auto middle = [&stage, vehicleId]() -> std::optional<Vector3> {
        const ClientVehicle* vehicle = stage.Player().FindVehicle(vehicleId);
        return vehicle ? std::optional(PositionOf(*vehicle)) : std::nullopt;
    };
    if (const ClientVehicle* vehicle = stage.Player().FindVehicle(vehicleId); vehicle && !stage.Player().InVehicle()) {
        // The server seats a player whose chest is within this of the vehicle's middle.
        const float reach = VehicleDefs::Reach(vehicle->Def()) + GameConfig::ContainerRange - ReachMargin;
        // The walk turns the player; the look that the script set stays, for what is seen from the seat.
        const float look = stage.Root.Controls.Yaw;
        co_await PlayerActions::WalkTo(stage, middle, reach, WalkSeconds);
        stage.Root.Controls.Yaw = look;
    }
    stage.Player().SendEnterVehicle(vehicleId);
    co_await PlayerActions::AwaitServer(stage, "vehicle enter");
    if (stage.Player().MyVehicleId == vehicleId) co_return;
    const std::optional<Vector3> place = middle();
    stage.Log("vehicle enter: not seated, {}", place ? Fixed(stage.DistanceTo(*place), 1) + " m away" : "gone");
}

Routine Leave(Stage& stage) {
    stage.Player().SendExitVehicle();
    co_await PlayerActions::AwaitServer(stage, "vehicle exit");
    if (stage.Player().InVehicle()) stage.Log("vehicle exit: still seated");
}

}  // namespace VehicleActions
}  // namespace OstrelKethra::Client
