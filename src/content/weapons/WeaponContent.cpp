/*
 * Registers the part models and their textures with Resources, as recipes that run when a model is
 * built. A recipe lets its generator draw all the parts in the weapon's own frame, one mesh to a
 * part name, and AddPart then makes each part of the anchor set a child node that sits at its
 * pivot. The textures and recipes have to be registered before the search for imported models,
 * which loads models by name.
 */
#include "content/weapons/WeaponContent.h"

#include "content/weapons/PartModels.h"
#include "meshes/builders/FinishMesh.h"
#include "meshes/props/TurretModel.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client {
namespace {

// One tile covers 1/7, about 0.143, of the UVs as they were drawn.
constexpr float TilesPerMetre = 7.0f;

using Generator = void (*)(const WeaponAnchors::Set&, PartModels::Parts&);

// Only its name counts: that is how a part finds its slot in the weapon table.
MaterialPtr Placeholder(int slot) {
    MaterialPtr material = Material::Create("OstrelLit");
    material->Name = WeaponArt::DiyName(slot);
    return material;
}

void AddPart(Node* root, const WeaponAnchors::Part& part, const WeaponMesh& drawn) {
    const Vector3 pivot = ToVector3(part.Pivot);
    std::vector<int> slots;
    MeshData data = drawn.ToData(slots);
    // The pivot is taken from the vertices and given to the node, so the part looks unmoved but
    // turns about its pivot. A vertex at z = 0.1 with a pivot at 0.08 is stored as 0.02.
    for (Vector3& position : data.Positions) position -= pivot;
    for (Vector2& uv : data.Uv0) uv = uv * TilesPerMetre;
    std::vector<MaterialPtr> materials;
    // Keeps the order in which ToData lists the slots, as materials are matched to submeshes by
    // position.
    for (const int slot : slots) materials.push_back(Placeholder(slot));
    MeshRenderer::Create(part.Name, root, FinishMesh(part.Name, std::move(data)), std::move(materials))
        ->GetNode()
        ->SetLocalPosition(pivot);
}

void Register(const WeaponAnchors::Set& anchors, Generator generate) {
    // The recipe holds the anchors by reference, so the set must live as long as the registration.
    Resources::RegisterModel(DiyWeapons::ResourceName(anchors), [&anchors, generate](Node* root) {
        PartModels::Parts parts;
        generate(anchors, parts);
        // Throws if the generator has not drawn a part that the set names. A part drawn under
        // another name is left out.
        for (const WeaponAnchors::Part& part : anchors.Parts) AddPart(root, part, parts.at(part.Name));
    });
}

}  // namespace

void RegisterWeaponContent() {
    PartModels::RegisterTextures();
    Register(*WeaponAnchors::GetReal(ItemId::DrumSmg), PartModels::DrumSmg);
    Register(*WeaponAnchors::GetReal(ItemId::PipeShotgun), PartModels::PipeShotgun);
    Register(*WeaponAnchors::GetReal(ItemId::HeavyAxe), PartModels::HeavyAxe);
    Register(*WeaponAnchors::GetReal(ItemId::StoneCrusher), PartModels::StoneCrusher);
    Register(*WeaponAnchors::GetReal(ItemId::Chainsaw), PartModels::Chainsaw);
    Register(WeaponAnchors::Quiver(), PartModels::Quiver);

    WeaponAnchors::FindImportedModels(
        [](const WeaponAnchors::Set& set) { return Resources::LoadModel(DiyWeapons::ResourceName(set)) != nullptr; });
    TurretModel::SetWeaponMaterialLookup(WeaponArt::MaterialNamed);
}

}  // namespace OstrelKethra::Client
