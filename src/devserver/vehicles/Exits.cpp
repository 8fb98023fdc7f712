#include "devserver/vehicles/Exits.h"

#include <array>

#include "shared/world/collision/Aim.h"

namespace OstrelKethra::DevServer::Exits {
namespace {

constexpr float ExitDistance = 1.3f;  // Sideways from the seat.
constexpr float EndClearance = 0.8f;  // Ahead of or behind the vehicle's farthest part.
constexpr float StepDown = 1.0f;      // Below the seat's feet; from there a player falls to the ground.
constexpr float WaistHeight = 0.9f;   // Of the line along which the rider climbs out.

Vec3 Flat(float yaw) {
    return Aim::Direction(yaw, 0.0f);
}

// The seat's own door first, then the other side, the front and the back.
std::array<Vec3, 4> Doors(const Vehicle& vehicle, int seat) {
    const float yaw = vehicle.State.Rot.Yaw();
    const float side = vehicle.Def().Seats[seat].X > 0.0f ? 90.0f : -90.0f;
    const Vec3 feet = vehicle.SeatFeet(seat);
    const float end = VehicleDefs::Reach(vehicle.Def()) + EndClearance;
    const Vec3 middle{vehicle.State.Pos.X, feet.Y, vehicle.State.Pos.Z};
    return {feet + Flat(yaw + side) * ExitDistance, feet + Flat(yaw - side) * ExitDistance, middle + Flat(yaw) * end,
            middle + Flat(yaw + 180.0f) * end};
}

Vec3 Standing(Vec3 ground, Vec3 door) {
    return {ground.X, Max(ground.Y, door.Y - StepDown), ground.Z};
}

bool Fits(const CollisionWorld& world, Vec3 spot) {
    return world.FitsPlayer(spot.X, spot.Y, spot.Z);
}

// Whether anything but the vehicle itself stands between the seat and the spot.
bool Walled(const CollisionWorld& world, const Vehicle& vehicle, Vec3 seat, Vec3 spot) {
    const bool enabled = std::exchange(vehicle.Body->Enabled, false);
    const bool blocked = world.SegmentBlocked(seat + Vec3::Up * WaistHeight, spot + Vec3::Up * WaistHeight, 0.0f);
    vehicle.Body->Enabled = enabled;
    return blocked;
}

}  // namespace

std::optional<Vec3> SpotFor(const Island& land, const Vehicle& vehicle, int seat) {
    const Vec3 seatFeet = vehicle.SeatFeet(seat);
    for (const Vec3 door : Doors(vehicle, seat)) {
        const auto free = [&](Vec3 ground) {
            const Vec3 spot = Standing(ground, door);
            return Fits(land.Collision, ground) && Fits(land.Collision, spot) &&
                   !Walled(land.Collision, vehicle, seatFeet, spot);
        };
        if (const std::optional<Vec3> ground = land.SpotNear(door, free)) return Standing(*ground, door);
    }
    return std::nullopt;
}

Vec3 AnySpotFor(const Island& land, const Vehicle& vehicle, int seat) {
    const Vec3 door = Doors(vehicle, seat).front();
    return Standing(land.FreeSpotNear(door), door);
}

}  // namespace OstrelKethra::DevServer::Exits
