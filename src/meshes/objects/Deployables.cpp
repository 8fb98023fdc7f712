/*
 * Builds the meshes of placed objects and picks one by kind. A private function per shape adds
 * coloured boxes or a sack to a builder, and goes to Cached with a key and a function that turns a
 * colour into a slot. Colours therefore do more than paint: swapping one for another shade can
 * move a face to another slot. A key stands for one fixed shape, so a new shape needs a key of its
 * own.
 */
#include "meshes/objects/Deployables.h"

#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"
#include "meshes/objects/GraveModel.h"
#include "meshes/objects/SackModel.h"

namespace OstrelKethra::Client::Models {
namespace {

void StorageBox(MeshBuilder& builder) {
    builder.Box({0, 0.35f, 0}, {0.9f, 0.7f, 0.9f}, Plank);
    // A width of 0.94 against the box's 0.9 lets the band stand out by 0.02 on each side, so that
    // no faces coincide and flicker.
    builder.Box({0, 0.55f, 0}, {0.94f, 0.08f, 0.94f}, Iron);  // Lid band.
}

void LargeStorageBox(MeshBuilder& builder) {
    builder.Box({0, 0.4f, 0}, {1.6f, 0.8f, 0.9f}, Plank);
    builder.Box({0, 0.66f, 0}, {1.64f, 0.08f, 0.94f}, Iron);     // Lid band.
    builder.Box({0, 0.4f, 0.46f}, {0.16f, 0.16f, 0.04f}, Iron);  // Lock plate.
}

void SleepingBag(MeshBuilder& builder) {
    builder.Box({0, 0.1f, 0}, {0.8f, 0.2f, 1.9f}, {70, 100, 130});
}

void ToolCupboard(MeshBuilder& builder) {
    builder.Box({0, 0.925f, 0}, {0.75f, 1.85f, 0.5f}, PlankDark);
    // Starts at z 0.25, exactly on the cupboard's front, and stands out from it by 0.02.
    builder.Box({0, 0.925f, 0.26f}, {0.05f, 1.75f, 0.02f}, Iron);
}

void LootBag(MeshBuilder& builder) {
    SackModel::Add(builder, 0.3f, 0.5f, {140, 112, 76}, {80, 60, 38}, 7);
}

void ItemSack(MeshBuilder& builder) {
    SackModel::Add(builder, 0.22f, 0.38f, {184, 150, 104}, {104, 78, 48}, 3);
}

void Workbench(MeshBuilder& builder) {
    BenchTable(builder);
    BenchFittings(builder);
}

void MarkerCube(MeshBuilder& builder) {
    builder.Box({}, {0.2f, 0.2f, 0.2f}, Berry);
}

// One mesh serves all grades, so its slots must not depend on the grade that asks.
MeshPtr Ungraded(std::string_view key, const BuildAction& build) {
    return Cached(key, build, MainTrimSlots(Plank, Iron));
}

}  // namespace

MeshPtr Deployable(StructureKind kind) {
    switch (kind) {
        case StructureKind::Box: return Ungraded("box", StorageBox);
        case StructureKind::LargeBox: return Ungraded("largebox", LargeStorageBox);
        case StructureKind::Bag: return Ungraded("bag", SleepingBag);
        case StructureKind::LootBag: return Ungraded("lootbag", LootBag);
        case StructureKind::ItemSack: return Ungraded("itemsack", ItemSack);
        case StructureKind::Cupboard: return Cached("cupboard", ToolCupboard, OneColorSlots(Iron, SlotTrim, SlotMain));
        // The three kinds share one key and therefore one mesh.
        case StructureKind::Workbench1:
        case StructureKind::Workbench2:
        case StructureKind::Workbench3: return Cached("workbench", Workbench, BenchSlot);
        case StructureKind::Grave:
            return Cached("grave", GraveModel::Add, MainTrimSlots(GraveModel::Concrete, GraveModel::Dark));
        default: return Ungraded("none", MarkerCube);
    }
}

MeshPtr WorkbenchFittings() {
    // Passes the same slot function as the whole workbench, so that a fitting gets the same slot
    // in both meshes.
    return Cached("benchfittings", BenchFittings, BenchSlot);
}

}  // namespace OstrelKethra::Client::Models
