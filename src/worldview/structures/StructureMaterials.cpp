/*
 * Picks a list of materials by kind and grade, which is then filled to suit the mesh. The choice
 * runs from special cases to general ones, and its first two tests also guard the helpers after
 * them, which read the art library without checking it. Wet and galvanised variants are cloned on
 * first use and kept, so that pieces share them, while each lock light gets a clone of its own.
 */
#include "worldview/structures/StructureMaterials.h"

#include "meshes/art/ArtLibrary.h"
#include "meshes/art/MonumentArt.h"
#include "meshes/props/PropMaterials.h"
#include "meshes/skins/BuildingSkins.h"
#include "platform/render/Material.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "worldview/ViewContext.h"
#include "worldview/structures/looks/GradeLooks.h"

namespace OstrelKethra::Client {
namespace {

using Slots = StructureMaterials::Slots;

constexpr Color WetTint{0.42f, 0.44f, 0.42f};
constexpr float WetGloss = 0.25f;
constexpr Color Zinc{0.93f, 0.95f, 0.95f};
constexpr float LockGlow = 2.2f;

// Returns a reference to one of its arguments, so a caller that passes a temporary must copy the
// result within the same expression. The fallback is not checked: if both are null, so is the
// result.
const MaterialPtr& Or(const MaterialPtr& wanted, const MaterialPtr& fallback) {
    return wanted ? wanted : fallback;
}

// Shaders differ in what they call their main colour, so both names are tried.
void SetPaint(Material& material, Color color) {
    SetIfPresent(material, "_BaseColor", color);
    SetIfPresent(material, "_Color", color);
}

}  // namespace

Slots StructureMaterials::For(StructureKind kind, BuildGrade grade, const Mesh& mesh) {
    return Fill(mesh, Choose(kind, grade));
}

Slots StructureMaterials::Choose(StructureKind kind, BuildGrade grade) {
    // A grave needs the art library but no grade materials, so it is tested before the check for
    // those.
    if (_art && kind == StructureKind::Grave) return Grave();
    if (!GradeLooks::HasGrades(_art)) return {_lit};
    // Both conditions matter: a piece of an ungraded kind that carries a cabin grade goes on to
    // the tests below.
    if (BuildingSkins::IsCabin(grade) && StructureDefs::IsGraded(kind)) return Cabin(kind, grade);
    if (StructureDefs::IsWallLike(kind)) return Wall(grade);
    if (StructureDefs::IsFloor(kind)) return Floor(grade);
    if (StructureDefs::IsFoundation(kind)) {
        // The top of a foundation takes the first two materials of a floor of its grade, so that
        // the two match. Every list that Floor returns must therefore have at least two entries.
        const Slots floor = Floor(grade);
        return Foundation(floor[0], floor[1]);
    }
    return Other(kind, grade);
}

StructureMaterials::GradeSet StructureMaterials::SetOf(BuildGrade grade) const {
    // Grades that come after Metal share its entry. Steel does so only when the art lacks its
    // steel or its iron; with both, the next line builds its set from them.
    const auto index = static_cast<std::size_t>(Min(grade, BuildGrade::Metal));
    if (grade == BuildGrade::Steel && _art->Steel && _art->Iron) return {_art->Steel, _art->Iron, _art->Steel};
    return {_art->GradeMain[index], _art->GradeTrim[index], _art->GradeRoof[index]};
}

Slots StructureMaterials::Cabin(StructureKind kind, BuildGrade grade) {
    const BuildingSkins::Set& skin = BuildingSkins::Get(grade, SetOf(grade).Main);
    if (StructureDefs::IsWallLike(kind)) return {skin.Logs, skin.Beam, skin.Beam, skin.Planks};
    if (StructureDefs::IsFoundation(kind)) return Foundation(skin.Planks, skin.Logs);
    if (StructureDefs::IsFloor(kind)) return {skin.Planks, skin.Beam, skin.Beam, skin.Planks};
    if (StructureDefs::IsAnyRoof(kind)) return {skin.Planks, skin.Planks, skin.Shingles};
    return {skin.Planks, skin.Beam, skin.Beam};
}

// The first and fourth slots are the wall's two faces. Stone and metal give each face a look of
// its own; the other grades repeat the main material.
Slots StructureMaterials::Wall(BuildGrade grade) const {
    const auto [main, trim, roof] = SetOf(grade);
    if (grade == BuildGrade::Stone) return {main, trim, roof, GradeLooks::StonePlaster(main)};
    if (grade == BuildGrade::Metal) return {GradeLooks::ScrapOuter(main), trim, roof, GradeLooks::ScrapInner(main)};
    return {main, trim, roof, main};
}

Slots StructureMaterials::Floor(BuildGrade grade) const {
    const auto [main, trim, roof] = SetOf(grade);
    if (grade == BuildGrade::Stone) return {GradeLooks::StoneFloor(main), trim, trim, GradeLooks::StonePlaster(main)};
    if (grade == BuildGrade::Metal) return {GradeLooks::ScrapFloor(main), trim, trim, GradeLooks::ScrapInner(main)};
    return {main, trim, roof, main};
}

// The last two slots are the wet twins of the trim and the base. They come from the cache, so
// foundations with the same trim share them.
Slots StructureMaterials::Foundation(const MaterialPtr& deck, const MaterialPtr& trim) {
    return {deck, trim, _art->FoundationBase, Wet(trim), Wet(_art->FoundationBase)};
}

Slots StructureMaterials::Other(StructureKind kind, BuildGrade grade) {
    using enum StructureKind;
    const ArtLibrary& art = *_art;
    // The kinds listed here mostly wear fixed materials whatever their grade; the cupboard and the
    // furnace borrow the trim of wood and of stone. A kind that is not listed leaves the switch
    // and wears its grade's main, trim and roof.
    switch (kind) {
        case Door:
        case DoubleDoor:
        case Shutters: return {art.DoorWood, art.Iron, art.Steel};
        case MetalDoor:
        case DoubleMetalDoor: return {GradeLooks::ScrapDoor(Or(art.DoorMetal, art.Iron)), art.Iron, art.Steel};
        case ArmoredDoor:
        case WindowBars:
        case Embrasure: return {Or(art.Steel, art.Iron), art.Iron, Or(art.Soot, art.Iron)};
        case GarageDoor: return {Galvanised(Or(art.Iron, art.Steel)), art.Iron, Or(art.Soot, art.Iron)};
        case Box:
        case LargeBox: return {art.Planks, art.Iron, art.Ember};
        case Bag:
        case LootBag:
        case ItemSack: return {art.Canvas};
        case Cupboard: return {SetOf(BuildGrade::Wood).Trim, art.Iron};
        case Furnace: return {SetOf(BuildGrade::Stone).Trim, art.Iron, art.Soot};
        case Campfire: return {art.Stone, art.Bark, art.Soot};
        case Workbench1:
        case Workbench2:
        case Workbench3: return {art.Planks, art.Iron, art.Steel};
        default: break;
    }
    const auto [main, trim, roof] = SetOf(grade);
    return {main, trim, roof};
}

Slots StructureMaterials::Grave() const {
    // Returns by value because Or may hand back a reference to the temporary made in its first
    // argument. Without monument art, or without the surface asked for, the grave wears plain
    // stone.
    const auto surface = [this](MonMat code) -> MaterialPtr {
        const MonumentArt* monuments = MonumentArt::Instance();
        return Or(monuments ? monuments->Surface(static_cast<std::uint8_t>(code)) : nullptr, _art->Stone);
    };
    return {surface(MonMat::Concrete), surface(MonMat::Barrier), _lit};
}

MaterialPtr StructureMaterials::Wet(const MaterialPtr& dry) {
    if (!dry) return nullptr;
    // The lookup adds an empty entry for a material not seen before, and the reference lets the
    // clone be stored straight into it.
    MaterialPtr& wet = _wet[dry];
    if (!wet) {
        wet = dry->Clone(dry->Name + " (wet)");
        SetIfPresent(*wet, "_BaseColor", WetTint);
        // Capped at full smoothness: 0.3 becomes 0.55, but 0.9 becomes 1 and not 1.15.
        SetIfPresent(*wet, "_Smoothness", Min(1.0f, dry->GetFloat("_Smoothness") + WetGloss));
    }
    return wet;
}

MaterialPtr StructureMaterials::Galvanised(const MaterialPtr& source) {
    // One clone serves every garage door. It is made from the first source that is not null, and
    // later calls get it whatever they pass; until then the result is null.
    if (source && !_galvanised) {
        _galvanised = source->Clone(source->Name + " (galvanised)");
        SetPaint(*_galvanised, Zinc);
        SetIfPresent(*_galvanised, "_Smoothness", 0.18f);
        SetIfPresent(*_galvanised, "_Metallic", 0.35f);
        SetIfPresent(*_galvanised, "_EnvironmentReflections", 0.0f);
    }
    return _galvanised;
}

MaterialPtr StructureMaterials::LockMaterial(Color color) const {
    MaterialPtr material = (_art ? Or(_art->Ember, _lit) : _lit)->Clone("Lock light");
    // Clears the texture that came with the cloned material, so that the light shows its plain
    // colour.
    SetIfPresent(*material, "_BaseMap", TexturePtr());
    SetPaint(*material, color);
    if (material->HasProperty("_EmissionColor")) {
        material->EnableKeyword("_EMISSION");
        // The glow is stronger than the paint: a channel of 0.5 is emitted as 0.5 * 2.2 = 1.1. A
        // material without this property is only painted.
        material->SetColor("_EmissionColor", color * LockGlow);
    }
    return material;
}

}  // namespace OstrelKethra::Client
