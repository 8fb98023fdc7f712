/*
 * Shows what a blow does to the surface it strikes: dust, chips, sparks, blood or splash, and the
 * mark left behind. Hit looks up the recipe for the surface, works out the reflected direction and
 * the gain for distance, and bundles them with the blow in one Impact that the helpers read. The
 * recipe's counts, chances and flags decide which effects appear, so surfaces differ by data more
 * than by code. Marks go to the decals and everything else to the emitter.
 */
#include "effects/recipes/ImpactEffects.h"

#include "effects/decals/ImpactDecals.h"
#include "effects/particles/FxEmitter.h"
#include "effects/recipes/Scatter.h"
#include "net/client/ImpactSurfaces.h"
#include "settings/Convert.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client::ImpactEffects {
namespace {

using namespace Scatter;

constexpr float Gravity = 9.8f;
constexpr float BloodDrop = 2.6f;  // The farthest below a wound that blood pools.
constexpr Color Bark{0.3f, 0.22f, 0.15f};

// A blow, and how its surface answers it from where the camera is.
struct Impact : Blow {
    ImpactRecipe Recipe;
    Vector3 Reflected;
    float Boost = 1.0f;      // For clouds and flashes...
    float FineBoost = 1.0f;  // ...and its root, for anything small.

    Vector3 Lifted(float metres) const { return At + Normal * metres; }
    Color DustColor() const { return {Recipe.DustR, Recipe.DustG, Recipe.DustB, Recipe.DustA}; }
};

Vector3 DustVelocity(const Impact& impact, bool burst) {
    if (impact.Recipe.DustRises) {
        // Rising dust climbs along the world's up even from a wall, while the other kind follows
        // the rebound of the blow. The burst is faster in both cases.
        return impact.Normal * 0.8f + Vector3::Up * (Range(1.4f, 3.2f) * (burst ? 1.5f : 1.0f)) + Within(0.5f);
    }
    return impact.Reflected * 0.5f + impact.Normal * (Range(0.8f, 2.2f) * (burst ? 1.6f : 1.0f)) + Within(0.4f);
}

// The first puff is a short burst that spreads quickly.
void AddDust(FxEmitter& fx, const Impact& impact) {
    const ImpactRecipe& recipe = impact.Recipe;
    const Color color = impact.DustColor().ScaledRgb(0.6f).ScaledAlpha(0.85f);
    for (int i = 0; i < recipe.Dust; ++i) {
        const bool burst = i == 0;
        // Against a middling puff the burst starts at 0.6 of the size and lasts half as long,
        // while its spread below is 2.4 instead of 1.1.
        const float size = recipe.DustSize * 0.85f * impact.Boost * (burst ? 0.6f : Range(0.75f, 1.25f));
        const float life = recipe.DustLife * (burst ? 0.5f : Range(0.8f, 1.2f));
        fx.Smoke.Puff(impact.Lifted(0.06f), DustVelocity(impact, burst), size, life, color, burst ? 2.4f : 1.1f, 0.12f);
    }
}

Color ChipColor(const Impact& impact, int index) {
    // Every second wood chip shows bark. The splinter pattern in AddChips runs in threes, so over
    // six chips both shapes come in both colours.
    if (impact.Surface == SurfaceKind::Wood && index % 2 == 1) return Bark.ScaledRgb(Range(0.8f, 1.1f));
    return Color(impact.Recipe.ChipR, impact.Recipe.ChipG, impact.Recipe.ChipB).ScaledRgb(Range(0.75f, 1.12f));
}

void AddChips(FxEmitter& fx, const Impact& impact) {
    const ImpactRecipe& recipe = impact.Recipe;
    const Vector3 from = impact.Lifted(0.02f);
    const float size = recipe.ChipSize * impact.FineBoost;
    for (int i = 0; i < recipe.Chips; ++i) {
        Vector3 velocity = Around(impact.Normal, 0.75f) * (recipe.ChipSpeed * Range(0.45f, 1.15f));
        if (recipe.DustRises) velocity.Y += Range(1.0f, 2.5f);
        // Two of every three chips are splinters: of six, numbers 0, 1, 3 and 4 are long streaks,
        // while 2 and 5 tumble as chunks.
        if (recipe.Splinters && i % 3 != 2) {
            fx.Debris.Add({.Pos = from,
                           .Vel = velocity,
                           .Life = Range(0.6f, 1.1f),
                           .Max = 1.1f,
                           .Size = size * 0.3f,
                           .Drag = 0.6f,
                           .Gravity = Gravity,
                           .Length = size * Range(2.5f, 4.5f),
                           .Col = ChipColor(impact, i),
                           .Streak = true});
        } else {
            fx.Debris.Add({.Pos = from,
                           .Vel = velocity,
                           .Life = Range(0.6f, 1.2f),
                           .Max = 1.2f,
                           .Size = size * Range(0.6f, 1.4f),
                           .Drag = 0.5f,
                           .Gravity = Gravity,
                           .Rot = AnyAngle(),
                           .Spin = AnySpin(600.0f),
                           .Col = ChipColor(impact, i)});
        }
    }
}

void AddSparks(FxEmitter& fx, const Impact& impact) {
    // The reflected part sends sparks onward along a glancing blow, and the normal part lifts them
    // off the surface when the rebound is almost flat.
    const Vector3 glancing = impact.Normal * 0.5f + impact.Reflected * 0.8f;
    for (int i = 0; i < impact.Recipe.Sparks; ++i) {
        fx.Glow.Add({.Pos = impact.Lifted(0.01f),
                     .Vel = Around(glancing, 0.7f) * Range(4.0f, 12.0f),
                     .Life = Range(0.15f, 0.5f),
                     .Max = 0.5f,
                     .Size = 0.011f * impact.FineBoost,
                     .Drag = 1.2f,
                     .Gravity = 9.0f,
                     .Length = 0.1f * impact.FineBoost,
                     .Col = {1.0f, Range(0.62f, 0.88f), 0.32f},
                     .Streak = true});
    }
}

void AddFlash(FxEmitter& fx, const Impact& impact) {
    fx.Glow.Add({.Pos = impact.Lifted(0.04f),
                 .Life = 0.08f,
                 .Max = 0.08f,
                 .Size = 0.22f * impact.Boost,
                 .Col = {1.0f, 0.85f, 0.55f, 0.9f}});
    fx.Flash.Add({.Pos = impact.Lifted(0.03f),
                  .Life = 0.04f,
                  .Max = 0.04f,
                  .Size = 0.1f * impact.Boost,
                  .Grow = 3.0f,
                  .Rot = AnyAngle(),
                  .Col = {1.0f, 0.92f, 0.75f}});
    // The light has a fixed strength and range; only the two particles above grow with distance.
    fx.Lights.Flash(impact.Lifted(0.25f), {1.0f, 0.78f, 0.5f}, 2.2f, 4.0f, 0.06f);
}

void AddRicochet(FxEmitter& fx, const Impact& impact) {
    const Vector3 direction = Around(impact.Reflected, 0.25f);
    // At a speed of 160 for 0.22 seconds the streak covers about 35 metres. It starts 0.3 out,
    // clear of the flash at the point struck.
    fx.Glow.Add({.Pos = impact.At + direction * 0.3f,
                 .Vel = direction * 160.0f,
                 .Life = 0.22f,
                 .Max = 0.22f,
                 .Size = 0.0016f,
                 .Length = 2.2f,
                 .Col = {1.0f, 0.85f, 0.6f, 0.9f},
                 .Streak = true,
                 .Angular = true,
                 .FadeIn = 0.01f});
}

// One drop in three flies back at the shooter; the rest go through and out.
void AddBlood(FxEmitter& fx, const Impact& impact) {
    for (int i = 0; i < impact.Recipe.Blood; ++i) {
        const Vector3 way = (i % 3 == 0 ? -impact.Direction : impact.Direction) + Vector3::Up * 0.2f;
        fx.Blood.Add({.Pos = impact.At,
                      .Vel = Around(way, 0.55f) * Range(1.5f, 4.5f),
                      .Life = Range(0.45f, 0.85f),
                      .Max = 0.85f,
                      .Size = impact.FineBoost * Range(0.012f, 0.028f),
                      .Drag = 0.8f,
                      .Gravity = Gravity,
                      .Length = 0.05f * impact.FineBoost,
                      .Col = {Range(0.45f, 0.62f), 0.02f, 0.02f},
                      .Streak = true});
    }
    // The mist does not depend on the recipe's count. A shot leaves a second puff 0.05 further
    // along its path; a melee blow leaves only one.
    for (int i = 0; i < (impact.Melee ? 1 : 2); ++i) {
        fx.Smoke.Puff(impact.At + impact.Direction * (0.05f * static_cast<float>(i)),
                      impact.Direction * 0.8f + Within(0.3f), 0.12f * impact.Boost, 0.35f, {0.55f, 0.05f, 0.04f, 0.5f},
                      2.2f, 0.05f);
    }
}

void LayBloodPool(ImpactDecals& decals, const CollisionWorld& world, const Impact& impact) {
    // The probe starts slightly above the wound, so one at floor level does not begin inside the
    // floor and miss it.
    const auto floor = ImpactSurfaces::Probe(world, ToVec3(impact.At + Vector3::Up * 0.05f), -Vec3::Up, BloodDrop);
    // No pool is laid over a drop deeper than the probe reaches. Nor is one laid on a vehicle: it
    // is placed at a fixed point in the world and would hang in the air once the vehicle drove
    // off.
    if (!floor || (floor->Solid && floor->Solid->Kind == SolidKind::Vehicle)) return;
    // Shifted the way the blow was going, as the blood that passes through lands on that side.
    const Vector3 centre = ToVector3(floor->Point) + impact.Direction.Flat() * Range(0.1f, 0.5f);
    decals.Add(DecalLook::Blood, centre, Vector3::Up, impact.Recipe.DecalSize * Range(0.8f, 1.3f),
               {0.5f, 0.04f, 0.03f, 0.9f});
}

void AddSplash(FxEmitter& fx, const Impact& impact) {
    for (int i = 0; i < impact.Recipe.Splash; ++i) {
        fx.Blood.Add({.Pos = impact.At + Within(0.05f),
                      .Vel = impact.Reflected * 0.4f + Vector3::Up * Range(2.5f, 5.5f) + Within(0.9f),
                      .Life = Range(0.55f, 1.0f),
                      .Max = 1.0f,
                      .Size = impact.FineBoost * Range(0.02f, 0.04f),
                      .Drag = 0.4f,
                      .Gravity = Gravity,
                      .Length = 0.07f * impact.FineBoost,
                      .Col = {0.85f, 0.92f, 0.96f, 0.85f},
                      .Streak = true});
    }
    // Both rings lie level whatever the blow's normal, as water does. They are lifted by 0.02 and
    // 0.025 so that they do not share a plane, and the second fades in later, smaller and slower,
    // like a following ripple.
    fx.Ring.Add({.Pos = impact.At + Vector3::Up * 0.02f,
                 .Life = 1.2f,
                 .Max = 1.2f,
                 .Size = 0.12f * impact.FineBoost,
                 .Grow = 3.5f,
                 .Col = {0.92f, 0.96f, 1.0f, 0.7f},
                 .Flat = true,
                 .N = Vector3::Up});
    fx.Ring.Add({.Pos = impact.At + Vector3::Up * 0.025f,
                 .Life = 1.5f,
                 .Max = 1.5f,
                 .Size = 0.06f * impact.FineBoost,
                 .Grow = 2.2f,
                 .Col = {0.92f, 0.96f, 1.0f, 0.5f},
                 .FadeIn = 0.25f,
                 .Flat = true,
                 .N = Vector3::Up});
}

Color MarkTint(const Impact& impact) {
    switch (impact.Recipe.Decal) {
        case DecalLook::WoodHole: return {0.92f, 0.78f, 0.58f};
        case DecalLook::MetalHole: return Color::Shade(0.9f);
        // A scuff takes a darker shade of the surface's own dust. WithAlpha replaces the dust's
        // alpha, which may be too faint for a mark.
        case DecalLook::Scuff: return impact.DustColor().ScaledRgb(0.55f).WithAlpha(0.9f);
        // Blood does not get here, because Hit gives it to LayBloodPool, which has its own colour.
        default: return {0.85f, 0.83f, 0.8f};
    }
}

}  // namespace

// The world may be null, and then only the blood pool is left out. The blow's normal must be a
// unit vector, or the reflection and the lifts off the surface come out wrong.
void Hit(FxEmitter& fx, ImpactDecals& decals, const CollisionWorld* world, const Blow& blow) {
    const float boost = ImpactLooks::DistanceBoost(fx.DistanceTo(blow.At));
    const ImpactRecipe recipe = ImpactLooks::Get(blow.Surface, fx.Tier, blow.Melee);
    // Filled by position: first the blow as the base, then the fields in the order they are
    // declared, so reordering them breaks this line. The root tames the gain for small things: a
    // boost of 4 makes clouds four times as large but chips only twice.
    const Impact impact{blow, recipe, Vector3::Reflect(blow.Direction, blow.Normal), boost, std::sqrt(boost)};

    // Dust, chips and sparks need no test, since a count of zero simply ends their loops. Blood
    // and splash are tested below because they also add puffs or rings outside the loop.
    AddDust(fx, impact);
    AddChips(fx, impact);
    AddSparks(fx, impact);
    if (recipe.Flash) AddFlash(fx, impact);
    if (Rand::Value() < recipe.Ricochet) AddRicochet(fx, impact);
    if (recipe.Blood > 0) AddBlood(fx, impact);
    if (recipe.Splash > 0) AddSplash(fx, impact);

    // Blood marks the floor below and not the point struck, so this branch comes first and does
    // not ask for the blow's Decal flag.
    if (recipe.Decal == DecalLook::Blood) {
        if (recipe.Blood > 0 && world) LayBloodPool(decals, *world, impact);
    } else if (blow.Decal) {
        decals.Add(recipe.Decal, blow.At, blow.Normal, recipe.DecalSize, MarkTint(impact));
    }
}

}  // namespace OstrelKethra::Client::ImpactEffects
