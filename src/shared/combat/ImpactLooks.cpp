/*
 * Decides what a hit struck and builds the recipe of particles and marks for it. An announced
 * effect goes through `FromFx` to a first guess, which `Refine` corrects with the water level, a
 * nearby vehicle and the ground from `Ground`. `Get` then assembles the full bullet recipe,
 * softens it for a melee blow and last scales its counts to the tier. `DistanceBoost` and
 * `DecalAlpha` stand apart and keep no state.
 */
#include "shared/combat/ImpactLooks.h"

#include <algorithm>

#include "base/Math.h"

namespace OstrelKethra::Shared::ImpactLooks {
namespace {

constexpr float SplashMargin = 0.08f;  // A hit this far above the water line still splashes.
constexpr int MeleeSparks = 8;
constexpr float BoostFromDistance = 25.0f;
constexpr float MaxBoost = 3.0f;

// What a bullet throws up from a surface. Sizes in metres, lives in seconds, speeds in metres a second, colours 0..1.
struct DustLook {
    int Count = 0;
    float Size = 0.0f, Life = 0.0f;
    float Red = 0.0f, Green = 0.0f, Blue = 0.0f, Alpha = 0.0f;
    bool Rises = false;
};
struct ChipLook {
    int Count = 0;
    float Size = 0.0f;
    float Red = 0.0f, Green = 0.0f, Blue = 0.0f;
    float Speed = 0.0f;
};
// One row for each surface that throws up debris. Metal, flesh and vehicles have no row; the
// switch in `BulletRecipe` fills in theirs.
struct SurfaceDebris {
    SurfaceKind Surface;
    DustLook Dust;
    ChipLook Chips;
    DecalLook Decal;
    float DecalSize;
};

using enum SurfaceKind;
using enum DecalLook;

// clang-format off
constexpr SurfaceDebris Debris[] = {
    // surface, dust {count, size, life, red, green, blue, alpha, rises}, chips {count, size, red, green, blue, speed},
    // decal and its size
    {Dirt,  {5, 0.32f, 1.6f, 0.47f, 0.38f, 0.27f, 0.7f,  true},  {9,  0.035f, 0.3f,  0.23f, 0.16f, 4.5f}, Scuff,    0.22f},
    {Grass, {4, 0.28f, 1.3f, 0.45f, 0.4f,  0.28f, 0.6f,  true},  {8,  0.03f,  0.27f, 0.33f, 0.14f, 4.0f}, Scuff,    0.18f},
    {Sand,  {6, 0.36f, 1.4f, 0.8f,  0.72f, 0.55f, 0.65f, true},  {12, 0.018f, 0.78f, 0.69f, 0.5f,  5.0f}, Scuff,    0.2f},
    {Wood,  {3, 0.22f, 1.1f, 0.62f, 0.5f,  0.36f, 0.55f, false}, {10, 0.03f,  0.66f, 0.5f,  0.31f, 4.5f}, WoodHole, 0.09f},
    {Stone, {4, 0.28f, 1.5f, 0.66f, 0.64f, 0.6f,  0.65f, false}, {9,  0.022f, 0.52f, 0.51f, 0.48f, 5.5f}, Hole,     0.1f},
    {Water, {2, 0.25f, 0.9f, 0.88f, 0.92f, 0.95f, 0.45f, true},  {},                                       None,     0.0f},
};
// clang-format on

// Metal throws sparks and a little grey dust, and may send the bullet off again.
constexpr DustLook MetalDust{2, 0.16f, 0.8f, 0.45f, 0.44f, 0.42f, 0.4f, false};
constexpr int MetalSparks = 14;
constexpr float MetalRicochet = 0.4f, VehicleRicochet = 0.25f;
constexpr int WaterSplash = 14;
constexpr int BloodDrops = 12;

void Dust(ImpactRecipe& recipe, const DustLook& dust) {
    recipe.Dust = dust.Count;
    recipe.DustSize = dust.Size;
    recipe.DustLife = dust.Life;
    recipe.DustR = dust.Red;
    recipe.DustG = dust.Green;
    recipe.DustB = dust.Blue;
    recipe.DustA = dust.Alpha;
    recipe.DustRises = dust.Rises;
}

void Chips(ImpactRecipe& recipe, const ChipLook& chips) {
    recipe.Chips = chips.Count;
    recipe.ChipSize = chips.Size;
    recipe.ChipR = chips.Red;
    recipe.ChipG = chips.Green;
    recipe.ChipB = chips.Blue;
    recipe.ChipSpeed = chips.Speed;
}

void Mark(ImpactRecipe& recipe, DecalLook decal, float size) {
    recipe.Decal = decal;
    recipe.DecalSize = size;
}

// Shared by metal and vehicles, which differ in their ricochet chance and in that only metal keeps
// a bullet hole.
void Clang(ImpactRecipe& recipe, float ricochet) {
    Dust(recipe, MetalDust);
    recipe.Sparks = MetalSparks;
    recipe.Flash = true;
    recipe.Ricochet = ricochet;
}

ImpactRecipe BulletRecipe(SurfaceKind surface) {
    ImpactRecipe recipe;
    // A surface without a row leaves the recipe at its zero defaults.
    for (const SurfaceDebris& debris : Debris) {
        if (debris.Surface != surface) continue;
        Dust(recipe, debris.Dust);
        Chips(recipe, debris.Chips);
        Mark(recipe, debris.Decal, debris.DecalSize);
    }
    switch (surface) {
        case Wood: recipe.Splinters = true; break;
        case Metal:
            Clang(recipe, MetalRicochet);
            Mark(recipe, MetalHole, 0.07f);
            break;
        case Water: recipe.Splash = WaterSplash; break;
        case Flesh:
            recipe.Blood = BloodDrops;
            Mark(recipe, DecalLook::Blood, 0.32f);
            break;
        case Vehicle: Clang(recipe, VehicleRicochet); break;
        default: break;
    }
    return recipe;
}

// Chips, splinters, blood and splash stay as a bullet would leave them.
void SoftenToBlow(ImpactRecipe& recipe) {
    // Halves rounding down but never to nothing: dirt's 5 puffs become 2, and the low tier then
    // makes that 1.
    if (recipe.Dust > 0) recipe.Dust = std::max(1, recipe.Dust / 2);
    // Replaces the count rather than capping it, and only where the surface sparks at all.
    if (recipe.Sparks > 0) recipe.Sparks = MeleeSparks;
    recipe.Flash = false;
    recipe.Ricochet = 0.0f;
    // A blow leaves no hole or scuff, but blood still stains.
    if (recipe.Decal != DecalLook::Blood) recipe.Decal = DecalLook::None;
}

}  // namespace

int Scale(int count, FxTier tier) {
    // Zero must stay zero, or the low tier would add particles the surface doesn't have. Otherwise
    // 5 becomes 3 and 1 stays 1.
    return tier == FxTier::High || count == 0 ? count : std::max(1, (count + 1) / 2);
}

bool IsBullet(FxKind kind) {
    // Relies on the bullet kinds standing together in `FxKind`; a kind inserted between these two
    // would count as a bullet.
    return kind >= FxKind::BulletWood && kind <= FxKind::BulletHead;
}

SurfaceKind FromFx(FxKind kind) {
    switch (kind) {
        case FxKind::HitNode:
        case FxKind::BulletWood: return SurfaceKind::Wood;
        case FxKind::BulletStone: return SurfaceKind::Stone;
        case FxKind::BulletMetal: return SurfaceKind::Metal;
        case FxKind::HitPlayer:
        case FxKind::HitAnimal:
        case FxKind::Harvest:
        case FxKind::BulletBody:
        case FxKind::BulletHead: return SurfaceKind::Flesh;
        // Takes in `BulletDirt` and also kinds that name no surface, such as `HitStructure`.
        default: return SurfaceKind::Dirt;
    }
}

// Ties go to sand first, then rock, then grass over dirt; four equal weights, even all zero, give
// sand.
SurfaceKind Ground(float sand, float rock, float dirt, float grass) {
    if (sand >= rock && sand >= dirt && sand >= grass) return SurfaceKind::Sand;
    if (rock >= dirt && rock >= grass) return SurfaceKind::Stone;
    return dirt > grass ? SurfaceKind::Dirt : SurfaceKind::Grass;
}

SurfaceKind Refine(SurfaceKind surface, float y, float waterY, bool vehicleNear, SurfaceKind ground) {
    const bool soil = surface == SurfaceKind::Dirt || surface == SurfaceKind::Grass || surface == SurfaceKind::Sand;
    // A NaN water level makes the comparison false, so dry places never splash. Only soil turns
    // into water: a stone hit below the surface stays stone.
    if (soil && y <= waterY + SplashMargin) return SurfaceKind::Water;
    if (surface == SurfaceKind::Metal && vehicleNear) return SurfaceKind::Vehicle;
    // Comes after the water test, so a dirt hit at the water line becomes water whatever `ground`
    // says.
    return surface == SurfaceKind::Dirt ? ground : surface;
}

ImpactRecipe Get(SurfaceKind surface, FxTier tier, bool melee) {
    ImpactRecipe recipe = BulletRecipe(surface);
    // Must come before the scaling: a blow on metal goes from 14 sparks to 8, then to 4 on the low
    // tier. The other way round it would end at 8.
    if (melee) SoftenToBlow(recipe);
    for (int* count : {&recipe.Dust, &recipe.Chips, &recipe.Sparks, &recipe.Blood, &recipe.Splash})
        *count = Scale(*count, tier);
    return recipe;
}

float DistanceBoost(float distance) {
    // Normal size up to 25 m, double at 50 m, and no more than triple from 75 m on.
    return Clamp(distance / BoostFromDistance, 1.0f, MaxBoost);
}

float DecalAlpha(float age, float life, float fade) {
    if (age < 0.0f || age >= life) return 0.0f;
    // With a life of 45 s and a fade of 6 s the mark is solid until 39 s and at half strength at
    // 42 s. A zero fade never reaches the division, since `age` is below `life` here.
    return life - age >= fade ? 1.0f : (life - age) / fade;
}

}  // namespace OstrelKethra::Shared::ImpactLooks
