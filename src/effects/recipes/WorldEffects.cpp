/*
 * Adds the particles of a burning flare, a column of signal smoke, the dust round a crate and the
 * sparks of a crash to the emitter's pools. Nothing is kept between calls: the two lasting effects
 * take the frame time and turn rates per second into a chance or a count, while the two bursts add
 * everything in one call. A steady light is a particle that lives a few hundredths of a second, so
 * it stays lit only while the caller calls again each frame. The tier thins only the flare's and
 * the signal's smoke.
 */
#include "effects/recipes/WorldEffects.h"

#include "effects/particles/FxEmitter.h"
#include "effects/recipes/Scatter.h"

namespace OstrelKethra::Client::WorldEffects {
namespace {

using namespace Scatter;

// Per second.
constexpr float FlareSparkRate = 40.0f;
constexpr float FlareSmokeRateHigh = 18.0f;
constexpr float FlareSmokeRateLow = 8.0f;
constexpr float SignalSmokeRateHigh = 11.0f;
constexpr float SignalSmokeRateLow = 5.0f;

constexpr int DustRingPuffs = 22;
// Faster crashes look no stronger: CrashSparks clamps the ratio to 1, so 10 and 30 m/s give the
// same burst.
constexpr float HardestCrash = 10.0f;  // m/s.

// Rounds up or down at random, so that a small rate comes out right over many frames.
int RandomCount(float expected) {
    // The whole part is certain and the fraction is the chance of one more. At 11 per second, a
    // frame of 0.02 s expects 0.22 and gives one puff in 22% of the frames, else none; 5.5 gives
    // five or six.
    const int whole = ToInt(expected);
    return whole + (Rand::Chance(expected - static_cast<float>(whole)) ? 1 : 0);
}

}  // namespace

// The size has a floor of 0.5 that holds up to about 42 m; beyond it 0.012 of the distance takes
// over, giving 1.2 at 100 m. A flicker from 0 to 1 then scales that by 0.85 to 1.15.
void FlareBurn(FxEmitter& fx, Vector3 at, Vector3 velocity, float dt, float flicker) {
    // From far away it keeps its apparent size.
    const float size = (0.85f + 0.3f * flicker) * Max(0.012f * fx.DistanceTo(at), 0.5f);
    // Outlives a frame of 1/60 s, so that successive glows overlap. It has no velocity, so a much
    // longer life would leave a row of lights behind a moving flare.
    fx.Glow.Add({.Pos = at, .Life = 0.045f, .Max = 0.045f, .Size = 2.6f * size, .Col = {1.0f, 0.12f, 0.06f, 0.9f}});
    fx.Flash.Add(
        {.Pos = at, .Life = 0.04f, .Max = 0.04f, .Size = size, .Rot = AnyAngle(), .Col = {1.0f, 0.55f, 0.42f}});

    // A chance adds one spark at most per call: 0.67 at 60 frames per second, and certainty from a
    // `dt` of 0.025 s up.
    if (Rand::Chance(FlareSparkRate * dt)) {
        fx.Glow.Add({.Pos = at,
                     .Vel = velocity * 0.2f + Within(2.5f),
                     .Life = Range(0.3f, 0.7f),
                     .Max = 0.7f,
                     .Size = 0.04f,
                     .Drag = 1.2f,
                     .Gravity = 6.0f,
                     .Length = 0.25f,
                     .Col = {1.0f, 0.55f, 0.25f},
                     .Streak = true});
    }
    if (Rand::Chance((fx.Tier == FxTier::High ? FlareSmokeRateHigh : FlareSmokeRateLow) * dt)) {
        // Starts 0.3 behind the flare on its path, so that the smoke trails it instead of covering
        // it.
        fx.Smoke.Add({.Pos = at - velocity.Normalized() * 0.3f,
                      .Vel = Vector3::Up * 0.4f + Within(0.2f),
                      .Life = 3.5f,
                      .Max = 3.5f,
                      .Size = 0.5f,
                      .Grow = 0.6f,
                      .Drag = 0.6f,
                      .Rot = AnyAngle(),
                      .Spin = AnySpin(40.0f),
                      .Col = {0.9f, 0.55f, 0.5f, 0.35f},
                      .FadeIn = 0.1f});
    }
}

void SignalSmoke(FxEmitter& fx, Vector3 top, float dt, float strength, Vector3 wind) {
    // The low tier makes up for fewer puffs by growing them faster.
    const bool high = fx.Tier == FxTier::High;
    // The count is drawn once, in the initialiser; in the condition it would be rolled anew on
    // every pass.
    for (int left = RandomCount(Clamp01(strength) * (high ? SignalSmokeRateHigh : SignalSmokeRateLow) * dt); left > 0;
         --left) {
        // The same vector offsets the puff and pushes it, so puffs spread away from the middle,
        // and none starts below `top`.
        const Vector3 outward = InDome();
        const float life = Range(11.0f, 16.0f);
        fx.Smoke.Add({.Pos = top + outward * 0.3f,
                      .Vel = wind * 0.4f + outward * 0.6f + Vector3::Up * Range(3.5f, 5.0f),
                      .Life = life,
                      .Max = life,
                      .Size = Range(1.0f, 1.5f),
                      .Grow = high ? 0.42f : 0.55f,
                      .Drag = 0.14f,
                      .Gravity = -0.08f,
                      .Rot = AnyAngle(),
                      .Spin = AnySpin(25.0f),
                      .Col = {Range(0.62f, 0.78f), Range(0.03f, 0.07f), Range(0.02f, 0.05f), 0.8f},
                      .FadeIn = 0.15f});
    }
    fx.Glow.Add({.Pos = top, .Life = 0.05f, .Max = 0.05f, .Size = 0.35f, .Col = {1.0f, 0.3f, 0.15f, 0.35f * strength}});
}

// `width` scales only the ring: a width of 2 puts the puffs 1 from the centre and 0.15 up. Their
// speeds and sizes stay the same for any crate.
void CrateDust(FxEmitter& fx, Vector3 at, float width) {
    for (int i = 0; i < DustRingPuffs; ++i) {
        // The cast comes before the division, which keeps the fraction: the steps are 16.4
        // degrees, and the last puff, at 343.6, does not fall on the first.
        const Vector3 outward = Vector3::FromYaw(360.0f * static_cast<float>(i) / DustRingPuffs);
        // Drawn once, so that a puff that runs out faster also rises faster: 2.5 outward gives
        // 0.775 up, 5 gives 1.15.
        const float speed = Range(2.5f, 5.0f);
        fx.Smoke.Add({.Pos = at + (outward * 0.5f).WithY(0.075f) * width,
                      .Vel = (outward * speed).WithY(0.15f * speed + 0.4f),
                      .Life = Range(1.6f, 2.6f),
                      .Max = 2.6f,
                      .Size = Range(0.6f, 1.0f),
                      .Grow = 0.8f,
                      .Drag = 2.2f,
                      .Rot = AnyAngle(),
                      .Spin = AnySpin(60.0f),
                      .Col = {0.55f, 0.5f, 0.42f, 0.5f},
                      .FadeIn = 0.04f});
    }
    for (int i = 0; i < 12; ++i) {
        // The bias is as long as the spread, so chips fly anywhere in the upper half but never
        // start downwards.
        fx.Chips.Add({.Pos = at + Vector3::Up * 0.1f,
                      .Vel = Around(Vector3::Up, 1.0f) * Range(2.0f, 5.0f),
                      .Life = Range(0.6f, 1.1f),
                      .Max = 1.1f,
                      .Size = Range(0.03f, 0.06f),
                      .Drag = 0.4f,
                      .Gravity = 9.8f,
                      .Rot = AnyAngle(),
                      .Spin = AnySpin(400.0f),
                      .Col = {0.3f, 0.26f, 0.2f}});
    }
}

void CrashSparks(FxEmitter& fx, Vector3 at, Vector3 normal, Vector3 along, float strength, bool mayLight) {
    const float force = Clamp01(strength / HardestCrash);
    // From 6 sparks for the lightest touch to 28 at full force; 5 m/s gives 11 + 6 = 17.
    for (int left = RoundToInt(22.0f * force) + 6; left > 0; --left) {
        // Only the share of `along` varies, which fans the sparks out along the scrape instead of
        // in a round burst.
        const Vector3 way = normal * 0.8f + along * Range(0.3f, 1.4f) + Vector3::Up * 0.35f;
        fx.Glow.Add({.Pos = at,
                     .Vel = Around(way, 0.7f) * Range(2.5f, 6.0f + 6.0f * force),
                     .Life = Range(0.15f, 0.45f),
                     .Max = 0.45f,
                     .Size = 0.012f,
                     .Drag = 1.2f,
                     .Gravity = 9.0f,
                     .Length = 0.09f,
                     .Col = {1.0f, Range(0.55f, 0.85f), 0.3f},
                     .Streak = true});
    }
    fx.Glow.Add({.Pos = at + normal * 0.05f,
                 .Life = 0.07f,
                 .Max = 0.07f,
                 .Size = 0.25f + 0.35f * force,
                 .Col = {1.0f, 0.8f, 0.5f, 0.7f}});
    fx.Glow.Add({.Pos = at + normal * 0.25f,
                 .Life = 0.1f,
                 .Max = 0.1f,
                 .Size = 0.8f + force,
                 .Grow = 1.0f,
                 .Col = {1.0f, 0.7f, 0.4f, 0.22f + 0.18f * force}});
    // Crashes up to 3 m/s cast no light, whatever `mayLight` says. The offset along the normal
    // keeps the light off the surface itself.
    if (mayLight && force > 0.3f)
        fx.Lights.Flash(at + normal * 0.3f, {1.0f, 0.72f, 0.4f}, 1.0f + 1.5f * force, 4.0f, 0.07f);
    fx.Smoke.Puff(at + normal * 0.1f, normal * 0.8f + Vector3::Up * 0.4f, 0.3f + 0.4f * force, 1.4f,
                  {0.58f, 0.55f, 0.5f, 0.4f}, 1.6f, 0.2f);
}

}  // namespace OstrelKethra::Client::WorldEffects
