// The materials of the terrain, the grass, the water and the sky, with the pictures that their shaders read.
#include <array>

#include "base/Tasks.h"
#include "content/world/ArtSections.h"
#include "content/world/landscape/GroundLayers.h"
#include "content/world/paint/Dice.h"
#include "content/world/paint/Tiling.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

using namespace Tiling;

// Where the grass clump's mesh looks for its eight blades.
constexpr float BladeColumns[] = {0.063f, 0.166f, 0.264f, 0.356f, 0.464f, 0.557f, 0.654f, 0.757f};
constexpr int FlowerColumn = 2, SeedColumn = 5;

// Four unrelated noises, by which the landscape varies over many metres.
TexturePtr Variation(const PaintSide& side) {
    const auto field = [](Vector2 uv, int cells, int seed) { return 2 * Fbm(uv, cells, 4, seed) - 0.5f; };
    return PaintTexture(
        "Landscape variation", side.Side, TextureFormat::Linear8,
        [&](Vector2 uv) { return Color(field(uv, 5, 1), field(uv, 9, 2), field(uv, 14, 3), field(uv, 20, 4)); },
        TextureWrap::Repeat, TextureCompression::None, side.SceneSized());
}

// Red is brightness, green marks petals and blue marks straw.
TexturePtr GrassBlades(const PaintSide& side) {
    constexpr int Joints = 6;
    constexpr Color Petal{1, 1, 0}, Straw{0.8f, 0, 1};
    Easel easel(side.Side, TextureWrap::Clamp, {0.55f, 0, 0, 0});
    Dice dice(5);
    for (int column = 0; column < std::ssize(BladeColumns); ++column) {
        const float middle = BladeColumns[column];
        for (const float side : {-1.0f, 1.0f, 0.0f}) {
            const float height = side == 0 ? 0.88f : dice.Between(0.5f, 0.85f), brightness = dice.Between(0.42f, 0.72f);
            const Color paint{brightness, 0, dice.Chance(0.12f) ? 0.7f : 0.0f};
            const auto at = [&](float along) {
                return Vector2(middle + side * (0.022f + 0.016f * Square(along)), 0.04f + height * along);
            };
            const auto radius = [](float along) { return 0.0135f * (1 - Square(along)) + 0.001f; };
            for (int joint = 0; joint < Joints; ++joint) {
                const float from = static_cast<float>(joint) / Joints, to = from + 1.0f / Joints;
                easel.Stroke(at(from), at(to), radius(from), radius(to), paint, paint);
            }
        }
        if (column == SeedColumn) easel.Leaf({middle, 0.7f}, {middle, 0.92f}, 0.014f, Straw);
        if (column == FlowerColumn) easel.Stroke({middle, 0.84f}, {middle, 0.87f}, 0.036f, 0.04f, Petal, Petal);
    }
    return easel.ToTexture("Grass blades", TextureFormat::Linear8, side.SceneSized());
}

// Red and green are the slope, and blue is a lace of foam.
TexturePtr Waves(const PaintSide& side) {
    const float steepness = side.PerFullPixel(16);
    Easel heights(side.Side);
    heights.Fill([](Vector2 uv) { return Color::Shade(Fbm(Warp(uv, 5, 0.05f, 11), {5, 9}, 4, 13)); });
    return PaintTexture(
        "Waves", side.Side, TextureFormat::Linear8,
        [&](Vector2 uv) {
            const Vector2 slope = heights.Slope(uv, 0) * steepness;
            const float lace = SmoothRamp(0.5f, 0, Cells(Warp(uv, 20, 0.02f, 14), 14, 16).Border);
            return Color(0.5f + slope.X, 0.5f + slope.Y, 0.25f * lace + 0.75f * Fbm(uv, 12, 5, 17));
        },
        TextureWrap::Repeat, TextureCompression::None, side.SceneSized());
}

// Red is the density of heaped cloud, and green that of high streaks.
TexturePtr Clouds(const PaintSide& side) {
    return PaintTexture(
        "Clouds", side.Side, TextureFormat::Linear8,
        [](Vector2 uv) {
            const float heaps = 0.6f * Fbm(uv, 6, 2, 21) + 0.4f * Fbm(Warp(uv, 30, 0.006f, 22), 18, 4, 24);
            return Color(2 * heaps - 0.5f, 2 * Fbm(Warp(uv, 4, 0.06f, 25), {3, 12}, 4, 27) - 0.5f, 0);
        },
        TextureWrap::Repeat, TextureCompression::None, side.SceneSized());
}

// Whether a picture may be painted at the side that the scene draws it: only where it holds nothing finer than a pixel
// of that side. The sand's and the bedrock's grit, the finest noise of the variation and of the waves, and the turf's
// and the forest floor's litter of strokes thinner than a pixel would shimmer or stand out painted there, where
// halving the full picture averages them.
enum class Grain : bool { Coarse, Fine };

// A picture of the landscape's shaders, and the materials of the library that read it.
struct Picture {
    const char* Property;
    TexturePtr (*Paint)(const PaintSide& side);
    int FullSide;
    Grain Detail;
    std::array<MaterialPtr ArtLibrary::*, 2> Users;  // The second may be null.
};

constexpr int GroundSide = GroundLayers::FullSide;

constexpr Picture Pictures[] = {
    {"_TurfMap", GroundLayers::Turf, GroundSide, Grain::Fine, {&ArtLibrary::Terrain}},
    {"_ForestMap", GroundLayers::ForestFloor, GroundSide, Grain::Fine, {&ArtLibrary::Terrain}},
    {"_SandMap", GroundLayers::Sand, GroundSide, Grain::Fine, {&ArtLibrary::Terrain}},
    {"_RockMap", GroundLayers::Bedrock, GroundSide, Grain::Fine, {&ArtLibrary::Terrain}},
    {"_DirtMap", GroundLayers::Dirt, GroundSide, Grain::Coarse, {&ArtLibrary::Terrain}},
    {"_VariationMap", Variation, 256, Grain::Fine, {&ArtLibrary::Terrain, &ArtLibrary::Grass}},
    {"_BladeMap", GrassBlades, 256, Grain::Coarse, {&ArtLibrary::Grass}},
    {"_WaveMap", Waves, 256, Grain::Fine, {&ArtLibrary::Water}},
    {"_CloudMap", Clouds, 512, Grain::Coarse, {&ArtLibrary::Sky, &ArtLibrary::Water}},
};

PaintSide SideOf(const Picture& picture, int levelsSkipped) {
    return {picture.FullSide, picture.Detail == Grain::Fine ? 0 : levelsSkipped};
}

TexturePtr PaintPicture(const Picture& picture, int levelsSkipped) {
    return picture.Paint(SideOf(picture, levelsSkipped));
}

MaterialPtr Named(std::string name, std::string_view shader) {
    MaterialPtr material = Material::Create(shader);
    material->Name = std::move(name);
    return material;
}

}  // namespace

Task<LandscapePictures> PaintLandscape(int levelsSkipped) {
    return RunTask([levelsSkipped] {
        LandscapePictures painted(std::size(Pictures));
        ParallelFor(std::ssize(Pictures),
                    [&](int index) { painted[index] = PaintPicture(Pictures[index], levelsSkipped); });
        return painted;
    });
}

Task<LandscapePictures> RepaintLandscape(int paintedSkipping, int levelsSkipped) {
    return RunTask([paintedSkipping, levelsSkipped] {
        LandscapePictures painted(std::size(Pictures));
        for (std::size_t index = 0; index < std::size(Pictures); ++index) {
            const Picture& picture = Pictures[index];
            if (SideOf(picture, levelsSkipped).Side == SideOf(picture, paintedSkipping).Side) continue;
            painted[index] = PaintPicture(picture, levelsSkipped);
            painted[index]->FinishCompressing();
        }
        return painted;
    });
}

void AddLandscape(ArtLibrary& art, const LandscapePictures& painted) {
    art.Terrain = Named("Terrain", "OstrelTerrain");
    art.Grass = Named("Grass", "OstrelGrass");
    art.Water = Named("Water", "OstrelWater");
    art.Sky = Named("Sky", "OstrelSky");
    for (std::size_t index = 0; index < std::size(Pictures); ++index) {
        for (MaterialPtr ArtLibrary::*user : Pictures[index].Users)
            if (user) (art.*user)->SetTexture(Pictures[index].Property, painted[index]);
    }
}

}  // namespace OstrelKethra::Client::WorldArt
