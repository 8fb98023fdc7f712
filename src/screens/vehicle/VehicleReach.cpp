/*
 * Picks a vehicle by giving each visible one a score and keeping the lowest. Best does the search,
 * and each public function supplies a limit and a scoring lambda that returns Infinity to rule a
 * vehicle out. Entering and pushing score by distance, while opening storage scores by how
 * directly the player looks at it.
 */
#include "screens/vehicle/VehicleReach.h"

#include "app/actions/AimedSolid.h"
#include "shared/vehicles/VehicleDefs.h"

namespace OstrelKethra::Client::VehicleReach {
namespace {

constexpr float AimRange = 4.0f;
constexpr float SeatReach = 3.0f;
constexpr float AimedBonus = 0.5f;  // The vehicle under the crosshair counts as this much nearer.
constexpr float StorageFacing = 0.88f;
constexpr float PushReach = 1.3f;
constexpr float PushHeight = 2.0f;

Vec3 ChestOf(const GameClient& client) {
    return client.RenderPos() + Vec3::Up;
}

// The visible vehicle with the lowest score under the limit.
template <typename Score>
const ClientVehicle* Best(const GameClient& client, float limit, Score score) {
    const ClientVehicle* best = nullptr;
    for (const auto& [id, vehicle] : client.Vehicles) {
        const float value = vehicle->Visible ? score(*vehicle) : Infinity;
        // The limit shrinks to the best score so far, so on a tie the vehicle met first stays.
        // Infinity never passes, and neither would NaN, because the comparison is negated.
        if (!(value < limit)) continue;
        limit = value;
        best = vehicle.get();
    }
    return best;
}

}  // namespace

const ClientVehicle* ToEnter(const GameClient& client, const AimRay& aim) {
    const std::optional<RayHit> hit = client.World->Raycast(aim.Origin, aim.Direction, AimRange);
    return Best(client, SeatReach, [&](const ClientVehicle& vehicle) {
        float nearest = Infinity;
        for (int seat = 0; seat < std::ssize(vehicle.Def().Seats); ++seat) {
            nearest =
                Min(nearest, (VehicleDefs::SeatPos(vehicle.State, vehicle.Kind, seat) - ChestOf(client)).Length());
        }
        const bool aimed = HitsKind(hit, SolidKind::Vehicle) && hit->Solid == vehicle.Solid.get();
        // The bonus also extends the reach: a seat 3.3 away scores 2.8 when its vehicle is aimed
        // at and passes the limit of 3, but fails otherwise.
        return aimed ? nearest - AimedBonus : nearest;
    });
}

const ClientVehicle* ToOpen(const GameClient& client, const AimRay& aim) {
    // Best looks for a minimum, so the cosine of the viewing angle is negated. A cosine of 0.95
    // scores -0.95 and beats the limit of -0.88; 0.5 scores -0.5 and fails. The limit allows about
    // 28 degrees off the aim.
    return Best(client, -StorageFacing, [&](const ClientVehicle& vehicle) {
        const bool mate = client.IsTeammate(vehicle.Owner) || client.IsClanmate(vehicle.Owner);
        if (vehicle.Broken() || !VehicleDefs::MayOpenStorage(vehicle.Owner, client.MyId, mate)) return Infinity;
        const Vec3 storage = VehicleDefs::StoragePos(vehicle.State, vehicle.Kind);
        if ((storage - ChestOf(client)).Length() > VehicleDefs::StorageReach) return Infinity;
        return -Vec3::Dot((storage - aim.Origin).Normalized(), aim.Direction);
    });
}

const ClientVehicle* ToPush(const GameClient& client) {
    return Best(client, PushReach, [&](const ClientVehicle& vehicle) {
        const float bandBottom = vehicle.State.Pos.Y + vehicle.Def().BandBottom;
        // A vehicle with a driver can't be pushed, nor can one whose underside is more than 2
        // above or below the player.
        if (vehicle.Seats.front() != 0 || std::abs(bandBottom - client.RenderY) > PushHeight) return Infinity;
        float nearest = Infinity;
        for (const CircleShape& shape : vehicle.Def().Circles) {
            const Vec3 offset = vehicle.State.ToWorld(shape.Start()) - client.RenderPos();
            // Horizontal distance to the circle's edge, negative inside it. A centre 2.0 away with
            // radius 0.9 gives 1.1, within the reach of 1.3.
            nearest = Min(nearest, std::hypot(offset.X, offset.Z) - shape.R);
        }
        return nearest;
    });
}

}  // namespace OstrelKethra::Client::VehicleReach
