// Unseeded randomness for looks and sounds. Nothing that client and server must agree on may use it.
// Each thread has a stream of its own.
#pragma once

#include <cstdint>

#include "platform/math/Quaternion.h"

namespace OstrelKethra::Platform::Rand {

// In 0..1, both ends included.
float Value();
// Both ends included.
float Range(float min, float max);
// In -1..1.
float Signed();
// From `min` up to but not including `maxExclusive`; `min` when the range is empty.
int Int(int min, int maxExclusive);
bool Chance(float probability);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

// Makes this thread's stream repeatable, for tests.
void Seed(std::uint64_t seed);

}  // namespace OstrelKethra::Platform::Rand
