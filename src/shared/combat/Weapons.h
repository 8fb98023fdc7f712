// The firearm table and the rules that turn a row into damage, spread, recoil and blast. Client and server run the
// same rules, so none of them draws a random number: the caller passes those in.
#pragma once

#include <cstdint>
#include <string>

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

struct InputCmd;
struct ItemDef;
enum class BuildGrade : std::uint8_t;
enum class StructureKind : std::uint8_t;

enum class FireMode : std::uint8_t { Semi, Auto };

struct WeaponStats {
    ItemId Item = ItemId::None;
    FireMode Mode = FireMode::Semi;
    float Rpm = 300.0f;
    int MagSize = 1;
    float ReloadSeconds = 2.0f;
    float HipSpread = 2.0f;  // Half-angle of the cone, degrees.
    float AdsSpread = 0.3f;
    int Pellets = 1;
    float Velocity = 400.0f;     // At the muzzle, m/s.
    float FalloffStart = 20.0f;  // Full damage up to here, metres.
    float FalloffEnd = 80.0f;    // `MinDamage` from here on.
    float MinDamage = 0.5f;      // A factor.
    float HeadshotMultiplier = 2.0f;
    float RecoilUp = 1.0f;
    float RecoilSide = 0.3f;
    bool Projectile = false;  // Fires a flying body instead of an instant bullet.
    bool Flare = false;
    bool Arrow = false;
    float SplashRadius = 0.0f;  // Against players; 0 means no blast.
    float SplashPlayerDamage = 0.0f;
    float SplashStructureDamage = 0.0f;
    float StructureSplashRadius = 0.0f;  // 0 means `SplashRadius`.
    float AdsFov = 52.0f;                // Degrees, down the iron sights.

    // Seconds between shots.
    constexpr float Cooldown() const { return 60.0f / Rpm; }
};

// How far one shot throws the aim, in degrees.
struct AimKick {
    float Up = 0.0f;
    float Side = 0.0f;
};

namespace Weapons {

inline constexpr float BulletGravity = 9.81f;
inline constexpr float RocketGravity = 2.5f;
inline constexpr float RocketLifetime = 5.0f;
inline constexpr float FireTolerance = 0.1f;
inline constexpr float MaxRewind = 0.5f;
inline constexpr float HeadZone = 0.3f;
inline constexpr float RaiseSeconds = 0.2f;  // A gun cannot fire this long after sprinting.
inline constexpr float SprintFireGrace = 0.15f;
inline constexpr float FireHoldsSprint = 0.35f;  // Sprinting is not sent this long after a fire request.
inline constexpr float SpreadScale = 0.65f;
inline constexpr float RecoilScale = 0.6f;

// Null for anything that is not a firearm.
const WeaponStats* Get(ItemId item);
bool IsFirearm(ItemId item);
int MagSize(ItemId item);

bool Sprints(const InputCmd& command, bool crouched);
bool AutoReloadDue(int inMagazine, int carried, bool reloading, bool cycleOver);

// The damage factor of a bullet that has flown `distance` metres.
float Falloff(const WeaponStats& weapon, float distance);
// The damage of one bullet or pellet to a player.
float BulletDamage(const ItemDef& item, const WeaponStats& weapon, float distance, bool head);

// Half-angle of the cone in which shots leave, degrees.
float Spread(const WeaponStats& weapon, bool aiming, bool moving, bool crouched);
// The unit direction of one shot. The two rolls are independent and uniform in 0..1.
Vec3 Scatter(float yaw, float pitch, float spreadDeg, double radiusRoll, double angleRoll);
// `shotInBurst` counts from 0; `noise` is random in -1..1.
AimKick RecoilKick(const WeaponStats& weapon, int shotInBurst, float noise, bool aiming, bool crouched);

float BlastGradeFactor(BuildGrade grade);
float StructureRadius(const WeaponStats& weapon);
float BlastStructureDamage(const WeaponStats& weapon, StructureKind kind, BuildGrade grade, float distance);
float BlastPlayerDamage(const WeaponStats& weapon, float distance);

// "17 / 34".
std::string AmmoText(int loaded, int reserve);

}  // namespace Weapons
}  // namespace OstrelKethra::Shared
