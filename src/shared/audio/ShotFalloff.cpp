/*
 * Turns a distance into decibels, linear gain or a cut-off frequency by interpolating fixed tables
 * over the log of the distance. `LogLerp` does the table work for `GainDb` and `LowPassHz`; `Gain`
 * and `VoiceGain` build on the decibels, and `NearShare` follows a smoothed curve of its own.
 */
#include "shared/audio/ShotFalloff.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Shared::ShotFalloff {
namespace {

constexpr float Nearest = 0.01f;  // Metres: closer counts as this close, which keeps the logarithm finite.

}  // namespace

// Needs at least two points, with positive, rising xs. At 70 m, `GainDb` gets t = ln 1.4 / ln 2 =
// 0.485 and so -15 - 0.485 * 5 = -17.4 dB.
float LogLerp(std::span<const float> xs, std::span<const float> ys, float d) {
    const std::size_t n = xs.size();
    if (d <= xs[0]) return ys[0];
    if (d >= xs[n - 1]) {
        const float slope = (ys[n - 1] - ys[n - 2]) / std::log(xs[n - 1] / xs[n - 2]);
        return ys[n - 1] + slope * std::log(d / xs[n - 1]);
    }
    std::size_t i = 0;
    while (d > xs[i + 1]) ++i;
    const float t = std::log(d / xs[i]) / std::log(xs[i + 1] / xs[i]);
    return ys[i] + t * (ys[i + 1] - ys[i]);
}

float GainDb(float d) {
    return LogLerp(GainD, GainDbs, Max(Nearest, d));
}

float Gain(float d) {
    return std::pow(10.0f, GainDb(d) / 20.0f);
}

float VoiceGain(float d, float range) {
    if (d >= range) return 0.0f;
    const float gain = Gain(d);
    // With a range of 100 the fade starts at 92 m, and at 96 m half the gain is left.
    const float fadeFrom = (1.0f - EdgeFade) * range;
    if (d <= fadeFrom) return gain;
    return gain * (1.0f - (d - fadeFrom) / (range - fadeFrom));
}

float LowPassHz(float d) {
    return LogLerp(CutD, CutHz, Max(Nearest, d));
}

float NearShare(float d) {
    if (d <= NearTo) return 1.0f;
    if (d >= FarFrom) return 0.0f;
    const float x = std::log(d / NearTo) / std::log(FarFrom / NearTo);
    return 1.0f - x * x * (3.0f - 2.0f * x);
}

}  // namespace OstrelKethra::Shared::ShotFalloff
