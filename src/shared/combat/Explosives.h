// The two charges that can be thrown or stuck to a surface: their fuses, beeps, light and damage, and which way the
// surface faces where one comes to rest.
#pragma once

#include <span>
#include <vector>

#include "shared/combat/Weapons.h"

namespace OstrelKethra::Shared {

class HeightField;
struct Solid;

struct ChargeStats {
    ItemId Item = ItemId::None;
    float Fuse = 0.0f;        // Nominal, seconds.
    float FuseJitter = 0.0f;  // Either way.
    float BeepSlow = 0.0f;    // Seconds between beeps when just lit...
    float BeepFast = 0.0f;    // ...and at the very end.
    float Direct = 0.0f;      // Damage to the piece the charge is stuck to.
    WeaponStats Blast;
    bool Sparks = false;  // The fuse burns visibly.
    float Scale = 1.0f;   // Of the explosion effect.
};

namespace Explosives {

inline constexpr float PlaceReach = 2.4f;  // From the eye, metres.
inline constexpr float LedFlash = 0.08f;   // The longest the light stays lit after a beep.

// Null for anything that is not a placeable charge.
const ChargeStats* Get(ItemId item);
bool Is(ItemId item);

float MaxFuse();
// `roll` is uniform in 0..1.
float FuseFor(const ChargeStats& charge, double roll);

float BeepInterval(const ChargeStats& charge, float remaining, float fuse);
// When the charge beeps, in seconds after lighting.
std::vector<float> Beeps(const ChargeStats& charge, float fuse);
bool LedOn(std::span<const float> beeps, float elapsed);

float LivingDamage(const ChargeStats& charge, float distance);
float StructureDamage(const ChargeStats& charge, StructureKind kind, BuildGrade grade, float distance, bool attached);

// The outward normal where a charge moving along `travel` met `solid` (null for the terrain) at `point`.
Vec3 SurfaceNormal(const Solid* solid, const HeightField& field, Vec3 point, Vec3 travel);

}  // namespace Explosives
}  // namespace OstrelKethra::Shared
