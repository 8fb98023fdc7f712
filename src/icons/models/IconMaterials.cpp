/*
 * Makes one material for each icon surface on first request and keeps it. Get calls Make for an
 * empty slot; Make starts from MakeSurface, which clones an art library material or builds a plain
 * one, and then sets what both kinds need. Fill and TemplateMaterial fall back on the satin one
 * from Get.
 */
#include "icons/models/IconMaterials.h"

#include <fmt/format.h>
#include <array>

#include "meshes/art/ArtLibrary.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace OstrelKethra::Client::IconModels {
namespace {

constexpr Color GlowEmission{1.6f, 0.55f, 0.12f};

// A copy of the art library's material where that exists, else a plain one with these values.
struct Surface {
    float Metallic;
    float Smoothness;
    MaterialPtr ArtLibrary::*Art = nullptr;
};

// Indexed by the value of IconMat, so the rows must keep that enum's order. The two numbers count
// only where no art material is used.
constexpr std::array<Surface, IconMatCount> Surfaces{{
    {0, 0.22f},                      // Matte
    {0, 0.48f},                      // Satin
    {0, 0.8f},                       // Gloss
    {1, 0.58f},                      // Metal
    {1, 0.86f},                      // Chrome
    {0, 0.5f},                       // Glow
    {0, 0.2f, &ArtLibrary::Planks},  // Bark
    {0, 0.3f, &ArtLibrary::Planks},  // Planks
    {0, 0.25f, &ArtLibrary::Stone},  // Stone
    {0, 0.2f, &ArtLibrary::Cloth},   // Cloth
    {0, 0.2f, &ArtLibrary::Canvas},  // Canvas
    {1, 0.5f, &ArtLibrary::Iron},    // Iron
    {0, 0.35f, &ArtLibrary::Leaf},   // Leaf
    {0, 0.3f, &ArtLibrary::Stone},   // OreVein
    {0, 0.3f, &ArtLibrary::Stone},   // SulfurVein
}};

MaterialPtr MakeSurface(const Surface& surface) {
    if (const ArtLibrary* art = ArtLibrary::Instance(); art && surface.Art && art->*surface.Art) {
        // Cloned so that the changes here and in Make do not reach the material that the art
        // library holds.
        MaterialPtr copy = (art->*surface.Art)->Clone();
        copy->DisableKeyword("_WIND");
        copy->SetFloat("_WindStrength", 0);
        return copy;
    }
    MaterialPtr plain = Material::Create("OstrelLit");
    plain->SetFloat("_Metallic", surface.Metallic);
    plain->SetFloat("_Smoothness", surface.Smoothness);
    return plain;
}

MaterialPtr Make(IconMat mat) {
    MaterialPtr material = MakeSurface(Surfaces[static_cast<int>(mat)]);
    material->Name = fmt::format("Icon {}", NameOf(mat));
    material->SetColor("_BaseColor", Color::White);
    material->SetFloat("_VertexColor", 1);
    if (mat == IconMat::Glow) {
        material->SetColor("_EmissionColor", GlowEmission);
        material->EnableKeyword("_EMISSION");
    }
    if (mat == IconMat::Leaf) SetIfPresent(*material, "_Cull", 0.0f);
    return material;
}

}  // namespace

// The choice between art and plain is made once: a slot filled before the art library exists keeps
// its plain material.
const MaterialPtr& Get(IconMat mat) {
    static std::array<MaterialPtr, IconMatCount> materials;
    MaterialPtr& material = materials.at(static_cast<int>(mat));
    if (!material) material = Make(mat);
    return material;
}

MaterialPtr TemplateMaterial() {
    const ArtLibrary* art = ArtLibrary::Instance();
    return art && art->VertexLit ? art->VertexLit : Get(IconMat::Satin);
}

// Needs at least one material, since the last is read to fill up. Nulls are replaced before that,
// so for three submeshes a metal and a null become metal, satin, satin. A list longer than the
// submeshes is cut.
std::vector<MaterialPtr> Fill(const Mesh& mesh, std::vector<MaterialPtr> materials) {
    for (MaterialPtr& material : materials) {
        if (!material) material = Get(IconMat::Satin);
    }
    materials.resize(mesh.SubMeshCount(), MaterialPtr(materials.back()));
    return materials;
}

}  // namespace OstrelKethra::Client::IconModels
