#include "devserver/vehicles/Parking.h"

#include <cmath>

#include "devserver/realm/Realm.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/world/collision/Aim.h"

namespace OstrelKethra::DevServer::Parking {
namespace {

constexpr int Tries = 120;
constexpr float SearchStep = 0.5f;  // The spiral's radius grows with the square root of the try.
constexpr float GoldenAngle = 137.5f;
constexpr float Gap = 0.3f;               // Between a new vehicle and another, or the player who called it.
constexpr float FartherThanAsked = 0.5f;  // Beyond that, the player who called it might not reach it.

Vec3 GroundAt(const Island& land, Vec3 point) {
    point.Y = Max(point.Y, land.Field.Sample(point.X, point.Z));
    return land.Below(point);
}

// Far enough from the player not to stand on him, and no farther than the spot asked for, so that he can still get in.
bool WithinReach(const VehicleDef& def, Vec3 ground, Vec3 wanted, Vec3 player) {
    const float distance = PlanDistance(ground, player);
    return distance >= VehicleDefs::Reach(def) + GameConfig::PlayerRadius + Gap &&
           distance <= PlanDistance(wanted, player) + FartherThanAsked;
}

// Whether the footprint, grown by the gap, at the heights at which it meets the world, overlaps no solid: neither a
// fixed one nor another vehicle or an animal.
bool HasRoom(const CollisionWorld& world, const VehicleDef& def, const VehicleState& state) {
    CircleProbe probe{.Y0 = state.Pos.Y + def.BandBottom, .Y1 = state.Pos.Y + def.BandTop};
    for (const CircleShape& circle : def.SolidShape()) {
        probe.Radius = circle.R + Gap;
        for (const Vec3 local : {circle.Start(), (circle.Start() + circle.End()) * 0.5f, circle.End()}) {
            Vec3 centre = state.ToWorld(local);
            if (world.PushCircle(centre.X, centre.Z, probe)) return false;
        }
    }
    return true;
}

}  // namespace

Vec3 ClearSpot(const Island& land, VehicleKind kind, Vec3 wanted, float yaw, Vec3 player) {
    const VehicleDef& def = VehicleDefs::Get(kind);
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const auto turn = static_cast<float>(attempt);
        const Vec3 spot = wanted + Aim::Direction(turn * GoldenAngle, 0.0f) * (std::sqrt(turn) * SearchStep);
        const Vec3 ground = GroundAt(land, spot);
        const VehicleState state{.Pos = ground + Vec3::Up * def.RideHeight, .Rot = Quat::FromYaw(yaw)};
        if (WithinReach(def, ground, wanted, player) && HasRoom(land.Collision, def, state)) return ground;
    }
    return land.Below(wanted);
}

}  // namespace OstrelKethra::DevServer::Parking
