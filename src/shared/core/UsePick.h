// Chooses the one thing that the use button acts on, when the view ray, a bag underfoot and a vehicle compete for it.
#pragma once

#include <cstdint>
#include <span>

#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

enum class UseSource : std::uint8_t { None, Aimed, Strip, Vehicle, VehicleCrate };

struct UseCandidate {
    UseSource Source = UseSource::None;
    bool RayHit = false;  // Found by the view ray.
    float RayDistance = 0.0f;
    float AngleDeg = 0.0f;  // Off the view direction.
    float Distance = 0.0f;
    bool Proximity = false;  // Found by being near.
    int Id = 0;

    static constexpr UseCandidate Ray(UseSource source, float distance, int id) {
        return {.Source = source, .RayHit = true, .RayDistance = distance, .Distance = distance, .Id = id};
    }
};

namespace UsePick {

inline constexpr float AimCone = 12.0f;  // Degrees.

// The index of the nearest ray hit; else of the near thing closest to the aim within the cone; else of the nearest
// near thing; else -1.
int Choose(std::span<const UseCandidate> candidates, float cone);
// Degrees between a unit direction and the way from the origin to the point.
float AngleTo(Vec3 origin, Vec3 direction, Vec3 point);

}  // namespace UsePick
}  // namespace OstrelKethra::Shared
