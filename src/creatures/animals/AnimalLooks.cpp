/*
 * Makes the materials for one view's animal bodies, all cloned from a single lit material. The
 * constructor makes the plain one first, then one fur for each kind in enum order, so that a
 * kind's number is its index in the array.
 */
#include "creatures/animals/AnimalLooks.h"

#include <fmt/format.h>

#include "creatures/animals/models/AnimalMeshes.h"
#include "platform/render/Material.h"

namespace OstrelKethra::Client {
namespace {

MaterialPtr VertexPainted(const Material& lit, std::string name, const AnimalMeshes::Fur& textures, float smoothness) {
    MaterialPtr material = lit.Clone(std::move(name));
    material->SetTexture("_BaseMap", textures.Albedo);
    material->SetTexture("_BumpMap", textures.Normal);
    // Clears whatever mask map the clone brought along, so that the smoothness and metallic values
    // below apply alone.
    material->SetTexture("_MaskMap", nullptr);
    material->SetColor("_BaseColor", Color::White);
    material->SetFloat("_VertexColor", 1.0f);
    material->SetFloat("_Smoothness", smoothness);
    material->SetFloat("_Metallic", 0.0f);
    return material;
}

MaterialPtr FurMaterial(const Material& lit, AnimalKind kind) {
    const bool bristly = kind == AnimalKind::Boar;
    MaterialPtr fur =
        VertexPainted(lit, fmt::format("Fur {}", NameOf(kind)), AnimalMeshes::FurTextures(), bristly ? 0.03f : 0.05f);
    fur->SetFloat("_BumpScale", bristly ? 1.25f : 1.0f);
    fur->SetTextureScale("_BaseMap", {kind == AnimalKind::Bear ? 5.0f : 4.0f, 1.0f});
    return fur;
}

}  // namespace

// Members are initialised in the order of their declaration, so Lit is set before Plain clones it.
// The parameter has been moved from by then.
AnimalLooks::AnimalLooks(MaterialPtr lit, bool shadows)
    : Lit(std::move(lit)), Shadows(shadows), Plain(VertexPainted(*Lit, "Animal plain", {}, 0.55f)) {
    for (std::size_t kind = 0; kind < Fur.size(); ++kind) Fur[kind] = FurMaterial(*Lit, static_cast<AnimalKind>(kind));
}

}  // namespace OstrelKethra::Client
