// What a shot looks like at the muzzle: guns sorted into classes, and each class's recipe for the effect code.
#pragma once

#include <cstdint>

#include "shared/combat/FxTier.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

enum class MuzzleClass : std::uint8_t { None, Pistol, Rifle, Shotgun, Homemade, Rocket, Bow };

struct MuzzleRecipe {
    float Flash = 0.0f;      // Size.
    float FlashLife = 0.0f;  // Seconds.
    float Petals = 0.0f;     // Strength of the flash's side petals.
    float Light = 0.0f;
    float LightRange = 0.0f;
    float LightLife = 0.0f;
    int Smoke = 0;
    float SmokeSize = 0.0f;
    float SmokeAlpha = 0.0f;
    int Sparks = 0;
    bool Casing = false;
    int TracerEvery = 0;  // 0 means never.
    float TracerBrightness = 0.0f;
};

namespace GunLooks {

MuzzleClass ClassOf(ItemId item);
MuzzleRecipe Get(MuzzleClass muzzle, FxTier tier);
// `round` counts a shooter's rounds from 0.
bool Tracer(const MuzzleRecipe& recipe, int round);

}  // namespace GunLooks
}  // namespace OstrelKethra::Shared
