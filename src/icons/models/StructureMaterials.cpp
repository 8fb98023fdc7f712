/*
 * Chooses the materials for a building piece's mesh from the shared art library. The kind is first
 * reduced with StructureDefs::Square and the grade is capped, so both pickers below work on a
 * plain shape and a valid index. Cabin grades of graded shapes take a skin set and the rest take
 * library art, while a library that is absent or too small gives the template material. Each route
 * ends in Fill, which gets the mesh along with the list.
 */
#include "icons/models/StructureModels.h"

#include "icons/models/IconMaterials.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/skins/BuildingSkins.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client::IconModels {
namespace {

constexpr std::size_t HighestArtGrade = 3;

// The trim and roof lists may be shorter than GradeMain, so a missing grade gives null here
// instead of a read past the end.
MaterialPtr EntryOrNull(const std::vector<MaterialPtr>& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

std::vector<MaterialPtr> CabinMaterials(StructureKind shape, const BuildingSkins::Set& set, const ArtLibrary& art) {
    if (StructureDefs::IsWallLike(shape)) return {set.Logs, set.Beam, set.Beam, set.Planks};
    if (shape == StructureKind::Roof) return {set.Planks, set.Planks, set.Shingles};
    if (shape == StructureKind::Foundation) return {set.Planks, set.Logs, art.FoundationBase};
    return {set.Planks, set.Beam, set.Beam};
}

// `grade` must be a valid index into GradeMain, which is read unchecked; StructureMaterials makes
// sure of it.
std::vector<MaterialPtr> ArtMaterials(StructureKind shape, std::size_t grade, const ArtLibrary& art) {
    using enum StructureKind;
    const MaterialPtr main = art.GradeMain[grade];
    const MaterialPtr trim = EntryOrNull(art.GradeTrim, grade);
    const MaterialPtr roof = EntryOrNull(art.GradeRoof, grade);
    const auto orIron = [&](const MaterialPtr& material) { return material ? material : art.Iron; };
    if (StructureDefs::IsWallLike(shape)) return {main, trim, roof, main};
    switch (shape) {
        case Foundation: return {main, trim, art.FoundationBase};
        case Door:
        case DoubleDoor:
        case Shutters: return {art.DoorWood, art.Iron, art.Steel};
        case MetalDoor:
        case DoubleMetalDoor: return {orIron(art.DoorMetal), art.Iron, art.Steel};
        case ArmoredDoor:
        case WindowBars:
        case Embrasure: return {orIron(art.Steel), art.Iron, orIron(art.Soot)};
        case GarageDoor: return {art.Iron, art.Iron, orIron(art.Soot)};
        case Box:
        case LargeBox: return {art.Planks, art.Iron, art.Ember};
        case Workbench1:
        case Workbench2:
        case Workbench3: return {art.Planks, art.Iron, art.Steel};
        case Bag:
        case LootBag:
        case ItemSack: return {art.Canvas};
        // Takes trim entry 1 whatever grade was asked for.
        case Cupboard: return {EntryOrNull(art.GradeTrim, 1), art.Iron};
        case Grave: return {art.VertexLit};
        default: return {main, trim, roof};
    }
}

}  // namespace

std::vector<MaterialPtr> StructureMaterials(StructureKind kind, BuildGrade grade, const Mesh& mesh) {
    const ArtLibrary* art = ArtLibrary::Instance();
    // Index 3 is read later, so the list needs at least four entries: a size of 3 already falls
    // back to the template.
    if (!art || art->GradeMain.size() <= HighestArtGrade) return Fill(mesh, {TemplateMaterial()});
    const StructureKind shape = StructureDefs::Square(kind);
    const std::size_t artGrade = Min(static_cast<std::size_t>(grade), HighestArtGrade);
    // A cabin grade alone is not enough: an ungraded shape, such as a door kind might be, goes on
    // to ArtMaterials.
    if (BuildingSkins::IsCabin(grade) && StructureDefs::IsGraded(shape)) {
        return Fill(mesh, CabinMaterials(shape, BuildingSkins::Get(grade, art->GradeMain[artGrade]), *art));
    }
    return Fill(mesh, ArtMaterials(shape, artGrade, *art));
}

}  // namespace OstrelKethra::Client::IconModels
