/*
 * Sorts a gun into a muzzle class, then hands out that class's recipe with its particle counts
 * fitted to the effect tier. `ClassOf` feeds `Get`, and the recipe from `Get` feeds `Tracer` for
 * each round fired.
 */
#include "shared/combat/GunLooks.h"

#include "shared/combat/ImpactLooks.h"
#include "shared/combat/Weapons.h"

namespace OstrelKethra::Shared::GunLooks {
namespace {

MuzzleClass ClassByStats(const WeaponStats* weapon) {
    if (!weapon) return MuzzleClass::None;
    // The order matters: a weapon with both `Arrow` and `Projectile` set is a bow, and pellets
    // count only when neither is.
    if (weapon->Arrow) return MuzzleClass::Bow;
    if (weapon->Projectile) return MuzzleClass::Rocket;
    return weapon->Pellets > 1 ? MuzzleClass::Shotgun : MuzzleClass::Rifle;
}

MuzzleRecipe FullRecipe(MuzzleClass muzzle) {
    // clang-format off
    switch (muzzle) {
        //                                  flash  life    petals light range life    smoke size   alpha  sparks casing tracer
        case MuzzleClass::Pistol:   return {1.0f,  0.045f, 0.5f,  3.0f, 6,    0.05f,  2,    0.18f, 0.22f, 2,     true,  0, 0.7f};
        case MuzzleClass::Rifle:    return {1.25f, 0.05f,  1.0f,  5.0f, 9,    0.055f, 2,    0.22f, 0.22f, 3,     true,  1, 1.0f};
        case MuzzleClass::Shotgun:  return {1.5f,  0.06f,  0.3f,  6.0f, 10,   0.07f,  4,    0.3f,  0.3f,  5,     true,  1, 0.45f};
        case MuzzleClass::Homemade: return {1.7f,  0.08f,  0.0f,  6.5f, 10,   0.09f,  6,    0.4f,  0.38f, 12,    false, 1, 0.4f};
        case MuzzleClass::Rocket:   return {1.6f,  0.08f,  0.0f,  6.0f, 12,   0.12f,  0,    0.0f,  0.0f,  0,     false, 0, 0.0f};
        // Bows and items that are no weapon get an empty recipe, so nothing shows at the muzzle.
        default:                    return {};
    }
    // clang-format on
}

}  // namespace

MuzzleClass ClassOf(ItemId item) {
    // Guns named here get their class whatever their stats say.
    switch (item) {
        case ItemId::Pistol:
        case ItemId::HeavyPistol:
        case ItemId::FlareGun: return MuzzleClass::Pistol;
        case ItemId::PipeGun:
        case ItemId::PipeShotgun: return MuzzleClass::Homemade;
        default: return ClassByStats(Weapons::Get(item));
    }
}

MuzzleRecipe Get(MuzzleClass muzzle, FxTier tier) {
    MuzzleRecipe recipe = FullRecipe(muzzle);
    // Only the two particle counts depend on the tier: on low, a homemade gun's 6 smoke and 12
    // sparks become 3 and 6.
    recipe.Smoke = ImpactLooks::Scale(recipe.Smoke, tier);
    recipe.Sparks = ImpactLooks::Scale(recipe.Sparks, tier);
    return recipe;
}

bool Tracer(const MuzzleRecipe& recipe, int round) {
    // The first test also keeps a zero out of the remainder. A value of 3 would mark rounds 0, 3,
    // 6 and so on.
    return recipe.TracerEvery >= 1 && round % recipe.TracerEvery == 0;
}

}  // namespace OstrelKethra::Shared::GunLooks
