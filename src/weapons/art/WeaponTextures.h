// The small tiling textures of the weapon materials, and the noise and painters they are made with.
#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::WeaponArt {

inline constexpr int TextureSize = 128;

// All three lie in 0..1.
float Hash(int x, int y, int seed);
// Value noise that repeats every `period` cells.
float Value(float x, float y, int period, int seed);
// Octaves of it that tile across the unit square.
float Fbm(float u, float v, int basePeriod, int octaves, int seed);

using ColorField = std::function<Color32(float u, float v)>;
using HeightField = std::function<float(float u, float v)>;

TexturePtr ColorTexture(std::string name, const ColorField& color);
// For values that are no colour.
TexturePtr DataTexture(std::string name, const ColorField& value);
// Phones get x in red; elsewhere it is in alpha, and red is full.
TexturePtr NormalTexture(std::string name, const HeightField& height, float strength);

struct Textures {
    TexturePtr Noise, Wear, Grain, Rust, Mask;
    TexturePtr NoiseNormal, StippleNormal, GrainNormal;  // Null at low quality.
};

// Painted on the worker pool when begun ahead.
Textures MakeTextures(bool hq);
// Begins painting the next set's pictures on the worker pool.
void PaintTexturesAhead(bool hq);

}  // namespace OstrelKethra::Client::WeaponArt
