/*
 * Draws what a gun gives off when fired: the muzzle flash, the blast behind a launcher and the
 * tracer. MuzzleFlash has SizeUp combine the shot with the recipe for its class and tier, and the
 * small helpers then read that one result, so changes for distance, aim and first person are
 * largely settled there. First-person shots get smaller, shorter flashes and little or no smoke,
 * to keep the view clear. Directions passed in must be unit vectors, since offsets and speeds are
 * multiplied straight onto them.
 */
#include "effects/recipes/GunEffects.h"

#include "effects/particles/FxEmitter.h"
#include "effects/recipes/Scatter.h"
#include "shared/combat/ImpactLooks.h"

namespace OstrelKethra::Client::GunEffects {
namespace {

using namespace Scatter;

constexpr float Creep = 0.001f;  // Just enough speed to give a streak its direction.
constexpr int PetalCount = 4;
constexpr float MostAimWithSmoke = 0.3f;  // A wisp would hide the sights.

constexpr float ShortestTracer = 0.5f;
constexpr float LongestTracer = 8.0f;
constexpr float FastestTracer = 320.0f;  // Any faster and the eye misses it.

// A shot, and how large its class draws it from where the camera is.
struct Flash : Shot {
    MuzzleRecipe Recipe;
    float Boost = 1.0f;  // Keeps far flashes visible.
    float Width = 0.0f;

    bool Homemade() const { return Class == MuzzleClass::Homemade; }
    // Offsets count in flash sizes: with a Size of 0.5, Ahead(0.9) lies 0.45 in front of the
    // muzzle. It uses Size and not Width, so a far flash that is enlarged stays at its gun.
    Vector3 Ahead(float sizes) const { return Muzzle + Forward * (sizes * Size); }
};

Flash SizeUp(const FxEmitter& fx, const Shot& shot) {
    // A shot without a class borrows the rifle's recipe, but Class itself stays None, so Homemade
    // is false for it. Recipe is the flash's own copy and may be changed below.
    Flash flash{shot, GunLooks::Get(shot.Class == MuzzleClass::None ? MuzzleClass::Rifle : shot.Class, fx.Tier)};
    float restraint = 1.0f;
    if (shot.FirstPerson) {
        flash.Recipe.FlashLife *= 0.8f;
        // From the hip this gives 0.75; fully aimed it gives 0.55 times 0.75, about 0.41, so the
        // flash covers less of the sights.
        restraint = (1.0f - 0.45f * shot.Aim) * 0.75f;
    } else {
        // Takes only 70 percent of the gain for distance: a DistanceBoost of 2 becomes 1.7, and 1
        // stays 1. First-person shots keep the default of 1.
        flash.Boost = 1.0f + 0.7f * (ImpactLooks::DistanceBoost(fx.DistanceTo(shot.Muzzle)) - 1.0f);
    }
    flash.Width = flash.Boost * flash.Recipe.Flash * restraint * shot.Size;
    return flash;
}

void AddStar(FxEmitter& fx, const Flash& flash) {
    const float life = flash.Recipe.FlashLife;
    fx.Flash.Add({.Pos = flash.Ahead(0.35f),
                  .Life = life,
                  .Max = life,
                  .Size = flash.Width * Range(0.85f, 1.15f),
                  .Grow = 2.0f,
                  .Rot = AnyAngle(),
                  .Col = flash.Homemade() ? Color(1.0f, 0.62f, 0.25f) : Color(1.0f, 0.85f, 0.6f)});
}

void AddCore(FxEmitter& fx, const Flash& flash) {
    const float life = 0.8f * flash.Recipe.FlashLife;
    fx.Flash.Add({.Pos = flash.Ahead(0.9f),
                  .Vel = flash.Forward * Creep,
                  .Life = life,
                  .Max = life,
                  .Size = 0.55f * flash.Width,
                  .Length = (flash.Homemade() ? 2.8f : 2.1f) * flash.Width,
                  .Col = {1.0f, 0.7f, 0.35f, 0.9f},
                  .Streak = true});
}

// A cross round the muzzle that leans forward.
void AddPetals(FxEmitter& fx, const Flash& flash) {
    // The cross product with Up shrinks to nothing when the gun points almost straight up or down,
    // so Right takes over there.
    const Vector3 reference = std::abs(flash.Forward.Y) < 0.95f ? Vector3::Up : Vector3::Right;
    const Vector3 side = Vector3::Cross(flash.Forward, reference).Normalized();
    // Side and Forward are perpendicular unit vectors, so this one has length 1 without
    // normalizing.
    const Vector3 up = Vector3::Cross(side, flash.Forward);
    const float reach = flash.Width * flash.Recipe.Petals;
    const float life = 0.7f * flash.Recipe.FlashLife;
    // A random turn for each shot keeps the cross from standing at the same angle in rapid fire.
    const float phase = Range(0.0f, Pi);
    for (int i = 0; i < PetalCount; ++i) {
        const float angle = phase + static_cast<float>(i) * TwoPi / PetalCount;
        // Side and up give an outward part of length 1 and Forward adds 0.6, so each petal leans
        // about 31 degrees ahead of the muzzle plane.
        const Vector3 outward = (side * std::cos(angle) + up * std::sin(angle) + flash.Forward * 0.6f).Normalized();
        fx.Flash.Add({.Pos = flash.Ahead(0.3f) + outward * (0.5f * reach),
                      .Vel = outward * Creep,
                      .Life = life,
                      .Max = life,
                      .Size = 0.22f * flash.Width,
                      .Length = 0.75f * reach,
                      .Col = {1.0f, 0.75f, 0.4f, 0.85f},
                      .Streak = true});
    }
}

void AddGlow(FxEmitter& fx, const Flash& flash) {
    const float life = 1.3f * flash.Recipe.FlashLife;
    fx.Glow.Add({.Pos = flash.Ahead(0.2f),
                 .Life = life,
                 .Max = life,
                 .Size = flash.Width * (flash.FirstPerson ? 1.4f : 2.6f),
                 .Col = {1.0f, 0.55f, 0.2f, flash.FirstPerson ? 0.3f : 0.5f}});
}

void AddSparks(FxEmitter& fx, const Flash& flash) {
    const bool homemade = flash.Homemade();
    for (int i = 0; i < flash.Recipe.Sparks; ++i) {
        const float speed = Range(4.0f, 10.0f) * (flash.FirstPerson ? 0.5f : 1.0f);
        fx.Glow.Add({.Pos = flash.Muzzle,
                     .Vel = (flash.Forward + Within(homemade ? 0.5f : 0.3f)) * speed,
                     .Life = Range(0.06f, homemade ? 0.35f : 0.12f),
                     .Max = 0.2f,
                     .Size = 0.05f * flash.Size * flash.Boost,
                     .Gravity = homemade ? 3.0f : 0.0f,
                     .Length = 0.5f * flash.Size,
                     .Col = {1.0f, 0.72f, 0.32f},
                     .Streak = true});
    }
}

void AddLight(FxEmitter& fx, const Flash& flash) {
    const Color color = flash.Homemade() ? Color(1.0f, 0.62f, 0.3f) : Color(1.0f, 0.72f, 0.42f);
    fx.Lights.Flash(flash.Ahead(1.0f), color, flash.Recipe.Light * (flash.FirstPerson ? 0.55f : 1.0f),
                    flash.Recipe.LightRange * (flash.FirstPerson ? 0.6f : 1.0f), flash.Recipe.LightLife);
}

// Drifts up and to the right, out of the line of sight.
void AddWisp(FxEmitter& fx, const Flash& flash) {
    const bool homemade = flash.Homemade();
    const Quaternion view = fx.CameraPose().Rotation;
    // Heat up to 3 adds nothing, and from 23 on it adds the full 0.06. At 13 it adds 0.03, so the
    // wisp of a factory-made gun goes from 0.035 to 0.065.
    const float alpha = (homemade ? 0.12f : 0.035f) + 0.06f * Clamp01((flash.Heat - 3.0f) / 20.0f);
    // Up and right come from the camera and not from the world, so the smoke leaves the sights the
    // same way on screen wherever the player looks.
    fx.Smoke.Puff(flash.Muzzle + flash.Forward * 0.1f, flash.Forward * 1.1f + view.Up() * 0.55f + view.Right() * 0.35f,
                  (homemade ? 0.6f : 0.35f) * flash.Size, homemade ? 0.8f : 0.45f, Color::Shade(0.82f, alpha), 1.0f,
                  0.0f);
}

void AddPlume(FxEmitter& fx, const Flash& flash) {
    for (int i = 0; i < flash.Recipe.Smoke; ++i) {
        const Vector3 velocity = flash.Forward * Range(0.6f, 1.6f) + Vector3::Up * 0.3f + Within(0.25f);
        // Puffs start 0.6, 1.1, 1.6 and so on flash sizes ahead, so the plume already has length
        // in its first frame.
        fx.Smoke.Puff(flash.Ahead(0.6f + 0.5f * static_cast<float>(i)), velocity,
                      flash.Recipe.SmokeSize * Range(0.8f, 1.2f), Range(1.0f, 1.8f),
                      {0.82f, 0.82f, 0.8f, flash.Recipe.SmokeAlpha}, 1.2f, flash.Size);
    }
}

}  // namespace

void MuzzleFlash(FxEmitter& fx, const Shot& shot) {
    const Flash flash = SizeUp(fx, shot);
    AddStar(fx, flash);
    AddCore(fx, flash);
    // Petals is also the factor for their reach, so at zero they would have no length.
    if (flash.Recipe.Petals > 0.0f) AddPetals(fx, flash);
    AddGlow(fx, flash);
    AddSparks(fx, flash);
    AddLight(fx, flash);
    if (!shot.FirstPerson) {
        AddPlume(fx, flash);
    } else if (shot.Aim <= MostAimWithSmoke) {
        AddWisp(fx, flash);
    }
}

void BackBlast(FxEmitter& fx, Vector3 at, Vector3 back, float scale, bool firstPerson) {
    fx.Flash.Add({.Pos = at + back * ((firstPerson ? 0.9f : 0.3f) * scale),
                  .Life = 0.08f,
                  .Max = 0.08f,
                  .Size = 0.5f * scale,
                  .Grow = 3.0f,
                  .Rot = AnyAngle(),
                  .Col = {1.0f, 0.75f, 0.45f}});

    // The own smoke stays in a cone behind the player.
    const Vector3 centre = at + back * ((firstPerson ? 1.4f : 0.4f) * scale);
    const Color smoke{0.78f, 0.77f, 0.75f, firstPerson ? 0.3f : 0.45f};
    for (int i = 0; i < (firstPerson ? 6 : 10); ++i) {
        Vector3 direction = Around(back, firstPerson ? 0.25f : 0.5f);
        // Below 0.7 the puff would leave more than about 45 degrees off the axis and could drift
        // into view, so it is sent straight back instead.
        if (firstPerson && Vector3::Dot(back, direction) < 0.7f) direction = back;
        const float life = Range(1.2f, 2.2f) * (firstPerson ? 0.7f : 1.0f);
        fx.Smoke.Puff(centre, direction * (Range(4.0f, 8.0f) * scale), 0.5f * scale, life, smoke, 1.6f, 0.3f);
    }
}

// Speed must be above zero, because the lifetime is divided by it.
void Tracer(FxEmitter& fx, Vector3 from, Vector3 to, float speed, float brightness) {
    const float distance = Vector3::Distance(from, to);
    // Also keeps the division below away from zero when both ends coincide.
    if (distance < ShortestTracer) return;
    const Vector3 direction = (to - from) / distance;
    const float shownSpeed = Min(speed, FastestTracer);
    // Uses the capped speed, so the streak still covers the whole way: 160 metres at a speed of
    // 800 are shown at 320 and take 0.5 seconds.
    const float life = distance / shownSpeed;

    const Particle halo{.Pos = from + direction * 0.6f,
                        .Vel = direction * shownSpeed,
                        .Life = life,
                        .Max = life,
                        .Size = 0.0034f,
                        .Length = Min(0.5f * distance, LongestTracer),
                        .Col = {1.0f, 0.62f, 0.3f, 0.55f * brightness},
                        .Streak = true,
                        .Angular = true,
                        .FadeIn = 0.015f};
    // Copied from the halo so that both share path, speed and life and the bright core stays
    // inside its glow.
    Particle core = halo;
    core.Size = 0.0012f;
    core.Length *= 0.8f;
    core.Col = {1.0f, 0.93f, 0.8f, 0.95f * brightness};
    fx.Glow.Add(halo);
    fx.Glow.Add(core);
}

}  // namespace OstrelKethra::Client::GunEffects
