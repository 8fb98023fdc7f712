// The colour and normal maps of a tiling surface, and lit materials made of them.
#pragma once

#include <string>

#include "content/world/paint/Easel.h"
#include "platform/render/Material.h"

namespace OstrelKethra::Client::WorldArt {

struct SurfaceMaps {
    TexturePtr Albedo;
    TexturePtr Normal;
    float Metres = 1;  // Of one repeat.
};

struct SurfaceRecipe {
    std::string Name;
    int Size;  // A power of two.
    float Metres;
    float Relief;                // Metres between a height of 0 and one of 1.
    Color (*Texel)(Vector2 uv);  // The colour, with the height as its alpha.
};

// At the side that the scene draws the recipe's size at, where `levelsSkipped` are left out there: a weak device's
// scene never sends the largest levels, so they are not painted either.
SurfaceMaps Bake(const SurfaceRecipe& recipe, int levelsSkipped);

struct Finish {
    Color Tint = Color::White;
    float Smoothness = 0.15f;
    float Metallic = 0;
    bool VertexColors = false;
};

// For meshes whose texture coordinates are in metres. Empty maps give a plain colour.
MaterialPtr LitMaterial(std::string name, const SurfaceMaps& maps, const Finish& finish = {});
// `light` is linear.
MaterialPtr GlowMaterial(std::string name, Color tint, Color light);
// Seen from both sides, and only where the picture is opaque.
MaterialPtr CutOutMaterial(std::string name, TexturePtr picture, const Finish& finish);

}  // namespace OstrelKethra::Client::WorldArt
