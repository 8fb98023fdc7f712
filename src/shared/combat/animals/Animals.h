// The species' definitions and the small rules built on them: senses, pace, body size and harvest.
// The collision cylinders are in AnimalSolids.h and the spawn zones in AnimalZones.h.
#pragma once

#include <optional>

#include "shared/combat/animals/AnimalDef.h"
#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared::Animals {

inline constexpr int KindCount = 4;

inline constexpr float CorpseLifetime = 300.0f;
inline constexpr float ActiveRange = 120.0f;
inline constexpr float SleepRange = 320.0f;
inline constexpr float InterestRadius = 160.0f;
inline constexpr float BaseAvoidRadius = 18.0f;
inline constexpr float MaxClimb = 0.75f;
inline constexpr float MaxDrop = 1.3f;
inline constexpr float GunshotRange = 90.0f;
inline constexpr float NoticeAlways = 2.5f;

// What hides a player from an animal's eyes.
struct Concealment {
    bool Night = false;
    bool Forest = false;
    bool Crouched = false;
    bool Still = false;
    int Trees = 0;  // Between the two.
    int Bushes = 0;
    float Grass = 0.0f;  // Around the player, 0..1.
};

// A kind out of range gets the last definition.
const AnimalDef& Get(AnimalKind kind);
bool IsValid(AnimalKind kind);
bool IsNight(float dayFraction);

float SightRange(const AnimalDef& animal, const Concealment& player);
// How loud a moving player is: 0 silent, 1 creeping, 2 walking, 3 sprinting.
int NoiseLevel(float speed, bool crouched);
float HearRange(const AnimalDef& animal, float speed, bool crouched, bool night);
// The farthest the animal can notice anything.
float SenseReach(const AnimalDef& animal);
float RunPace(const AnimalDef& animal, float staminaLeft);

// The body is two upright cylinders of this radius, this far ahead of and behind its centre.
float SolidRadius(const AnimalDef& animal);
float SolidOffset(const AnimalDef& animal);
float Mass(const AnimalDef& animal);

// The distance at which a ray meets a typical male of the kind, standing or dead at `position`.
std::optional<float> RayHit(AnimalKind kind, bool dead, Vec3 position, float yawDeg, Vec3 origin, Vec3 direction);

// The share of a corpse's yield that a tool gets, and the work that one blow of it does.
float HarvestEfficiency(ItemId tool);
float HarvestPower(ItemId tool);
int Yield(int full, float efficiency);

}  // namespace OstrelKethra::Shared::Animals
