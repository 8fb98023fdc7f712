// What a hit looks like: which surface a bullet or blow struck, and each surface's recipe for the effect code.
#pragma once

#include <cstdint>

#include "shared/combat/FxKind.h"
#include "shared/combat/FxTier.h"

namespace OstrelKethra::Shared {

enum class SurfaceKind : std::uint8_t { Dirt, Grass, Sand, Wood, Stone, Metal, Water, Flesh, Vehicle };
enum class DecalLook : std::uint8_t { None, Hole, WoodHole, MetalHole, Blood, Scuff };

struct ImpactRecipe {
    int Dust = 0;
    float DustSize = 0.0f;
    float DustLife = 0.0f;
    float DustR = 0.0f;
    float DustG = 0.0f;
    float DustB = 0.0f;
    float DustA = 0.0f;
    bool DustRises = false;
    int Chips = 0;
    float ChipSize = 0.0f;
    float ChipR = 0.0f;
    float ChipG = 0.0f;
    float ChipB = 0.0f;
    float ChipSpeed = 0.0f;
    bool Splinters = false;
    int Sparks = 0;
    bool Flash = false;
    float Ricochet = 0.0f;  // A chance.
    int Blood = 0;
    int Splash = 0;
    DecalLook Decal = DecalLook::None;
    float DecalSize = 0.0f;
};

namespace ImpactLooks {

inline constexpr int MaxDecals = 64;
inline constexpr float DecalLife = 45.0f;
inline constexpr float DecalFade = 6.0f;

// The low tier halves a count, rounding up, so that nothing vanishes.
int Scale(int count, FxTier tier);

bool IsBullet(FxKind kind);
// `Dirt` stands for "some ground" until `Refine` has looked at the place.
SurfaceKind FromFx(FxKind kind);
// The surface of the heaviest ground layer.
SurfaceKind Ground(float sand, float rock, float dirt, float grass);
// `waterY` is the water level at the point, NaN where there is no water.
SurfaceKind Refine(SurfaceKind surface, float y, float waterY, bool vehicleNear, SurfaceKind ground);

ImpactRecipe Get(SurfaceKind surface, FxTier tier, bool melee);

// How much to enlarge an impact seen from `distance` metres.
float DistanceBoost(float distance);
float DecalAlpha(float age, float life, float fade);

}  // namespace ImpactLooks
}  // namespace OstrelKethra::Shared
