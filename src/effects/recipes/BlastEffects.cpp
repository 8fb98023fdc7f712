/*
 * Builds explosions, scorch marks and fuse effects out of short-lived particles and lights handed
 * to the emitter; nothing is remembered between calls. Explosion knows no surface and spreads
 * upwards, while ChargeBlast runs it first and then adds rings, a smoke column and shrapnel
 * arranged around the surface normal. Those helpers use the normal as it comes, so it has to be
 * made a unit vector before they run. Scale multiplies distances, launch speeds and the larger
 * sizes, but not lifetimes.
 */
#include "effects/recipes/BlastEffects.h"

#include "effects/QuadMesh.h"
#include "effects/particles/FxEmitter.h"
#include "effects/recipes/Scatter.h"

namespace OstrelKethra::Client::BlastEffects {
namespace {

using namespace Scatter;

constexpr float Gravity = 9.8f;
constexpr float ScorchSeconds = 90.0f;
constexpr float FuseSmokeChance = 0.35f;
constexpr int SmokeRingPuffs = 14;

void AddFireballs(FxEmitter& fx, Vector3 at, float scale) {
    for (int i = 0; i < 14; ++i) {
        Vector3 outward = InDome();
        // Maps a height of 0 to 0.1 and a height of 1 to 0.9, so a level direction still climbs a
        // little and a steep one is held back. The same vector sets both place and speed, which
        // makes the fireballs fly apart from the centre.
        outward.Y = 0.8f * outward.Y + 0.1f;
        fx.Flash.Add({.Pos = at + outward * (0.4f * scale),
                      .Vel = outward * (Range(4.0f, 9.0f) * scale),
                      .Life = Range(0.25f, 0.5f),
                      .Max = 0.5f,
                      .Size = Range(1.4f, 2.4f) * scale,
                      .Grow = 1.2f,
                      .Drag = 5.0f,
                      .Rot = AnyAngle(),
                      .Spin = AnySpin(90.0f),
                      .Col = {1.0f, Range(0.55f, 0.8f), 0.3f}});
    }
}

void AddSmokeCloud(FxEmitter& fx, Vector3 at, float scale) {
    for (int i = 0; i < 16; ++i) {
        // The added upward part keeps level puffs from sliding along the ground. The fixed rise of
        // 1.2 in the velocity is not scaled, so small and large clouds climb alike.
        const Vector3 outward = InDome() + Vector3::Up * 0.2f;
        fx.Smoke.Puff(at + outward * (0.8f * scale), outward * (Range(1.5f, 4.0f) * scale) + Vector3::Up * 1.2f,
                      Range(1.4f, 2.4f) * scale, Range(2.5f, 4.5f), {0.2f, 0.19f, 0.18f, 0.6f}, 0.9f, 1.0f);
    }
}

void AddEmbersAndClods(FxEmitter& fx, Vector3 at, float scale) {
    for (int i = 0; i < 26; ++i) {
        fx.Glow.Add({.Pos = at,
                     .Vel = Around(Vector3::Up * 0.6f, 1.0f) * (Range(8.0f, 22.0f) * scale),
                     .Life = Range(0.3f, 0.9f),
                     .Max = 0.9f,
                     .Size = 0.025f,
                     .Drag = 0.8f,
                     .Gravity = Gravity,
                     .Length = 0.35f,
                     .Col = {1.0f, 0.7f, 0.35f},
                     .Streak = true});
    }
    // Clods leave more slowly than the embers and live up to 1.6 seconds against 0.9, so some are
    // still falling when the last ember is out.
    for (int i = 0; i < 18; ++i) {
        fx.Chips.Add({.Pos = at,
                      .Vel = Around(Vector3::Up, 1.0f) * (Range(4.0f, 12.0f) * scale),
                      .Life = Range(0.8f, 1.6f),
                      .Max = 1.6f,
                      .Size = Range(0.03f, 0.07f),
                      .Drag = 0.3f,
                      .Gravity = Gravity,
                      .Rot = AnyAngle(),
                      .Spin = AnySpin(500.0f),
                      .Col = {0.2f, 0.17f, 0.14f}});
    }
}

// One ring runs along the surface, the other faces the camera.
void AddShockWave(FxEmitter& fx, Vector3 at, Vector3 normal, float scale) {
    fx.Flash.Add({.Pos = at + normal * 0.3f,
                  .Life = 0.07f,
                  .Max = 0.07f,
                  .Size = 3.5f * scale,
                  .Grow = 4.0f,
                  .Rot = AnyAngle(),
                  .Col = {1.0f, 0.95f, 0.85f}});
    fx.Lights.Flash(at + normal * 0.6f, {1.0f, 0.85f, 0.6f}, 14.0f * scale, 26.0f * scale, 0.12f);
    // The small lift keeps this flat ring out of the surface's own plane. It outlasts the ring
    // that faces the camera, 0.45 seconds against 0.3.
    fx.Ring.Add({.Pos = at + normal * 0.05f,
                 .Life = 0.45f,
                 .Max = 0.45f,
                 .Size = 0.4f * scale,
                 .Grow = 18.0f,
                 .Col = {1.0f, 0.93f, 0.8f, 0.55f},
                 .Flat = true,
                 .N = normal});
    fx.Ring.Add({.Pos = at + normal * 0.4f,
                 .Life = 0.3f,
                 .Max = 0.3f,
                 .Size = 0.3f * scale,
                 .Grow = 26.0f,
                 .Col = Color::Shade(1.0f, 0.25f)});
}

void AddSmokeRing(FxEmitter& fx, Vector3 at, Vector3 normal, float scale) {
    // Tangent and bitangent span the surface, so cosine and sine walk round a circle on it
    // whichever way it faces. With a normal that is not a unit vector the bitangent would have
    // another length, and the circle would become an ellipse.
    const Vector3 tangent = SurfaceTangent(normal);
    const Vector3 bitangent = Vector3::Cross(normal, tangent);
    for (int i = 0; i < SmokeRingPuffs; ++i) {
        // Fourteen puffs stand about 0.45 radians apart. A shift of at most 0.2 either way makes
        // the ring uneven, yet leaves neighbours about 0.05 apart at the least, so they never
        // change places.
        const float angle = TwoPi * static_cast<float>(i) / SmokeRingPuffs + Range(-0.2f, 0.2f);
        const Vector3 outward = tangent * std::cos(angle) + bitangent * std::sin(angle);
        fx.Smoke.Puff(at + normal * 0.2f + outward * (0.4f * scale),
                      (normal * 0.6f + outward * Range(4.0f, 7.0f)) * scale, Range(0.6f, 1.0f) * scale,
                      Range(2.5f, 4.0f), {0.42f, 0.39f, 0.35f, 0.35f}, 1.1f, 0.2f);
    }
}

void AddSmokeColumn(FxEmitter& fx, Vector3 at, Vector3 normal, float scale) {
    // The five puffs start 0.5 to 1.9 scales out along the normal, already stacked as a column.
    // Their speed mixes the normal with a stronger upward part, so smoke from a wall leaves it and
    // then bends up.
    for (int i = 0; i < 5; ++i) {
        fx.Smoke.Puff(at + normal * ((0.5f + 0.35f * static_cast<float>(i)) * scale),
                      (normal * 0.8f + Vector3::Up * 1.8f) * Range(0.6f, 1.2f), Range(0.9f, 1.5f) * scale,
                      Range(3.5f, 5.5f), {0.13f, 0.12f, 0.12f, 0.45f}, 0.5f, 0.4f);
    }
}

void AddShrapnel(FxEmitter& fx, Vector3 at, Vector3 normal, float scale) {
    for (int i = 0; i < 26; ++i) {
        // Pieces start just off the surface and lean towards the normal, so a charge on a wall
        // throws them away from it.
        fx.Debris.Add({.Pos = at + normal * 0.1f,
                       .Vel = Around(normal * 1.2f, 1.0f) * (Range(5.0f, 16.0f) * scale),
                       .Life = Range(1.2f, 2.4f),
                       .Max = 2.4f,
                       .Size = Range(0.04f, 0.11f) * scale,
                       .Drag = 0.25f,
                       .Gravity = Gravity,
                       .Rot = AnyAngle(),
                       .Spin = AnySpin(600.0f),
                       .Col = {0.25f, 0.22f, 0.19f}});
    }
    for (int i = 0; i < 20; ++i) {
        fx.Glow.Add({.Pos = at,
                     .Vel = Around(normal, 1.2f) * (Range(10.0f, 28.0f) * scale),
                     .Life = Range(0.4f, 1.1f),
                     .Max = 1.1f,
                     .Size = 0.03f,
                     .Drag = 0.6f,
                     .Gravity = Gravity,
                     .Length = 0.5f,
                     .Col = {1.0f, 0.75f, 0.4f},
                     .Streak = true});
    }
}

}  // namespace

void Explosion(FxEmitter& fx, Vector3 at, float scale) {
    fx.Lights.Flash(at + Vector3::Up * 0.5f, {1.0f, 0.65f, 0.35f}, 9.0f * scale, 18.0f * scale, 0.35f);
    fx.Glow.Add(
        {.Pos = at, .Life = 0.12f, .Max = 0.12f, .Size = 6.0f * scale, .Grow = 1.5f, .Col = {1.0f, 0.85f, 0.6f, 0.9f}});
    AddFireballs(fx, at, scale);
    AddSmokeCloud(fx, at, scale);
    AddEmbersAndClods(fx, at, scale);
}

void ChargeBlast(FxEmitter& fx, Vector3 at, Vector3 normal, float scale) {
    // A normal shorter than 0.01, whose squared length is under 0.0001, has no usable direction,
    // and normalizing it could divide by zero.
    normal = normal.LengthSq() < 1e-4f ? Vector3::Up : normal.Normalized();
    // Only the fireball's centre is moved off the surface here. The helpers below take the bare
    // point, because each adds its own lift.
    Explosion(fx, at + normal * (0.2f * scale), scale);
    AddShockWave(fx, at, normal, scale);
    AddSmokeRing(fx, at, normal, scale);
    AddSmokeColumn(fx, at, normal, scale);
    AddShrapnel(fx, at, normal, scale);
}

// The normal must already be a unit vector: it is not normalized here, and the lifts are measured
// along it. The marks live in the smoke batch for 90 seconds, beside the puffs.
void Scorch(FxEmitter& fx, Vector3 at, Vector3 unitNormal, float size) {
    const auto lay = [&](float lift, float halfWidth, Color soot) {
        fx.Smoke.Add({.Pos = at + unitNormal * lift,
                      .Life = ScorchSeconds,
                      .Max = ScorchSeconds,
                      .Size = halfWidth,
                      .Rot = AnyAngle(),
                      .Col = soot,
                      .Flat = true,
                      .N = unitNormal});
    };
    // The darker core is just over half as wide and lies 0.003 above the outer soot. At one shared
    // height the two layers would compete for the same depth.
    lay(0.012f, size, {0.04f, 0.035f, 0.03f, 0.75f});
    lay(0.015f, 0.55f * size, Color::Shade(0.02f, 0.85f));
}

// One call makes one moment of burning: two sparks, a glow of 0.06 seconds and, in about one call
// of three, a wisp of smoke. A steady fuse needs repeated calls, and their rate sets how thick it
// looks.
void FuseSparks(FxEmitter& fx, Vector3 at, Vector3 up) {
    for (int i = 0; i < 2; ++i) {
        fx.Glow.Add({.Pos = at,
                     .Vel = Around(up * 0.8f, 1.0f) * Range(0.6f, 2.2f),
                     .Life = Range(0.12f, 0.35f),
                     .Max = 0.35f,
                     .Size = 0.006f,
                     .Drag = 1.5f,
                     .Gravity = 6.0f,
                     .Length = 0.035f,
                     .Col = {1.0f, Range(0.6f, 0.85f), 0.3f},
                     .Streak = true});
    }
    fx.Glow.Add({.Pos = at, .Life = 0.06f, .Max = 0.06f, .Size = 0.05f, .Col = {1.0f, 0.6f, 0.25f, 0.6f}});
    if (Rand::Chance(FuseSmokeChance))
        fx.Smoke.Puff(at, up * 0.35f + Within(0.08f), 0.04f, 1.1f, {0.55f, 0.53f, 0.5f, 0.35f}, 2.2f, 0.02f);
}

// The glint is gone after 0.09 seconds, so a light that is to last has to be asked for again.
void ChargeGlint(FxEmitter& fx, Vector3 at, float size) {
    fx.Glow.Add({.Pos = at, .Life = 0.09f, .Max = 0.09f, .Size = size, .Col = {1.0f, 0.08f, 0.04f, 0.9f}});
}

}  // namespace OstrelKethra::Client::BlastEffects
