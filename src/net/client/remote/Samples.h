// Everything that others move is drawn a little in the past, between the two samples around that moment.
#pragma once

#include <cmath>
#include <vector>

#include "base/Math.h"

namespace OstrelKethra::Shared {

inline constexpr double InterpolationDelay = 0.15;
inline constexpr double MaxExtrapolation = 0.12;

// For lists of records with a `Time` on the client's clock, oldest first.
namespace SampleTrack {

inline constexpr std::size_t MaxSamples = 10;
inline constexpr double HideAfterSeconds = 1.0;
inline constexpr double ForgetAfterSeconds = 10.0;

template <typename Sample>
struct Bracket {
    const Sample& From;
    const Sample& To;
    double Span = 0.0;
    double Progress = 0.0;  // 0 at `From`, 1 at `To`, and more once the samples have run out.

    float Clamped() const { return static_cast<float>(Min(Progress, 1.0)); }
};

template <typename Sample>
void Append(std::vector<Sample>& samples, const Sample& sample) {
    samples.reserve(MaxSamples);
    if (samples.size() >= MaxSamples) samples.erase(samples.begin());
    samples.push_back(sample);
}

// Drops the samples that `time` has left behind, the newest of them into `passed` where one is given. There must be at
// least one.
template <typename Sample>
Bracket<Sample> Advance(std::vector<Sample>& samples, double time, Sample* passed = nullptr) {
    constexpr double MinSpan = 0.001;
    while (samples.size() > 2 && time >= samples[1].Time) {
        if (passed) *passed = samples.front();
        samples.erase(samples.begin());
    }
    if (samples.size() == 1 || time <= samples[0].Time) return {samples[0], samples[0], MinSpan, 0.0};
    const double span = Max(samples[1].Time - samples[0].Time, MinSpan);
    return {samples[0], samples[1], span, (time - samples[0].Time) / span};
}

template <typename Value>
Value Blend(Value from, Value to, float share) {
    return from + (to - from) * share;
}

// The short way round between two yaws of 0..360; the result is not wrapped.
inline float BlendYaw(float from, float to, float share) {
    return from + (std::fmod(to - from + 540.0f, 360.0f) - 180.0f) * share;
}

}  // namespace SampleTrack
}  // namespace OstrelKethra::Shared
