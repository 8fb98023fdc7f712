// View-cone tests on the ground plane. Yaws are degrees.
#pragma once

namespace OstrelKethra::Shared::Senses {

inline constexpr float RearBlindDegrees = 100.0f;
inline constexpr float RearBlindCos = -0.6427876f;  // Of the angle from straight ahead to the blind cone's edge.
inline constexpr float SpawnHiddenDistance = 80.0f;
inline constexpr float SpawnViewHalfDegrees = 70.0f;
inline constexpr float SpawnRetrySeconds = 5.0f;

// Whether the offset lies in the blind cone behind a creature facing `yaw`.
bool Behind(float yaw, float offsetX, float offsetZ);
// Whether a viewer would see something spawn at (x, z).
bool InView(float yaw, float eyeX, float eyeZ, float x, float z);

}  // namespace OstrelKethra::Shared::Senses
