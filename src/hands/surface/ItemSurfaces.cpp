// Where a grip surface meets the game's items: which meshes make it up, and the surface kept for each.
#include <map>
#include <utility>

#include "base/Log.h"
#include "base/Tasks.h"
#include "effects/charges/ChargeArt.h"
#include "hands/solver/HandGrip.h"
#include "hands/surface/GripSurface.h"
#include "meshes/Models.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "weapons/WeaponModels.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Client {
namespace {

struct ItemSurface {
    bool Settled = false;  // Built, or given up on.
    GripSurfacePtr Surface;
    Task<GripSurfacePtr> Building;
};

void Append(std::vector<GripTriangle>& triangles, const MeshPtr& mesh, Vector3 offset = {}) {
    if (!mesh) return;
    const std::vector<int> indices = mesh->Data().Triangles();
    const auto corner = [&](std::size_t i) { return mesh->Data().Positions.at(indices[i]) + offset; };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
}

// Of an item that is no weapon. A charge is held as its body, which is made as the first of its kind is shown.
MeshPtr SingleMeshOf(ItemId item) {
    if (ChargeArt::Has(item)) return ChargeArt::BodyMesh(item);
    return ToolModels::Has(item) ? ToolModels::Get(item) : Models::Held(item);
}

// Starts the build, or collects it when it is done.
void Advance(ItemSurface& entry, ItemId item, GunParts parts) {
    if (!entry.Building) {
        entry.Building = RunTask([triangles = GripSurface::TrianglesOf(item, parts)]() mutable {
            return GripSurface::Build(std::move(triangles));
        });
        if (!HandGrip::WaitsForSearches()) return;
    }
    if (!HandGrip::WaitsForSearches() && !entry.Building.IsDone()) return;
    entry = {.Settled = true, .Surface = entry.Building.Get()};
}

}  // namespace

const GripSurfacePtr& GripSurface::For(ItemId item, GunParts parts) {
    // A gun without its magazine is only ever asked for in a reload, and only guns have one to leave out.
    if (parts == GunParts::MagOut && (!WeaponModels::Has(item) || !WeaponModels::Get(item).Mag.Mesh))
        parts = GunParts::Whole;
    static std::map<std::pair<ItemId, GunParts>, ItemSurface> surfaces;
    static const GripSurfacePtr notYet;
    if (ChargeArt::Has(item) && !ChargeArt::BodyMesh(item)) return notYet;  // Asked again once one is shown.
    ItemSurface& entry = surfaces[{item, parts}];
    try {
        if (!entry.Settled) Advance(entry, item, parts);
    } catch (const std::exception& error) {
        Log::Warning("Grip surface {}: {}", NameOf(item), error.what());
        entry = {.Settled = true};
    }
    return entry.Surface;
}

std::vector<GripTriangle> GripSurface::TrianglesOf(ItemId item, GunParts parts) {
    std::vector<GripTriangle> triangles;
    if (!WeaponModels::Has(item)) {
        Append(triangles, SingleMeshOf(item));
        return triangles;
    }

    const WeaponModel& model = WeaponModels::Get(item);
    Append(triangles, model.Body.Mesh);
    if (parts == GunParts::Whole) Append(triangles, model.Mag.Mesh);
    Append(triangles, model.Slide.Mesh);
    // The crossbow's extra part is its slack string.
    if (item != ItemId::Crossbow) Append(triangles, model.Extra.Mesh, model.Rig.Hinge);
    return triangles;
}

Node* GripSurface::SpaceOf(Node* holder, ItemId item) {
    if (!holder) return nullptr;
    if (WeaponModels::Has(item)) return holder->FindDeep(WeaponModels::RootName(item));

    const MeshPtr mesh = SingleMeshOf(item);
    Node* carrier = nullptr;
    const auto consider = [&](const MeshRenderer& renderer) {
        if (!carrier && mesh && renderer.GetMesh() == mesh) carrier = renderer.GetNode();
    };
    holder->ForEachComponent<MeshRenderer>(consider, Inactive::Skip);
    return carrier;
}

}  // namespace OstrelKethra::Client
