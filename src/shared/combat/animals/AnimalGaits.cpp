/*
 * Chooses two neighbouring gaits for a speed, weighs them and sets a playing rate that makes the
 * blend cover exactly that speed. `Pick` is the way in: it gets the weight from a quick fade or
 * from `Solve`, then corrects what is left through `Covered`.
 */
#include "shared/combat/animals/AnimalGaits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Math.h"

namespace OstrelKethra::Shared::AnimalGaits {
namespace {

// On a logarithmic scale between two gaits' speeds, only this middle stretch shows both.
constexpr float BlendFrom = 0.32f;
constexpr float BlendTo = 0.68f;
// Halving 24 times narrows the blend to about 0.00000006, close to what a float can resolve.
constexpr int SolveSteps = 24;
constexpr float MinCovered = 0.01f;

float Lerp(float from, float to, float blend) {
    return (to - from) * blend + from;
}

// Between these pairs a quick cross-fade would show a wrong pace.
bool NeedsExactBlend(const Gait& from, const Gait& to, bool hasTrot) {
    if (from.Name == "walkslow" && to.Name == "walk") return true;
    return !hasTrot && from.Name == "walk" && (to.Name == "run" || to.Name == "sprint");
}

float BlendBetween(const Gait& from, const Gait& to, bool hasTrot, float speed) {
    if (NeedsExactBlend(from, to, hasTrot)) return Solve(from, to, speed);
    // From 2 to 8 m/s, a speed of 4 is halfway on this scale and gives an even blend.
    return Smooth(BlendFrom, BlendTo, std::log(speed / from.Speed) / std::log(to.Speed / from.Speed));
}

}  // namespace

bool IsGait(std::string_view clipName) {
    return clipName == "walk" || clipName == "walkslow" || clipName == "trot" || clipName == "run" ||
           clipName == "sprint";
}

GaitMix Pick(std::span<const Gait> gaits, bool hasTrot, float speed) {
    if (gaits.empty()) throw std::invalid_argument("no gaits to pick from");
    GaitMix mix;
    if (speed >= gaits.back().Speed) {
        mix.A = mix.B = static_cast<int>(gaits.size()) - 1;
    } else if (speed > gaits.front().Speed) {
        // The checks above leave a speed between the first and last gait, so both indices are in
        // range.
        mix.B = static_cast<int>(std::ranges::upper_bound(gaits, speed, {}, &Gait::Speed) - gaits.begin());
        mix.A = mix.B - 1;
        mix.Blend = BlendBetween(gaits[mix.A], gaits[mix.B], hasTrot, speed);
    }
    // Below the slowest gait or above the fastest, only the rate changes: half the walk's speed
    // plays it at 0.5.
    mix.Rate = speed / Max(MinCovered, Covered(gaits[mix.A], gaits[mix.B], mix.Blend));
    return mix;
}

// Stride and cycle rate are blended separately, so speed is not linear. Half of 1 m/s at 1 s and 4
// m/s at 0.5 s gives 1.5 m * 1.5 = 2.25 m/s, not 2.5.
float Covered(const Gait& from, const Gait& to, float blend) {
    return Lerp(from.Speed * from.Length, to.Speed * to.Length, blend) * CycleRate(from, to, blend, 1.0f);
}

// Bisection, which relies on the covered speed rising with the blend.
float Solve(const Gait& from, const Gait& to, float speed) {
    float low = 0.0f;
    float high = 1.0f;
    for (int step = 0; step < SolveSteps; ++step) {
        const float middle = (low + high) * 0.5f;
        (Covered(from, to, middle) < speed ? low : high) = middle;
    }
    return (low + high) * 0.5f;
}

// Both lengths must be above zero.
float CycleRate(const Gait& from, const Gait& to, float blend, float rate) {
    return Lerp(1.0f / from.Length, 1.0f / to.Length, blend) * rate;
}

float Smooth(float low, float high, float value) {
    const float progress = Clamp01((value - low) / (high - low));
    return progress * progress * (3.0f - 2.0f * progress);
}

}  // namespace OstrelKethra::Shared::AnimalGaits
