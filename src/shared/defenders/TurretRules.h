// The auto-turret: whom it shoots, how it aims and how well. Angles are degrees; pitch is positive downwards.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"
#include "shared/combat/animals/AnimalKind.h"
#include "shared/core/ItemCost.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

struct ItemDef;
struct Structure;
struct WeaponStats;

OSTREL_ENUM(TurretRelation, std::uint8_t, Owner, Authorized, Group, Stranger);

namespace TurretRules {

inline constexpr std::string_view Name = "Автотурель";
inline constexpr float MaxHp = 500.0f;
inline constexpr int Slots = 6;
inline constexpr ItemId Ammo = ItemId::RifleAmmo;
inline constexpr ItemId Weapon = ItemId::MachineGun;
inline constexpr std::array<ItemCost, 2> RepairBase{{{ItemId::MetalFragments, 200}, {ItemId::Gear, 2}}};
inline constexpr float BulletDamageShare = 0.4f;  // Of a bullet that hits the turret.

inline constexpr float HalfSize = 0.3f, Height = 0.8f;
inline constexpr float PivotHeight = 0.578f;
inline constexpr float MuzzleLength = 0.48f;

inline constexpr float Range = 30.0f;
inline constexpr float YawLimit = 60.0f;  // To either side of its facing.
inline constexpr float PitchUp = 40.0f, PitchDown = 30.0f;
inline constexpr float YawRate = 140.0f, PitchRate = 90.0f, IdleReturnRate = 35.0f;  // Per second.
inline constexpr float ScanInterval = 0.25f;
inline constexpr float AcquireSeconds = 0.6f, LoseSeconds = 1.2f;
inline constexpr float FireTolerance = 4.0f;

inline constexpr int BurstMin = 6, BurstMax = 10;
inline constexpr float BurstPauseMin = 0.45f, BurstPauseMax = 0.85f;
inline constexpr float SpreadBase = 1.6f, SpreadPerMetre = 0.035f, SpreadMoving = 1.2f, SpreadFresh = 1.5f;
inline constexpr float SettleSeconds = 1.2f;  // Of tracking, after which a target is no longer fresh.
inline constexpr float BulletRange = 120.0f;
inline constexpr float HostileSeconds = 60.0f;
inline constexpr float ZoneRadius = 30.0f;

// The owner's settings.
inline constexpr std::uint8_t FlagAnimals = 1, FlagPeaceful = 2;
inline constexpr std::uint8_t DefaultSettings = FlagAnimals;

// The state that clients are sent.
inline constexpr std::uint8_t NetTarget = 1, NetWarn = 2, NetNoAmmo = 4, NetOn = 8;
inline constexpr int FxSourceBase = 1 << 22;  // A turret's effects have this plus its id as their source.
inline constexpr int EntryBytes = 9;

struct Angles {
    float Yaw = 0.0f, Pitch = 0.0f;
};

constexpr bool IsTurretSource(int source) {
    return source >= FxSourceBase;
}
constexpr bool Animals(std::uint8_t settings) {
    return (settings & FlagAnimals) != 0;
}
constexpr bool Peaceful(std::uint8_t settings) {
    return (settings & FlagPeaceful) != 0;
}
constexpr bool Accepts(ItemId item) {
    return item == Ammo;
}
constexpr float FacingYaw(std::uint8_t edge) {
    return static_cast<float>(edge & 3) * 90.0f;
}

bool ShootsPlayer(TurretRelation relation, bool hostile, std::uint8_t settings);
bool ShootsAnimal(AnimalKind kind, bool dead, std::uint8_t settings);

// The shortest turn from one yaw to another, in (-180, 180].
float DeltaAngle(float from, float to);

// Into 0..360.
float Wrap(float yaw);

Angles AimAt(Vec3 origin, Vec3 target);
bool InCone(float facingYaw, float yaw, float pitch);
Angles ClampToCone(float facingYaw, Angles aim);

// Turns `aim` for one step; true when it is then on target.
bool Traverse(Angles& aim, Angles wanted, float dt, float yawRate = YawRate, float pitchRate = PitchRate);

Vec3 Pivot(const Structure& turret);
Vec3 Muzzle(const Structure& turret, float yaw, float pitch);

float Spread(float distance, bool targetMoving, float trackedSeconds);
float BulletDamageTaken(const ItemDef& item, const WeaponStats& weapon, float distance);
float ShotInterval();

}  // namespace TurretRules
}  // namespace OstrelKethra::Shared
