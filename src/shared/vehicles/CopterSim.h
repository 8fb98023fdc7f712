// The minicopter's force model. The pilot asks for a climb rate, a tilt and a yaw rate, and controllers deliver them;
// hands off, the copter levels itself and brakes its drift.
#pragma once

#include <array>
#include <string_view>

#include "shared/vehicles/VehicleSim.h"

namespace OstrelKethra::Shared::CopterSim {

inline constexpr float Mass = 540.0f;
inline constexpr float SpoolUp = 3.2f;  // Seconds from a stopped rotor to a full one, and back.
inline constexpr float SpoolDown = 7.0f;
inline constexpr float RotorY = 1.42f;
inline constexpr float RotorRadius = 3.3f;
inline constexpr float TailRotorZ = -3.45f;
inline constexpr float ClimbRate = 6.5f;
inline constexpr float DescentRate = 5.0f;
inline constexpr float MaxTilt = 0.5f;  // Radians.
inline constexpr float SkidY = -0.88f;
inline constexpr std::array<Vec3, 4> Skids{
    {{-0.68f, SkidY, 0.85f}, {0.68f, SkidY, 0.85f}, {-0.68f, SkidY, -0.75f}, {0.68f, SkidY, -0.75f}}};

inline constexpr float DismountMaxHeight = 2.0f;
inline constexpr float DismountMaxSpeed = 1.388889f;  // 5 km/h.
inline constexpr std::string_view DismountRefused = "Нельзя выйти в воздухе";

// Spools the rotor and adds the forces of one substep. Returns the vertical part of the thrust, in newtons.
float Forces(VehicleState& state, const VehicleInput& input, bool driven, float dt, const CollisionWorld& world,
             VehicleSim::Accum& sum);
// Throws the copter off whatever its rotor touches, and returns the hit points lost in this substep.
float RotorStrike(VehicleState& state, const CollisionWorld& world, int ignoreEntity, float dt);

// Of the skids above the ground or the sea, whichever is higher.
float HeightAboveGround(const VehicleState& state, const CollisionWorld& world);
bool CanDismount(const VehicleState& state, const CollisionWorld& world);

}  // namespace OstrelKethra::Shared::CopterSim
