#include "content/world/paint/SurfaceMaps.h"

namespace OstrelKethra::Client::WorldArt {

SurfaceMaps Bake(const SurfaceRecipe& recipe) {
    constexpr int HeightChannel = 3;
    const float steepness = recipe.Relief * recipe.Size / recipe.Metres;
    Easel surface(recipe.Size), derived(recipe.Size);
    surface.Fill(recipe.Texel);

    SurfaceMaps maps{.Metres = recipe.Metres};
    maps.Albedo = derived.Fill([&](Vector2 uv) { return surface.At(uv).WithAlpha(1); }).ToTexture(recipe.Name);
    derived.Fill([&](Vector2 uv) {
        const Vector3 packed =
            (Vector3(surface.Slope(uv, HeightChannel) * -steepness, 1).Normalized() + Vector3::One) / 2;
        return Color(packed.X, packed.Y, packed.Z);
    });
    maps.Normal = derived.ToTexture(recipe.Name + " normal", TextureFormat::Linear8);
    return maps;
}

MaterialPtr LitMaterial(std::string name, const SurfaceMaps& maps, const Finish& finish) {
    MaterialPtr material = Material::Create("OstrelLit");
    material->Name = std::move(name);
    material->SetTexture("_BaseMap", maps.Albedo);
    material->SetTexture("_BumpMap", maps.Normal);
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
