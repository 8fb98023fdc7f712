/*
 * Adjusts materials in place, swaps them on renderers and builds new ones from loaded textures.
 * The SetIfPresent overloads test for the property first, so the same call can serve shaders with
 * different properties. MaterialFromTextureSet works on a clone, so `lit` stays unchanged for
 * whatever else uses it.
 */
#include "meshes/props/PropMaterials.h"

#include <utility>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {

void SetIfPresent(Material& material, PropertyId property, float value) {
    if (material.HasProperty(property)) material.SetFloat(property, value);
}

void SetIfPresent(Material& material, PropertyId property, Color value) {
    if (material.HasProperty(property)) material.SetColor(property, value);
}

void SetIfPresent(Material& material, PropertyId property, TexturePtr value) {
    if (material.HasProperty(property)) material.SetTexture(property, std::move(value));
}

// Changes `material` itself, so a shared one must be cloned first.
void WithoutLandscapeLooks(Material& material) {
    SetIfPresent(material, "_Veins", 0.0f);
    material.DisableKeyword("_VEINS");
    material.DisableKeyword("_WIND");
}

void ReplaceMaterials(Renderer& renderer, const std::function<MaterialPtr(const MaterialPtr&)>& replace) {
    // The result goes back into the slot it came from, so returning the argument leaves that slot
    // as it was.
    for (int slot = 0; slot < std::ssize(renderer.Materials()); ++slot)
        renderer.SetMaterial(replace(renderer.GetMaterial(slot)), slot);
}

MaterialPtr MaterialFromTextureSet(const Material& lit, std::string name, const std::string& baseName,
                                   TextureSetLook look) {
    const TexturePtr albedo = Resources::Load<Texture>(baseName + "_albedo");
    if (!albedo) return nullptr;
    const TexturePtr normal = Resources::Load<Texture>(baseName + "_normal");
    const TexturePtr mask = Resources::Load<Texture>(baseName + "_mask");

    MaterialPtr material = lit.Clone(std::move(name));
    material->SetColor("_BaseColor", Color::White);
    material->SetTexture("_BaseMap", albedo);
    // With a mask both scalars are 1 and the look's two values are ignored.
    material->SetFloat("_Metallic", mask ? 1 : look.Metallic);
    material->SetFloat("_Smoothness", mask ? 1 : look.Smoothness);
    SetIfPresent(*material, "_VertexColor", look.VertexColor);
    // White also replaces a mask that the clone took over from `lit`.
    SetIfPresent(*material, "_MaskMap", mask ? mask : Texture::White());
    if (normal && material->HasProperty("_BumpMap")) {
        material->SetTexture("_BumpMap", normal);
        material->SetFloat("_BumpScale", 1);
    }
    return material;
}

}  // namespace OstrelKethra::Client
