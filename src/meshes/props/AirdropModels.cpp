/*
 * Spawns an airdrop model, asking SpawnReal for the imported one first and building a placeholder
 * when that returns null. Placeholder meshes are built on first use and kept by kind, and their
 * materials are kept by slot, so repeated spawns share both. The number of a submesh serves as its
 * slot, which ties the materials made here to the slots that the shape functions set on the
 * builder.
 */
#include "meshes/props/AirdropModels.h"

#include <fmt/format.h>

#include <map>
#include <utility>
#include <vector>

#include "meshes/props/AirdropImport.h"
#include "meshes/props/AirdropShapes.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client::AirdropModels {
namespace {

std::map<Kind, MeshPtr> Meshes;
// Shared by the kinds and keyed by slot alone, so the first non-null `lit` decides what a slot is
// cloned from.
std::map<int, MaterialPtr> Mats;

MeshPtr BuildPlaceholder(Kind kind) {
    MeshBuilder builder;
    switch (kind) {
        case Kind::Crate: Crate(builder); break;
        case Kind::Chute: Chute(builder); break;
        case Kind::Plane: TransportPlane(builder); break;
        case Kind::CrateLid: Lid(builder); break;
    }
    return builder.ToMesh(fmt::format("airdrop {}", NameOf(kind)));
}

}  // namespace

bool HasReal(Kind kind) {
    return LoadTemplate(kind) != nullptr;
}

Node* Spawn(Kind kind, Node* parent, const MaterialPtr& lit, bool shadows) {
    if (Node* imported = SpawnReal(kind, parent, lit, shadows)) return imported;
    const MeshPtr mesh = Placeholder(kind);
    std::vector<MaterialPtr> materials;
    // Materials go by position, one for each submesh in slot order.
    for (int slot = 0; slot < mesh->SubMeshCount(); ++slot) materials.push_back(PlaceholderMat(lit, slot));
    MeshRenderer* renderer =
        MeshRenderer::Create(fmt::format("{} (placeholder)", NameOf(kind)), parent, mesh, std::move(materials));
    renderer->SetShadows(shadows, true);
    return renderer->GetNode();
}

MeshPtr Placeholder(Kind kind) {
    MeshPtr& mesh = Meshes[kind];
    if (!mesh) mesh = BuildPlaceholder(kind);
    return mesh;
}

MaterialPtr PlaceholderMat(const MaterialPtr& lit, int slot) {
    MaterialPtr& material = Mats[slot];
    // Without `lit` an empty slot gives null and stays empty, so a later call that has a material
    // can still fill it.
    if (material || !lit) return material;
    material = lit->Clone(fmt::format("airdrop placeholder {}", slot));
    SetIfPresent(*material, "_Smoothness", slot == MetalSlot ? 0.45f : 0.2f);
    SetIfPresent(*material, "_Metallic", slot == MetalSlot ? 0.6f : 0.0f);
    SetIfPresent(*material, "_VertexColor", 1.0f);
    // Culling is switched off because the canopy is a single sheet of triangles, which would
    // vanish when seen from below.
    if (slot == ClothSlot) SetIfPresent(*material, "_Cull", 0.0f);
    return material;
}

}  // namespace OstrelKethra::Client::AirdropModels
