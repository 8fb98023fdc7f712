// Turns a function of texture coordinates into the three textures of a lit material, and holds the noise that such
// functions share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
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

// In 0..1.
float Hash(int x, int y);
// Value noise in 0..1, which repeats after the given numbers of cells.
float Noise(float x, float y, int periodX, int periodY);

// Repeating textures of `size` texels a side. `bump` scales the height's differences into the normals.
SurfacePixels BakePixels(int size, const TexelFunction& texelAt, float bump);
SurfaceMaps Bake(int size, const TexelFunction& texelAt, float bump);

// A copy of `source`, or without one a new lit material, that wears the maps.
MaterialPtr Mat(const MaterialPtr& source, std::string name, const SurfaceMaps& maps, Color tint, float smoothness,
                float metallic);

}  // namespace BuildingSkins
}  // namespace OstrelKethra::Client
