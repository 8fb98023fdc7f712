// The noise that the effect textures are painted with; every result is in 0..1. Its hash resembles those of the ground
// cover and the vehicle paint, but gives other numbers.
#pragma once

namespace OstrelKethra::Client::FxNoise {

float Hash(int x, int y, int seed);
float Value(float x, float y, int seed);
// Four octaves of Value.
float Fbm(float x, float y, int seed);

}  // namespace OstrelKethra::Client::FxNoise
