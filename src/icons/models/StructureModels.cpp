/*
 * Builds the model of a structure's icon under a parent node and returns the pose to show it in.
 * BuildAnyDetail tries its sources in a fixed order and the first that can serve the kind wins:
 * the turret rig, the art library, a few special shapes, then loot or a building piece. Most
 * sources accept a null library or are skipped without one, so an icon can be built before any art
 * exists. BuildStructure strips the finished tree to its first level of detail as the last step.
 */
#include "icons/models/StructureModels.h"

#include "icons/models/Placement.h"
#include "icons/shapes/Containers.h"
#include "meshes/Models.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/props/AirdropModels.h"
#include "meshes/props/LootModels.h"
#include "meshes/props/PropModels.h"
#include "meshes/props/TurretModel.h"
#include "platform/render/Renderer.h"
#include "shared/core/Crafting.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client::IconModels {
namespace {

using Kind = StructureKind;

constexpr Pose UsualPose{26, 35};
constexpr Pose RecyclerPose{22, -32};

// Returns the new node so that the caller can still move or scale it, as BuildCampfire does with
// the flame.
Node* AddPart(Node* parent, std::string_view name, const MeshPtr& mesh, std::vector<MaterialPtr> materials) {
    return MeshRenderer::Create(std::string(name), parent, mesh, Fill(*mesh, std::move(materials)))->GetNode();
}

// Runs a drawing function on a fresh IconMesh, then turns the result into a node named after the
// kind.
void AddShape(Node* parent, Kind kind, void (*shape)(IconMesh&)) {
    IconMesh mesh;
    shape(mesh);
    FromBuilder(parent, mesh, std::string(NameOf(kind)));
}

Pose BuildTurret(Node* parent) {
    TurretModel::Rig rig = TurretModel::Build(parent, TemplateMaterial(), /*highQuality=*/true, /*shadows=*/false);
    rig.Apply(-30, -8, 0);
    rig.SetLamp(TurretModel::LampIdle);
    return {18, -35};
}

// Two crates side by side, and two more on top.
void StackCrates(Node* parent, const ModelEntry& crate, Vector3 size, const std::array<float, 4>& yaws) {
    for (int i = 0; i < 4; ++i) {
        // `i` from 0 to 3 gives levels 0, 0, 1, 1 and sides -0.5, 0.5, -0.5, 0.5. With a size of
        // 0.35 high and 0.45 deep, the crates stand at z = -0.225 and 0.225, and the upper pair at
        // y = 0.35.
        const int level = i / 2;
        PlaceModel(crate, parent, {0, level * size.Y, (i % 2 - 0.5f) * size.Z},
                   Quaternion::AngleAxis(yaws[i], Vector3::Up), ModelSpawn::ToSize(crate.Bounds.Size(), size));
    }
}

void BuildCampfire(Node* parent, const ModelEntry& pit) {
    // One factor for all axes keeps the pit's proportions while its wider horizontal side becomes
    // 1.05: a pit 2.1 wide is scaled by 0.5.
    PlaceModel(pit, parent, {}, {}, Vector3::Uniform(1.05f / Max(pit.Bounds.Size().X, pit.Bounds.Size().Z)));
    AddPart(parent, "Logs", Models::CampfireLogs(), {Get(IconMat::Bark)});
    Node* flame = AddPart(parent, "Flame", Models::Flame(), {Get(IconMat::Glow)});
    flame->SetLocalPosition({0, 0.1f, 0});
    flame->SetLocalScale({1, 1.2f, 1});
}

void BuildWorkbench(Node* parent, const ArtLibrary& art) {
    // The tools below hang at fixed positions, so the bench has to be brought to a fixed size
    // whatever the art's own bounds are.
    PlaceModel(art.Workbench, parent, {}, {}, ModelSpawn::ToSize(art.Workbench.Bounds.Size(), {1.6f, 0.9f, 0.9f}));
    AddPart(parent, "Fittings", Models::WorkbenchFittings(), {art.Planks, art.Iron, art.Steel});
    const Quaternion flatOnBoard = Quaternion::AngleAxis(90, Vector3::Up);
    Hang(art.Hammer, parent, {-0.46f, 1.39f, -0.38f}, 0.34f, flatOnBoard);
    Hang(art.Axe, parent, {-0.27f, 1.36f, -0.38f}, 0.46f, flatOnBoard);
}

// An empty result means the library has nothing for this kind, and the caller goes on to its next
// source. A prop that is listed but fails to build also falls through to the later checks.
std::optional<Pose> BuildFromArt(Kind kind, Node* parent, const ArtLibrary& art) {
    if (PropModels::Has(kind, &art) && PropModels::Build(parent, kind, &art)) {
        return kind == Kind::Bag ? Pose{34, 30} : kind == Kind::Recycler ? RecyclerPose : Pose{22, -30};
    }
    // The chest is the first choice for both box kinds; the stacked crates below are used only
    // when it can't be built.
    if ((kind == Kind::Box || kind == Kind::LargeBox) && PropModels::BuildChest(parent, kind, &art))
        return Pose{24, -30};
    if (kind == Kind::Box && art.Crate.Valid()) {
        StackCrates(parent, art.Crate, {0.9f, 0.35f, 0.45f}, {-3, -1, 181, 183});
        return UsualPose;
    }
    if (kind == Kind::LargeBox && art.CrateLarge.Valid()) {
        StackCrates(parent, art.CrateLarge, {1.6f, 0.4f, 0.45f}, {0, 180, 0, 180});
        return UsualPose;
    }
    if (kind == Kind::Campfire && art.FirePit.Valid()) {
        BuildCampfire(parent, art.FirePit);
        return Pose{32, 35};
    }
    // The range test relies on the three workbench kinds standing next to each other, in order, in
    // the enum.
    if (kind >= Kind::Workbench1 && kind <= Kind::Workbench3 && art.Workbench.Valid()) {
        BuildWorkbench(parent, art);
        return Pose{24, -30};
    }
    return std::nullopt;
}

// Index 2 of GradeTrim is read below, so a library with fewer than three trims counts as absent
// and the icon's own materials are used.
std::vector<MaterialPtr> OvenMaterials(Kind kind, const ArtLibrary* art) {
    constexpr std::size_t StoneGrade = 2;
    if (!art || art->GradeTrim.size() <= StoneGrade)
        return {Get(IconMat::Stone), Get(IconMat::Iron), Get(IconMat::Glow)};
    if (kind == Kind::Furnace) return {art->GradeTrim[StoneGrade], art->Iron, art->Ember};
    return {art->Stone, art->Bark, art->Ember};
}

Pose PiecePose(Kind kind) {
    if (StructureDefs::IsWallLike(kind) || StructureDefs::InOpening(kind)) return {14, 28};
    switch (StructureDefs::Square(kind)) {
        // Other kinds that Square reduces to Stairs get the usual pose; only the plain stairs are
        // turned by -145.
        case Kind::Stairs: return kind == Kind::Stairs ? Pose{28, -145} : UsualPose;
        case Kind::Roof: return {22, 30};
        case Kind::Floor: return {40, 35};
        case Kind::Foundation: return {52, 35};
        default: return UsualPose;
    }
}

// BuildPiece and MakePieceMeshAhead must ask for the same grade, or the mesh made ahead would not
// be the one the icon looks for. Sharing this function keeps them in step.
BuildGrade PieceGrade(Kind kind) {
    return StructureDefs::IsGraded(kind) ? BuildGrade::Wood : BuildGrade::Straw;
}

Pose BuildPiece(Kind kind, Node* parent, const ArtLibrary* art) {
    if (Crafting::IsOven(kind)) {
        AddPart(parent, NameOf(kind), Models::Oven(kind, /*lit=*/true), OvenMaterials(kind, art));
    } else {
        const BuildGrade grade = PieceGrade(kind);
        const MeshPtr mesh = Models::Structure(kind, grade);
        // The mesh is made first because the material list is fitted to it.
        AddPart(parent, NameOf(kind), mesh, StructureMaterials(kind, grade, *mesh));
    }
    return PiecePose(kind);
}

// Without a library, or when the loot model can't be built, a simple drawn shape stands in: a
// canister for barrels, a crate for the rest.
Pose BuildLoot(Kind kind, Node* parent, const ArtLibrary* art) {
    if (art && LootModels::Build(parent, kind, art, TemplateMaterial())) {
        return kind == Kind::Recycler ? RecyclerPose : Loot::IsBarrel(kind) ? Pose{20, 30} : Pose{28, 35};
    }
    AddShape(parent, kind, Loot::IsBarrel(kind) ? Canister : Crate);
    return UsualPose;
}

Pose BuildAnyDetail(Kind kind, Node* parent) {
    if (kind == Kind::Turret) return BuildTurret(parent);
    const ArtLibrary* art = ArtLibrary::Instance();
    // A null library gives an empty result as well, so both cases carry on to the sources below.
    if (const auto pose = art ? BuildFromArt(kind, parent, *art) : std::nullopt) return *pose;
    if (kind == Kind::Bag) {
        AddShape(parent, kind, SleepingBag);
        return {30, 30};
    }
    // A grave is left out so that it reaches the last line instead of being drawn as a backpack.
    if (Loot::IsDropBag(kind) && kind != Kind::Grave) {
        AddShape(parent, kind, Backpack);
        return {16, -28};
    }
    if (kind == Kind::SupplyCrate) {
        AirdropModels::Spawn(AirdropModels::Kind::Crate, parent, TemplateMaterial(), /*shadows=*/false);
        return {28, 35};
    }
    return Loot::IsWorldLoot(kind) ? BuildLoot(kind, parent, art) : BuildPiece(kind, parent, art);
}

}  // namespace

// A graded piece is always the world's own mesh, whatever art there is: nothing before BuildPiece takes it.
bool HasPieceMesh(StructureKind kind) {
    return StructureDefs::IsGraded(kind);
}

void MakePieceMeshAhead(StructureKind kind) {
    // The returned mesh is dropped on purpose: the call is made for the entry it leaves in the
    // model cache. Ungraded kinds do nothing.
    if (HasPieceMesh(kind)) Models::Structure(kind, PieceGrade(kind));
}

Pose BuildStructure(StructureKind kind, Node* parent) {
    const Pose pose = BuildAnyDetail(kind, parent);
    // Has to follow the build, since it works on the nodes already under `parent`.
    StripToLod0(parent);
    return pose;
}

}  // namespace OstrelKethra::Client::IconModels
