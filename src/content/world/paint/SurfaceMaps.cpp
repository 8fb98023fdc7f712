/*
 * Paints the two textures of a tiling surface from one texel function, and wraps such textures in
 * lit materials. The albedo pass also stores each texel's height, and the normal pass then takes
 * its slopes from those heights, so the two must run in that order. LitMaterial sets the common
 * properties; the glowing and cut-out kinds call it first and then add their own.
 */
#include "content/world/paint/SurfaceMaps.h"

namespace OstrelKethra::Client::WorldArt {

SurfaceMaps Bake(const SurfaceRecipe& recipe, int levelsSkipped) {
    const int size = Texture::SceneSide(recipe.Size, levelsSkipped);
    std::vector<float> heights(size * size);
    const auto height = [&](Vector2 uv, int across = 0, int up = 0) -> float& {
        // The mask wraps neighbours round the edges, so that the slopes tile too: at size 256,
        // column -1 becomes 255 and column 256 becomes 0. This works only while size is a power of
        // two.
        return heights[((ToInt(uv.Y * size) + up) & (size - 1)) * size + ((ToInt(uv.X * size) + across) & (size - 1))];
    };
    SurfaceMaps maps{.Metres = recipe.Metres};
    const auto albedo = [&](Vector2 uv) {
        const Color texel = recipe.Texel(uv);
        height(uv) = texel.A * recipe.Relief;
        return texel.WithAlpha(1);
    };
    const auto normal = [&](Vector2 uv) {
        // The heights compared lie two texels apart, so z is the width of two texels in metres.
        // With Metres 2 and size 512 that is 0.0078, and a rise of 0.0078 m leans the normal by 45
        // degrees.
        const Vector3 slope{height(uv, -1, 0) - height(uv, 1, 0), height(uv, 0, -1) - height(uv, 0, 1),
                            2 * recipe.Metres / size};
        const Vector3 packed = (slope.Normalized() + Vector3::One) / 2;
        return Color(packed.X, packed.Y, packed.Z);
    };
    // Kept in colour blocks, as the building surfaces are: an eighth and a quarter of the bytes.
    maps.Albedo = PaintTexture(recipe.Name, size, TextureFormat::Srgb8, albedo, TextureWrap::Repeat,
                               TextureCompression::Opaque, true);
    maps.Normal = PaintTexture(recipe.Name + " normal", size, TextureFormat::Linear8, normal, TextureWrap::Repeat,
                               TextureCompression::NormalMap, true);
    return maps;
}

MaterialPtr LitMaterial(std::string name, const SurfaceMaps& maps, const Finish& finish) {
    MaterialPtr material = Material::Create("OstrelLit");
    material->Name = std::move(name);
    material->SetTexture("_BaseMap", maps.Albedo);
    material->SetTexture("_BumpMap", maps.Normal);
    // Turns metres into repeats: Metres 2 gives a scale of 0.5, one repeat in 2 m.
    material->SetTextureScale("_BaseMap", Vector2::One / maps.Metres);
    material->SetColor("_BaseColor", finish.Tint);
    material->SetFloat("_Smoothness", finish.Smoothness);
    material->SetFloat("_Metallic", finish.Metallic);
    material->SetFloat("_VertexColor", finish.VertexColors ? 1 : 0);
    return material;
}

MaterialPtr GlowMaterial(std::string name, Color tint, Color light) {
    MaterialPtr material = LitMaterial(std::move(name), {}, {.Tint = tint});
    material->SetColor("_EmissionColor", light);
    return material;
}

MaterialPtr CutOutMaterial(std::string name, TexturePtr picture, const Finish& finish) {
    MaterialPtr material = LitMaterial(std::move(name), {.Albedo = std::move(picture)}, finish);
    material->SetFloat("_AlphaClip", 1);
    material->SetFloat("_Cull", 0);
    return material;
}

}  // namespace OstrelKethra::Client::WorldArt
