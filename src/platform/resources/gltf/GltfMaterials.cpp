/*
 * Makes engine materials from glTF ones and caches them by index, so primitives that share a
 * material share the object. `Get` picks the transparent or the lit shader; the lit path also
 * converts textures, which are cached by index and format. The mask is the exception: it has one
 * material's roughness worked into its pixels, so it is built for each lit material that has one.
 */
#include "platform/resources/gltf/GltfMaterials.h"

#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace OstrelKethra::Platform {
namespace {

Color LinearColor(std::span<const double> numbers, Color fallback) {
    const Vector4 channels = GltfVector(numbers, fallback.Rgba());
    return {channels.X, channels.Y, channels.Z, channels.W};
}

Color BaseColorOf(const tinygltf::Material& source) {
    // The factor in the file is linear and is gamma-encoded here, while `MakeLit` passes the
    // emissive factor on as linear.
    return LinearColor(source.pbrMetallicRoughness.baseColorFactor, Color::White).Gamma();
}

MaterialPtr MakeTransparent(const tinygltf::Material& source) {
    MaterialPtr material = Material::Create("OstrelTransparent");
    material->SetColor("_Color", BaseColorOf(source));
    return material;
}

}  // namespace

MaterialPtr GltfMaterials::Get(int index) {
    // This refers to the cache entry itself, so assigning to `material` below also stores it.
    // References into a `std::map` stay valid when entries are added.
    MaterialPtr& material = _materials[index];
    if (material) return material;
    if (index < 0) return material = Material::Create("OstrelLit");
    const tinygltf::Material& source = GltfAt(_model.materials, index);
    // The transparent shader has no picture; a textured material keeps its look better as a cut-out.
    const bool glassy = source.alphaMode == "BLEND" && source.pbrMetallicRoughness.baseColorTexture.index < 0;
    material = glassy ? MakeTransparent(source) : MakeLit(source);
    material->Name = source.name;
    if (source.doubleSided) material->SetFloat("_Cull", static_cast<float>(CullMode::Off));
    return material;
}

MaterialPtr GltfMaterials::MakeLit(const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    const TexturePtr mask = MaskOf(source);
    MaterialPtr material = Material::Create("OstrelLit");
    material->SetColor("_BaseColor", BaseColorOf(source));
    material->SetTexture("_BaseMap", TextureOf(surface.baseColorTexture.index, TextureFormat::Srgb8));
    material->SetFloat("_VertexColor", 1.0f);
    material->SetTexture("_BumpMap", TextureOf(source.normalTexture.index, TextureFormat::Linear8));
    material->SetFloat("_BumpScale", static_cast<float>(source.normalTexture.scale));
    material->SetTexture("_MaskMap", mask);
    material->SetFloat("_Metallic", static_cast<float>(surface.metallicFactor));
    // The mask's alpha already includes the roughness factor, so the factor must not be applied
    // again. Without a mask, a roughness of 0.25 gives a smoothness of 0.75.
    material->SetFloat("_Smoothness", mask ? 1.0f : 1.0f - static_cast<float>(surface.roughnessFactor));
    // Emissive textures are not read, and the factor alone would make the whole surface glow, so
    // it is set only when there is no such texture.
    if (source.emissiveTexture.index < 0)
        material->SetColor("_EmissionColor", LinearColor(source.emissiveFactor, Color::Black));
    // Both MASK and textured BLEND materials come here; untextured BLEND ones went to
    // `MakeTransparent`.
    if (source.alphaMode != "OPAQUE") {
        material->SetFloat("_AlphaClip", 1.0f);
        material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        material->SetQueue(RenderQueue::AlphaTest);
    }
    return material;
}

Image GltfMaterials::ImageOf(int texture) const {
    return Image::Decode(GltfAt(_model.images, GltfAt(_model.textures, texture).source).image);
}

TexturePtr GltfMaterials::TextureOf(int texture, TextureFormat format) {
    if (texture < 0) return nullptr;
    // The format is part of the key because one picture may serve both as sRGB colour and as
    // linear data.
    TexturePtr& made = _textures[{texture, format}];
    if (!made) made = ImageOf(texture).ToTexture(GltfAt(_model.textures, texture).name, format);
    return made;
}

TexturePtr GltfMaterials::MaskOf(const tinygltf::Material& source) const {
    // The file packs occlusion, roughness and metal into R, G and B; ours are metal in R, occlusion in G, smoothness in
    // A.
    const int texture = source.pbrMetallicRoughness.metallicRoughnessTexture.index;
    if (texture < 0) return nullptr;
    // Occlusion is used only when it shares this texture; otherwise the mask says unoccluded.
    const bool hasOcclusion = source.occlusionTexture.index == texture;
    const auto roughness = static_cast<float>(source.pbrMetallicRoughness.roughnessFactor);
    Image image = ImageOf(texture);
    for (Color32& pixel : image.Pixels) {
        const Color packed = pixel;
        // With a G of 0.5 and a roughness factor of 0.8, the smoothness is 1 - 0.4 = 0.6. The
        // metallic factor is left out here, since `MakeLit` sets it on the material.
        pixel = Color(packed.B, hasOcclusion ? packed.R : 1.0f, 0.0f, 1.0f - packed.G * roughness);
    }
    return image.ToTexture(source.name + " mask", TextureFormat::Linear8);
}

}  // namespace OstrelKethra::Platform
