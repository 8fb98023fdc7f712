// The signal flare that calls a supply drop: its tuning and its flight.
#pragma once

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared::Flares {

inline constexpr ItemId Gun = ItemId::FlareGun;
inline constexpr ItemId Ammo = ItemId::Flare;
inline constexpr float Speed = 48.0f;
inline constexpr float Gravity = 9.81f;
inline constexpr float Drag = 0.18f;  // Per second.
inline constexpr float MaxFall = 7.0f;
inline constexpr float BurnSeconds = 11.0f;
inline constexpr float MinElevation = 40.0f;  // Degrees above the horizon.
inline constexpr float SkyCheck = 40.0f;
inline constexpr float MinClimb = 25.0f;
inline constexpr float CallDelay = 4.0f;
inline constexpr float HitDamage = 20.0f;
inline constexpr int MaxPerPlayer = 1;
inline constexpr int MaxFlarePlanes = 3;

void Step(Vec3& position, Vec3& velocity, float dt);
float ApexHeight(Vec3 position, Vec3 velocity);

// A view's pitch is positive downwards.
constexpr float Elevation(float pitch) {
    return -pitch;
}
constexpr bool SignalPitch(float pitch) {
    return Elevation(pitch) >= MinElevation;
}

}  // namespace OstrelKethra::Shared::Flares
