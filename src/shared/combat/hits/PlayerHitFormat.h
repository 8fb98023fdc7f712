// The stored form of the player hit-capsule table, shared by its generator and its reader: raw deflate around records
// of little-endian 16-bit values.
//
//   header   look, base, hold, bin, capsule count, anchor x y z
//   capsule  part, A x y z, B x y z, U x y z, R, K
//
// A header whose base is `HeightRecord` gives a look's height in place of the anchor's x and has no capsules.
#pragma once

#include <array>
#include <cstddef>

namespace OstrelKethra::Shared::PlayerHits {

// The pitches at which the upper body is stored, degrees.
inline constexpr std::array PitchBins{-70.0f, -35.0f, 0.0f, 35.0f, 70.0f};
inline constexpr int LevelBin = 2;
inline constexpr int GaitPhases = 8;

namespace Format {

inline constexpr std::size_t HeaderBytes = 16;
inline constexpr int HeightRecord = 255;

// A bin of 0 or more is a pitch bin of the upper body. Phases count down from their first bin.
inline constexpr int LowerBin = -1;
inline constexpr int FirstLowerPhaseBin = -2;
inline constexpr int FirstUpperPhaseBin = -100;

// Stored steps per unit.
inline constexpr float PointSteps = 1000.0f;
inline constexpr float AxisSteps = 10000.0f;
inline constexpr float RadiusSteps = 10000.0f;
inline constexpr float StretchSteps = 1000.0f;

}  // namespace Format
}  // namespace OstrelKethra::Shared::PlayerHits
