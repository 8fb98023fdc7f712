/*
 * Picks a kind's models in a fixed order: prop model, chest or crate stack, workbench, then world
 * loot. The result tells the caller whether anything was built, and so whether the piece still
 * needs its plain mesh.
 */
#include "worldview/structures/deployables/DeployableModels.h"

#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/props/LootModels.h"
#include "meshes/props/PropModels.h"
#include "shared/core/Crafting.h"
#include "shared/loot/Loot.h"
#include "shared/world/wrecks/Wrecks.h"
#include "worldview/ViewContext.h"
#include "worldview/landscape/GroundMap.h"

namespace OstrelKethra::Client {
namespace {

// A box without a chest model is two layers of two crates.
struct CrateStack {
    Vector3 CrateSize;
    bool TurnByLayer;  // The upper layer is turned round, or else the second of each layer.
    float Jitter;      // Degrees.
    // Constants, so the crates of one kind of box lie askew in the same way on each box.
    int SeedA, SeedB;
};

constexpr CrateStack SmallStack{{0.9f, 0.35f, 0.45f}, true, 5.0f, 3, 51};
constexpr CrateStack LargeStack{{1.6f, 0.4f, 0.45f}, false, 3.0f, 7, 119};
constexpr Vector3 WorkbenchSize{1.6f, 0.9f, 0.9f};

void PlaceAtSize(const ModelEntry& entry, Node* parent, Vector3 position, float yaw, Vector3 size) {
    ModelSpawn::Place(entry, parent, position, Quaternion::FromYaw(yaw), ModelSpawn::ToSize(entry.Bounds.Size(), size),
                      ModelSpawn::PropLods, true);
}

bool StackCrates(Node* holder, const ModelEntry& crate, const CrateStack& stack) {
    if (!crate.Valid()) return false;
    for (int i = 0; i < 4; ++i) {
        // Crates 0 and 1 form the lower layer, 2 and 3 the upper. In the small stack, crate 3 sits
        // at height 0.35 and z 0.225.
        const int layer = i / 2, row = i % 2;
        const Vector3 position{0.0f, static_cast<float>(layer) * stack.CrateSize.Y,
                               (static_cast<float>(row) - 0.5f) * stack.CrateSize.Z};
        const float turn = (stack.TurnByLayer ? layer : row) == 1 ? 180.0f : 0.0f;
        // The hash less a half is centred on zero, so a Jitter of 5 turns a crate by up to 2.5
        // degrees either way.
        const float jitter = (GroundMap::Hash01(stack.SeedA + 31 * i, stack.SeedB - i) - 0.5f) * stack.Jitter;
        PlaceAtSize(crate, holder, position, turn + jitter, stack.CrateSize);
    }
    return true;
}

// Sizes the tool by its height and hangs it by its middle. A tool without a model is left out.
void HangTool(const ModelEntry& tool, Node* parent, Vector3 centre, float length) {
    if (!tool.Valid()) return;
    const Quaternion rotation = Quaternion::FromYaw(90.0f);
    // The lower limit prevents a division by zero for a model without height.
    const float scale = length / Max(tool.Bounds.Size().Y, 0.01f);
    // The middle of the model may lie away from its origin, so that offset, scaled and turned like
    // the tool, is taken off.
    ModelSpawn::Place(tool, parent, centre - rotation * (tool.Bounds.Center * scale), rotation, Vector3::Uniform(scale),
                      ModelSpawn::PropLods, true);
}

// Gives up before placing anything when the bench itself has no model; a missing hammer or axe
// does not count as failure.
bool BuildWorkbench(Node* holder, const ArtLibrary& art) {
    if (!art.Workbench.Valid()) return false;
    PlaceAtSize(art.Workbench, holder, {}, 0.0f, WorkbenchSize);
    const MeshPtr fittings = Models::WorkbenchFittings();
    MeshRenderer::Create("Fittings", holder, fittings, Fill(*fittings, {art.Planks, art.Iron, art.Steel}));
    HangTool(art.Hammer, holder, {-0.46f, 1.39f, -0.38f}, 0.34f);
    HangTool(art.Axe, holder, {-0.27f, 1.36f, -0.38f}, 0.46f);
    return true;
}

}  // namespace

bool BuildStructureModels(StructVis& vis, const ArtLibrary& art, const MaterialPtr& lit) {
    const StructureKind kind = vis.Kind;
    if (PropModels::Has(kind, &art)) return PropModels::Build(vis.Holder(), kind, &art);
    if (kind == StructureKind::Box || kind == StructureKind::LargeBox) {
        // Falls back to stacked crates when there is no chest model, and returns false if the
        // crate model is not valid either.
        if (PropModels::BuildChest(vis.Holder(), kind, &art)) return true;
        return kind == StructureKind::Box ? StackCrates(vis.Holder(), art.Crate, SmallStack)
                                          : StackCrates(vis.Holder(), art.CrateLarge, LargeStack);
    }
    if (Crafting::IsWorkbench(kind)) return BuildWorkbench(vis.Holder(), art);
    // Wrecks are left out here, as StructureVisuals gives them their own art or mesh.
    return Loot::IsWorldLoot(kind) && !Wrecks::IsWreck(kind) && LootModels::Build(vis.Holder(), kind, &art, lit);
}

}  // namespace OstrelKethra::Client
