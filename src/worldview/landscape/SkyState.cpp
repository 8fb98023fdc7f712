/*
 * Works out the sky from nothing but the time of day and the art. The time gives the sun's
 * direction, whose elevation in degrees gives the shares of day, dusk and night and the light. The
 * colours come last, because they build on the shares: from the sky pictures where there are any,
 * else from the daylight alone.
 */
#include "worldview/landscape/SkyState.h"

#include <cmath>

namespace OstrelKethra::Client {
namespace {

constexpr float Sunrise = 0.25f;
constexpr float MoonTakesOverBelow = -5.0f;  // Degrees of the sun's elevation, as are the ramps below.
constexpr float SunIntensity = 2.9f;
constexpr float MoonIntensity = 1.15f;
constexpr Color MoonTint{0.62f, 0.72f, 1.0f};
constexpr float SunShadowStrength = 0.92f;
constexpr float MoonShadowStrength = 0.6f;
constexpr float LowestLight = 0.06f;  // Any lower, and shadows would reach across the island.

constexpr SkyWeights TargetBrightness{1.15f, 0.5f, 0.075f};
constexpr float MinBrightness = 0.01f;
constexpr float MinReflection = 0.02f;
constexpr Color DuskGrey{0.8f, 0.78f, 0.85f};
constexpr Color NightHorizon{0.470020f, 0.604311f, 0.940039f};
constexpr Color NightZenith{0.634908f, 0.793635f, 1.349180f};

constexpr float Luma(Color color) {
    return 0.2126f * color.R + 0.7152f * color.G + 0.0722f * color.B;
}

Vector3 SunDirectionAt(float dayTime) {
    // Time 0.25 gives angle 0 and a sun on the horizon; 0.5 gives a quarter turn and a Y of 1 /
    // 1.097 = 0.91, about 66 degrees up. The constant Z keeps the sun from ever standing straight
    // overhead.
    const float angle = (dayTime - Sunrise) * TwoPi;
    return Vector3(0.6f * std::cos(angle), std::sin(angle), 0.45f).Normalized();
}

// The ramps do not overlap: from -3 to 2 degrees dusk has the whole share, day has it from 16 up
// and night from -15 down. Moving the bounds so that they overlap could break the sum of 1.
SkyWeights SharesAt(float elevation) {
    const float day = SmoothRamp(2.0f, 16.0f, elevation);
    const float notNight = SmoothRamp(-15.0f, -3.0f, elevation);
    return {day, Max(0.0f, notNight - day), 1.0f - notNight};
}

Vector3 Lifted(Vector3 direction) {
    return direction.Y < LowestLight ? direction.WithY(LowestLight).Normalized() : direction;
}

SkyLight LightAt(Vector3 sun, float elevation) {
    // The light jumps from sun to moon here, unseen because both are at zero: the sun's ramp
    // starts at -5 degrees, and the moon's only leaves zero below -7. The moon is the sun mirrored
    // in X and Y, so it is up whenever the sun is down.
    if (elevation <= MoonTakesOverBelow) {
        return {Lifted({-sun.X, -sun.Y, sun.Z}), MoonTint, MoonIntensity * SmoothRamp(-7.0f, -18.0f, elevation),
                MoonShadowStrength};
    }
    const float whiteness = SmoothRamp(-2.0f, 28.0f, elevation);
    return {Lifted(sun),
            {1.0f, 0.58f + 0.37f * whiteness, 0.34f + 0.54f * whiteness},
            SunIntensity * SmoothRamp(MoonTakesOverBelow, 9.0f, elevation),
            SunShadowStrength};
}

// A sunset's full colour would tint the fog all round the compass.
Color HalfwayToGrey(Color color) {
    // The grey is first scaled to the colour's own luma, so the mix loses colour but no
    // brightness.
    return Color::Lerp(color, DuskGrey * (Luma(color) / Luma(DuskGrey)), 0.5f);
}

Color Blend(SkyWeights weights, Color day, Color dusk, Color night) {
    // The weights need not sum to 1, so neither would the blended alpha; it is set outright.
    return (day * weights.Day + dusk * weights.Dusk + night * weights.Night).WithAlpha(1.0f);
}

void ChooseReflection(SkyState& state, const ArtLibrary& art) {
    const auto choose = [&](const SkyEntry& entry, float weight) {
        // This points into the art library, which must outlive the state.
        state.Reflection = &entry;
        state.ReflectionIntensity = Clamp(weight, MinReflection, 1.0f);
    };
    const SkyWeights& shares = state.Shares;
    // The shares choose, not the weights, whose gains could let a dark picture win out of its
    // hour. Ties go to day, then dusk.
    if (shares.Day >= shares.Dusk && shares.Day >= shares.Night) return choose(art.Day, state.Weights.Day);
    if (shares.Dusk >= shares.Night) return choose(art.Dusk, state.Weights.Dusk);
    choose(art.Night, state.Weights.Night);
}

void ColorFromPictures(SkyState& state, const ArtLibrary& art) {
    // A day picture of brightness 0.46 gets a gain of 1.15 / 0.46 = 2.5. The floor keeps a black
    // one from dividing by zero.
    const auto gain = [](float target, const SkyEntry& entry) { return target / Max(entry.Brightness, MinBrightness); };
    state.Weights = {state.Shares.Day * gain(TargetBrightness.Day, art.Day),
                     state.Shares.Dusk * gain(TargetBrightness.Dusk, art.Dusk),
                     state.Shares.Night * gain(TargetBrightness.Night, art.Night)};
    state.Horizon = Blend(state.Weights, art.Day.Horizon, HalfwayToGrey(art.Dusk.Horizon), NightHorizon);
    state.Zenith = Blend(state.Weights, art.Day.Zenith, art.Dusk.Zenith, NightZenith);
    ChooseReflection(state, art);
}

void ColorPlainly(SkyState& state) {
    const float daylight = state.Daylight;
    // The added constants are what is left at night; full daylight gives a horizon of 0.62, 0.74,
    // 0.88.
    state.Horizon = {0.59f * daylight + 0.03f, 0.70f * daylight + 0.04f, 0.79f * daylight + 0.09f};
    state.Zenith = {0.33f * daylight + 0.02f, 0.49f * daylight + 0.03f, 0.78f * daylight + 0.07f};
}

}  // namespace

bool HasSkyPictures(const ArtLibrary* art) {
    // The day's cube alone decides for all three pictures.
    return art && art->Day.Cube;
}

SkyState SkyState::At(float dayTime, const ArtLibrary* art) {
    SkyState state;
    state.SunDirection = SunDirectionAt(dayTime);
    const float elevation = AsinDeg(state.SunDirection.Y);
    state.Shares = SharesAt(elevation);
    // Dusk counts half, so a sun right on the horizon gives 0.5.
    state.Daylight = Clamp01(state.Shares.Day + 0.5f * state.Shares.Dusk);
    state.Light = LightAt(state.SunDirection, elevation);
    if (HasSkyPictures(art))
        ColorFromPictures(state, *art);
    else
        ColorPlainly(state);
    return state;
}

}  // namespace OstrelKethra::Client
