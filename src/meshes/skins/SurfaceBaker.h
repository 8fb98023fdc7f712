// Turns a function of texture coordinates into the three textures of a lit material, and holds the noise that such
// functions share.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Math.h"
#include "platform/math/Color.h"
#include "platform/math/Scalar.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct Texel {
    Color Albedo;         // sRGB.
    float Height = 0.0f;  // Only the differences count.
    float Occlusion = 1.0f;
    float Smoothness = 0.0f;
    float Metallic = 0.0f;
};

struct SurfaceMaps {
    TexturePtr Albedo, Normal, Mask;

    // Whether any map's blocks are still being made on the worker pool.
    bool Compressing() const;
};

// The maps' pixels before they become textures, row by row.
struct SurfacePixels {
    std::vector<Color32> Albedo, Normal, Mask;
};

namespace BuildingSkins {

// It is called on several threads at once.
using TexelFunction = std::function<Texel(float u, float v)>;

// The noise is read many times for every texel of every building surface, so it is written here, where the texel
// functions that read it can have it inlined.

// `index` brought into 0..period-1, and the index after it there. The noise is mostly read within its first period,
// where no division is needed.
inline int WrapIndex(int index, int period) {
    if (static_cast<unsigned>(index) < static_cast<unsigned>(period)) return index;
    const int remainder = index % period;
    return remainder < 0 ? remainder + period : remainder;
}
inline int NextIndex(int index, int period) {
    return index + 1 == period ? 0 : index + 1;
}

// In 0..1.
inline float Hash(int x, int y) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return static_cast<float>((hash & 0xFFFFFFu) ^ (hash >> 16)) / 16777215.0f;
}

// Value noise in 0..1, which repeats after the given numbers of cells.
inline float Noise(float x, float y, int periodX, int periodY) {
    const float cellX = std::floor(x), cellY = std::floor(y);
    const int left = WrapIndex(ToInt(cellX), periodX), right = NextIndex(left, periodX);
    const int low = WrapIndex(ToInt(cellY), periodY), high = NextIndex(low, periodY);
    const float across = SmoothStep(x - cellX);
    const float bottom = Lerp(Hash(left, low), Hash(right, low), across);
    const float top = Lerp(Hash(left, high), Hash(right, high), across);
    return Lerp(bottom, top, SmoothStep(y - cellY));
}

// The side that a surface of `fullSide` texels is baked at: half of it on a phone, and no larger than the scene draws
// it, since where the quality settings leave out the largest levels, baking those would only halve them again. While
// BakeSmallerFirst holds, a level smaller and at most a quarter of the full side, to be baked again at SharpSide
// later.
int BakedSide(int fullSide);
// The side without BakeSmallerFirst.
int SharpSide(int fullSide);
// The side with it.
int FirstSide(int fullSide);
// Whether surfaces begun from now on are baked smaller than the scene draws them: a quarter of the work or less, for a
// world that is to be shown soon. Read on the main thread only.
void BakeSmallerFirst(bool smaller);

// Repeating textures of `size` texels a side, drawn at that size. `bump` scales the height's differences into the
// normals.
SurfacePixels BakePixels(int size, const TexelFunction& texelAt, float bump);
SurfaceMaps Bake(int size, const TexelFunction& texelAt, float bump);

// A copy of `source`, or without one a new lit material, that wears the maps.
MaterialPtr Mat(const MaterialPtr& source, std::string name, const SurfaceMaps& maps, Color tint, float smoothness,
                float metallic);
// Puts the maps on a material that Mat made, in place of those that it wore, and sends them to the driver, waiting
// for any whose blocks are still being made.
void Wear(Material& material, const SurfaceMaps& maps);

}  // namespace BuildingSkins
}  // namespace OstrelKethra::Client
