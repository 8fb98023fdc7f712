/*
 * Samples a texel function over one square repeat and turns the result into albedo, normal and
 * mask textures for a lit material. BakePixels fills albedo, mask and a separate height field row
 * by row in parallel, and derives the normals from the heights afterwards. Bake moves those pixels
 * into textures, Mat builds a material around the maps, and Wear can later swap in another set on
 * the same material. The side functions choose the size to bake at, and BakedSide depends on a
 * shared flag that BakeSmallerFirst sets, so the flag has to be set before the side is asked for.
 */
#include "meshes/skins/SurfaceBaker.h"

#include <utility>

#include "base/Math.h"
#include "base/Tasks.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {

// A map that is null counts as finished, so a SurfaceMaps that holds no textures yet reports
// false.
bool SurfaceMaps::Compressing() const {
    for (const TexturePtr& map : {Albedo, Normal, Mask}) {
        if (map && map->Compressing()) return true;
    }
    return false;
}

}  // namespace OstrelKethra::Client

namespace OstrelKethra::Client::BuildingSkins {
namespace {

constexpr int Anisotropy = 4;

// Clamping first keeps the cast within a byte. A level of 0.999 is 254.7 steps, which becomes 255
// here but 254 in TruncatedByte.
std::uint8_t RoundedByte(float level) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(level) * 255.0f));
}

std::uint8_t TruncatedByte(float level) {
    return static_cast<std::uint8_t>(ToInt(Clamp01(level) * 255.0f));
}

Color32 PackAlbedo(Color color) {
    return {RoundedByte(color.R), RoundedByte(color.G), RoundedByte(color.B), RoundedByte(color.A)};
}

// Red holds metallic, green occlusion and alpha smoothness, while blue stays 0. Since alpha
// carries data, Bake compresses this map with a format that keeps it.
Color32 PackMask(const Texel& texel) {
    return {TruncatedByte(texel.Metallic), TruncatedByte(texel.Occlusion), 0, TruncatedByte(texel.Smoothness)};
}

// Moves each component from -1..1 to 0..1 before packing. The flat normal (0, 0, 1) becomes (0.5,
// 0.5, 1) and is stored as 127, 127, 255.
Color32 PackNormal(Vector3 normal) {
    const Vector3 level = normal * 0.5f + Vector3::Uniform(0.5f);
    return {TruncatedByte(level.X), TruncatedByte(level.Y), TruncatedByte(level.Z)};
}

// Takes the slope at each texel from its two neighbours on either axis. The neighbours wrap around
// the edges, so the normals repeat without a seam just as the heights do.
std::vector<Color32> NormalsOf(const std::vector<float>& heights, int size, float bump) {
    std::vector<Color32> normals(heights.size());
    ParallelFor(size, [&](int y) {
        const float* row = &heights[y * size];
        const float* below = &heights[WrapIndex(y - 1, size) * size];
        const float* above = &heights[NextIndex(y, size) * size];
        for (int x = 0; x < size; ++x) {
            // With 0.6 on the right, 0.4 on the left and a bump of 2, the slope is 0.2 and x is
            // -0.4 before normalizing: the normal leans away from the rising side. On level ground
            // it is (0, 0, 1).
            const float slopeX = row[NextIndex(x, size)] - row[WrapIndex(x - 1, size)];
            const float slopeY = above[x] - below[x];
            normals[y * size + x] = PackNormal(Vector3(-slopeX * bump, -slopeY * bump, 1.0f).Normalized());
        }
    });
    return normals;
}

// Takes the pixels over, so that each map is held once while its blocks are made. The maps are baked at the size that
// the scene draws them.
TexturePtr MakeTexture(std::string name, int size, TextureFormat format, TextureCompression compression,
                       std::vector<Color32>&& pixels) {
    return Texture::CreateForDrawing({.Name = std::move(name),
                                      .Width = size,
                                      .Height = size,
                                      .Format = format,
                                      .Mips = true,
                                      .Filter = TextureFilter::Trilinear,
                                      .Anisotropy = Anisotropy,
                                      .Compression = compression,
                                      .SceneSized = true},
                                     std::move(pixels));
}

}  // namespace

namespace {

bool smallerFirst = false;

// Baked smaller first, a surface is baked at a quarter of its full side at every tier, as the low tier, which leaves
// out the largest level, bakes it a level below that: the world's first frame is drawn at half the screen's side, and
// its few tenths of a second on the screen do not pay for the bake of a larger side on the way to it.
constexpr int LevelsSkippedFirst = 2;

int SideFor(int fullSide, int levelsSkipped) {
    return Texture::SceneSide(Settings::IsMobile() ? fullSide / 2 : fullSide, levelsSkipped);
}

}  // namespace

// The flag is read at each call, so calls made before and after BakeSmallerFirst can differ. Ask
// once for a surface and use that side for all its maps.
int BakedSide(int fullSide) {
    return smallerFirst ? FirstSide(fullSide) : SharpSide(fullSide);
}

int FirstSide(int fullSide) {
    // Skipping at least one level more than SharpSide keeps the first bake below the sharp one.
    // With 0 or 1 scene levels skipped this gives 2, and with 2 it gives 3.
    return SideFor(fullSide, Max(QualitySettings::Current().SceneMipsSkipped + 1, LevelsSkippedFirst));
}

int SharpSide(int fullSide) {
    return SideFor(fullSide, QualitySettings::Current().SceneMipsSkipped);
}

void BakeSmallerFirst(bool smaller) {
    smallerFirst = smaller;
}

SurfacePixels BakePixels(int size, const TexelFunction& texelAt, float bump) {
    std::vector<float> heights(size * size);
    SurfacePixels pixels{std::vector<Color32>(heights.size()), {}, std::vector<Color32>(heights.size())};
    // Samples the middle of each texel: a size of 4 gives 0.125, 0.375, 0.625 and 0.875, so the
    // spacing stays even across the seam between repeats.
    const auto centre = [size](int index) { return (static_cast<float>(index) + 0.5f) / static_cast<float>(size); };
    ParallelFor(size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            const Texel texel = texelAt(centre(x), centre(y));
            const int index = y * size + x;
            heights[index] = texel.Height;
            pixels.Albedo[index] = PackAlbedo(texel.Albedo);
            pixels.Mask[index] = PackMask(texel);
        }
    });
    // This has to wait for the whole height field, since each row reads the rows beside it and row
    // 0 reads the last one.
    pixels.Normal = NormalsOf(heights, size, bump);
    return pixels;
}

SurfaceMaps Bake(int size, const TexelFunction& texelAt, float bump) {
    SurfacePixels pixels = BakePixels(size, texelAt, bump);
    // The choice looks at the albedo pixels, so it is made before they are moved away below.
    const TextureCompression albedo = Texture::ColourCompression(pixels.Albedo);
    return {
        MakeTexture("albedo", size, TextureFormat::Srgb8, albedo, std::move(pixels.Albedo)),
        MakeTexture("normal", size, TextureFormat::Linear8, TextureCompression::NormalMap, std::move(pixels.Normal)),
        MakeTexture("mask", size, TextureFormat::Linear8, TextureCompression::WithAlpha, std::move(pixels.Mask))};
}

MaterialPtr Mat(const MaterialPtr& source, std::string name, const SurfaceMaps& maps, Color tint, float smoothness,
                float metallic) {
    MaterialPtr material = source ? source->Clone() : Material::Create("OstrelKethra/Lit");
    material->Name = std::move(name);
    material->SetTexture("_BaseMap", maps.Albedo);
    material->SetTexture("_BumpMap", maps.Normal);
    material->SetTexture("_MaskMap", maps.Mask);
    // A cloned source may bring its own tiling, which would repeat or shift the baked maps.
    material->SetTextureScale("_BaseMap", {1.0f, 1.0f});
    material->SetTextureOffset("_BaseMap", {});
    material->SetColor("_BaseColor", tint);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_BumpScale", 1.0f);
    material->SetFloat("_OcclusionStrength", 1.0f);
    SetIfPresent(*material, "_VertexColor", 0.0f);
    return material;
}

// Replaces only the textures, so the tint, smoothness and scales set by Mat stay. A null map is
// still assigned but is skipped when sending.
void Wear(Material& material, const SurfaceMaps& maps) {
    material.SetTexture("_BaseMap", maps.Albedo);
    material.SetTexture("_BumpMap", maps.Normal);
    material.SetTexture("_MaskMap", maps.Mask);
    for (const TexturePtr& map : {maps.Albedo, maps.Normal, maps.Mask}) {
        if (map) map->SendToGpuForScene();
    }
}

}  // namespace OstrelKethra::Client::BuildingSkins
