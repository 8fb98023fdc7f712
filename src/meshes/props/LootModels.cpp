/*
 * Places a loot container under a parent node, either from models of the art library or from a
 * mesh built by Make. Build looks up the size of the kind and picks the way: a barrel or a single
 * crate needs its library model, while other kinds can use the built mesh. A food crate uses both.
 * Built meshes and their paints are cached by kind, so later containers of a kind share them.
 */
#include "meshes/props/LootModels.h"

#include <map>
#include <utility>
#include <vector>

#include "meshes/art/ArtLibrary.h"
#include "meshes/art/ModelSpawn.h"
#include "meshes/props/PropModels.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/BuildGrade.h"

namespace OstrelKethra::Client::LootModels {
namespace {

// In fractions of the stack's size.
struct StackedCrate {
    float X;
    float Y;
    float Yaw;
};

// Two crates side by side on the ground and a third on top, half the stack's height up. In a stack
// 2 wide their middles are at x = -0.5, 0.5 and 0.2.
constexpr StackedCrate CrateStack[] = {{-0.25f, 0, -2}, {0.25f, 0, 3}, {0.1f, 0.5f, 9}};

std::map<StructureKind, MeshPtr> Meshes;
// Filled on first use, so the library and `lit` passed with the first container of a kind settle
// its paint.
std::map<StructureKind, MaterialPtr> Paints;

Color PaintColor(StructureKind kind) {
    switch (kind) {
        case StructureKind::MilitaryCrate: return {0.56f, 0.64f, 0.42f};
        case StructureKind::FuelBarrel: return {0.95f, 0.36f, 0.28f};
        case StructureKind::ScrapDrum: return {0.45f, 0.55f, 0.66f};
        case StructureKind::ScrapSheets: return {0.72f, 0.5f, 0.36f};
        default: return {0.55f, 0.7f, 0.6f};
    }
}

MaterialPtr MakePaint(StructureKind kind, const ArtLibrary& art, const MaterialPtr& lit) {
    constexpr auto SheetMetal = static_cast<size_t>(BuildGrade::Metal);
    if (kind == StructureKind::Pallet && art.Planks) return art.Planks;
    // A library may hold fewer grades, as the empty one does, so the size is checked before the
    // entry. `lit` is then returned as it is, without a tint.
    if (art.GradeTrim.size() <= SheetMetal || !art.GradeTrim[SheetMetal]) return lit;
    // Tints a clone, because the trim material belongs to the library and is shared between kinds.
    MaterialPtr paint = art.GradeTrim[SheetMetal]->Clone();
    paint->SetColor("_BaseColor", PaintColor(kind));
    return paint;
}

void AddCodeBuilt(Node* parent, StructureKind kind, const ArtLibrary& art, const MaterialPtr& lit) {
    MeshPtr& mesh = Meshes[kind];
    if (!mesh) mesh = Make(kind);
    MaterialPtr& paint = Paints[kind];
    if (!paint) paint = MakePaint(kind, art, lit);
    std::vector<MaterialPtr> materials{paint, art.Iron ? art.Iron : lit};
    // The order follows the slots: paint, metal, plain. A mesh with three submeshes gets `lit` for
    // its last one, and a mesh with one keeps just the paint.
    materials.resize(mesh->SubMeshCount(), lit);
    MeshRenderer::Create("Loot model", parent, mesh, std::move(materials));
}

// A barrel stays round: the longer side of its footprint decides its scale.
bool PlaceBarrel(Node* parent, const ModelEntry& barrel, Vector3 size) {
    if (!barrel.Valid()) return false;
    const Vector3 modelSize = barrel.Bounds.Size();
    const float diameter = Max(modelSize.X, modelSize.Z);
    // Both the model and the target get a square footprint, so x and z end up with the same scale.
    // The depth in `size` is not used.
    const Vector3 scale = ModelSpawn::ToSize({diameter, modelSize.Y, diameter}, size.WithZ(size.X));
    ModelSpawn::Stand(barrel, parent, {}, 0, scale, ModelSpawn::PropLods);
    return true;
}

bool PlaceCrate(Node* parent, const ModelEntry& crate, Vector3 size) {
    if (crate.Valid()) PropModels::Fit(crate, parent, size, {}, 0, ModelSpawn::PropLods);
    return crate.Valid();
}

void PlaceCrateStack(Node* parent, const ModelEntry& crate, Vector3 size) {
    for (const StackedCrate& stacked : CrateStack)
        PropModels::Fit(crate, parent, {0.5f * size.X, 0.5f * size.Y, size.Z},
                        {stacked.X * size.X, stacked.Y * size.Y, 0}, stacked.Yaw, ModelSpawn::PropLods);
}

}  // namespace

bool Build(Node* parent, StructureKind kind, const ArtLibrary* art, const MaterialPtr& lit) {
    // Stands in for a null `art`, so the code below can test its models without checking the
    // pointer.
    static const ArtLibrary noArt;
    const ArtLibrary& library = art ? *art : noArt;
    const auto [width, depth, height] = Loot::Size(kind);
    // Loot sizes come as width, depth, height, while y is up here, so the last two change places.
    const Vector3 size{width, height, depth};

    if (kind == StructureKind::Barrel) return PlaceBarrel(parent, library.Barrel, size);
    if (kind == StructureKind::Crate) return PlaceCrate(parent, library.Crate, size);
    // Doesn't return, unlike the kinds above: AddCodeBuilt goes on to add the marks that lie on
    // the lid.
    if (kind == StructureKind::FoodCrate)
        PlaceCrate(parent, library.CrateLarge.Valid() ? library.CrateLarge : library.Crate, size);
    // Without a crate model the stack goes to AddCodeBuilt, where Make gives it a plain box of the
    // full size.
    if (kind == StructureKind::CrateStack && library.Crate.Valid())
        PlaceCrateStack(parent, library.Crate, size);
    else
        AddCodeBuilt(parent, kind, library, lit);
    return true;
}

}  // namespace OstrelKethra::Client::LootModels
