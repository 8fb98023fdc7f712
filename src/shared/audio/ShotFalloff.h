// How loud and how bright a gunshot is at a distance. Tables of measured-sounding levels, interpolated over the log of
// the distance so that every doubling costs about the same.
#pragma once

#include <array>
#include <span>

namespace OstrelKethra::Shared::ShotFalloff {

inline constexpr std::array<float, 12> GainD = {1, 3, 5, 10, 25, 50, 100, 150, 200, 300, 400, 420};  // Metres.
inline constexpr std::array<float, 12> GainDbs = {0, 0, -1, -5, -10.5f, -15, -20, -23.5f, -26, -30, -33.5f, -34};
inline constexpr std::array<float, 7> CutD = {10, 25, 50, 100, 150, 300, 420};  // Metres.
inline constexpr std::array<float, 7> CutHz = {22000, 16000, 10000, 6000, 4200, 2200, 1600};
inline constexpr float NearTo = 12.0f;    // Metres within which only the near report is heard.
inline constexpr float FarFrom = 140.0f;  // Metres beyond which only the distant one is.
inline constexpr float EdgeFade = 0.08f;  // The last share of a range fades to silence.

// Linear in ln(d) between the table's points, extended past the last one, held before the first.
float LogLerp(std::span<const float> xs, std::span<const float> ys, float d);
float GainDb(float d);
float Gain(float d);
// `Gain`, faded out over the last `EdgeFade` of the range and 0 from the range on.
float VoiceGain(float d, float range);
float LowPassHz(float d);
// The near report's share of an equal-power cross-fade with the distant one.
float NearShare(float d);

}  // namespace OstrelKethra::Shared::ShotFalloff
