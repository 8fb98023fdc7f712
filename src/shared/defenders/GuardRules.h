// The guards of the warehouse: how they sense, shoot and take damage. Angles are degrees.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

OSTREL_ENUM(GuardState, std::uint8_t, Patrol, Alert, Combat, Search, Return, Dead);

namespace GuardFlags {

inline constexpr std::uint8_t Crouched = 1, Dead = 2, Hurt = 4, Aiming = 8;

}  // namespace GuardFlags

namespace GuardRules {

inline constexpr std::string_view Name = "Охранник склада";
inline constexpr float MaxHp = 80.0f;

// The shares of damage that are stopped.
inline constexpr float BodyArmor = 0.7f, HeadArmor = 0.3f, MeleeArmor = 0.5f, BlastArmor = 0.3f;

inline constexpr float SightDay = 16.0f, SightNight = 8.0f;
inline constexpr float WarySight = 1.35f;  // A factor.
inline constexpr float FovHalfDegrees = 80.0f;
inline constexpr float Proximity = 3.0f;
inline constexpr float HearShots = 90.0f;
inline constexpr float CallRadius = 55.0f;

inline constexpr ItemId Weapon = ItemId::AssaultRifle;
inline constexpr float Damage = 4.5f, HeadMultiplier = 1.5f;
inline constexpr float Range = 80.0f;
inline constexpr float FalloffStart = 30.0f, FalloffEnd = 90.0f;
inline constexpr float MinDamage = 0.6f;  // The share left at the end of the falloff.
inline constexpr float ShotInterval = 0.16f;
inline constexpr float BurstPauseMin = 0.9f, BurstPauseMax = 1.7f;
inline constexpr int BurstMin = 3, BurstMax = 5;
inline constexpr float Reaction = 0.55f;
inline constexpr float SpreadBase = 3.6f, SpreadPerMetre = 0.05f, SpreadMoving = 2.2f, SpreadFresh = 6.4f;
inline constexpr float SettleSeconds = 2.0f;  // Of tracking, after which a target is no longer fresh.

inline constexpr float PatrolPace = 0.42f, CombatPace = 0.8f;
inline constexpr float RespawnSeconds = 300.0f, CorpseSeconds = 40.0f;

inline constexpr int FxSourceBase = 1 << 20;  // A guard's effects have this plus its id as their source.
inline constexpr int EntryBytes = 20;

constexpr float Sight(bool night) {
    return night ? SightNight : SightDay;
}

float Falloff(float distance);
float BulletDamage(float distance, bool head);

// The damage that gets through the armour.
float Absorb(float amount, bool head, bool melee, bool blast);
float Spread(float distance, bool targetMoving, float trackedSeconds);

}  // namespace GuardRules
}  // namespace OstrelKethra::Shared
