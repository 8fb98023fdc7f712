/*
 * Supplies meshes, materials and hinge rotations for the code-built wreck. Seed reduces a
 * structure to a number shared by its whole car; Mesh and Materials read different bits of it to
 * pick the body and the paint. Both make their results on first request and keep them in the
 * file's static caches, which take no lock, so calls belong on one thread. The submesh order set
 * by SlotColors ties the two together.
 */
#include "meshes/props/WreckModels.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "meshes/art/ArtLibrary.h"
#include "meshes/props/PropMaterials.h"
#include "meshes/props/WreckGeometry.h"
#include "platform/render/Material.h"
#include "shared/world/building/Structure.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Client::WreckModels {
namespace {

// The position is the submesh index, and MakeMaterials must return its materials in this same
// order.
constexpr std::array<Color32, 4> SlotColors{Paint, Rust, Dark, Bare};
// Blue, red, olive and cream.
constexpr std::array<Color, 4> Faded{
    {{0.62f, 0.72f, 0.82f}, {0.86f, 0.55f, 0.45f}, {0.72f, 0.74f, 0.58f}, {0.9f, 0.88f, 0.8f}}};
constexpr Color RustTint{0.78f, 0.6f, 0.5f};
constexpr float PlainDoorOpenDeg = 62.0f;

std::map<std::string, MeshPtr> Cache;
// One entry for each paint; an empty vector means not made yet.
std::array<std::vector<MaterialPtr>, Faded.size()> Mats;

// Unlisted colours count as bare metal.
int Slot(Color32 color) {
    // The last entry is left out of the search, so a miss yields its index, 3, and Bare gets there
    // the same way.
    return static_cast<int>(std::find(SlotColors.begin(), SlotColors.end() - 1, color) - SlotColors.begin());
}

// The key alone decides what is returned: `build` is not run again for a known key, so whatever
// alters the geometry has to be part of the key.
MeshPtr Cached(const std::string& key, const std::function<void(MeshBuilder&)>& build) {
    MeshPtr& mesh = Cache[key];
    if (mesh) return mesh;
    MeshBuilder builder;
    builder.SlotOf = Slot;
    // A speck of each colour, deep underground, gives every mesh all four submeshes.
    for (const Color32 color : SlotColors) builder.Box({0, -5, 0}, Vector3::Uniform(0.001f), color);
    build(builder);
    return mesh = builder.ToMesh("wreck " + key);
}

std::vector<MaterialPtr> MakeMaterials(const ArtLibrary* art, int paintIndex, const MaterialPtr& fallback) {
    const auto fromArt = [&](MaterialPtr ArtLibrary::*field) { return art && art->*field ? art->*field : fallback; };
    const MaterialPtr iron = fromArt(&ArtLibrary::Iron);
    // Reached only when `fallback` is null too. The empty result counts as not made, so Materials
    // tries again on its next call.
    if (!iron) return {};
    // Paint and rust are clones because they are recoloured; changing the library's iron would
    // tint everything else that wears it. Soot and steel are used as they are.
    const MaterialPtr paint = iron->Clone(fmt::format("Wreck paint {}", paintIndex));
    SetIfPresent(*paint, "_BaseColor", Faded[paintIndex]);
    SetIfPresent(*paint, "_Metallic", 0.35f);
    const MaterialPtr rust = iron->Clone("Wreck rust");
    SetIfPresent(*rust, "_BaseColor", RustTint);
    return {paint, rust, fromArt(&ArtLibrary::Soot), fromArt(&ArtLibrary::Steel)};
}

Quaternion Swing(StructureKind kind, float fullAngle, float openness) {
    const float eased = openness * openness * (3 - 2 * openness);
    return Quaternion::AngleAxis(eased * fullAngle, Wrecks::IsDoor(kind) ? Vector3::Up : Vector3::Right);
}

}  // namespace

// A part's own position differs from its car's. Taking off the offset of its closed place, turned
// by the car's edge, leads back to the car's anchor, so part and body hash alike. Without a layout
// the part's own position is used.
int Seed(const Structure& structure) {
    PlanVec anchor{structure.X, structure.Z};
    if (Wrecks::IsWreck(structure.Kind) && structure.Kind != StructureKind::WreckCar) {
        if (const auto closed = Wrecks::Layout(structure.Variant, structure.Kind, structure.Level, false))
            anchor = anchor - Wrecks::Rotate(structure.Edge, closed->Position.X, closed->Position.Z);
    }
    return WrapMul(RoundToInt(anchor.X), 73856093) ^ WrapMul(RoundToInt(anchor.Z), 19349663);
}

MeshPtr Mesh(StructureKind kind, int seed) {
    switch (kind) {
        case StructureKind::WreckDoorL: return Cached("doorL", [](MeshBuilder& builder) { Door(builder, -1); });
        case StructureKind::WreckDoorR: return Cached("doorR", [](MeshBuilder& builder) { Door(builder, 1); });
        case StructureKind::WreckHood: return Cached("hood", Hood);
        case StructureKind::WreckTrunk: return Cached("trunk", Trunk);
        default:
            // Bits 3 and 4 choose the body and bits 0 and 1 the paint, so the two vary
            // independently: seed 11 gives body 1 and paint 3. The mask keeps negative seeds
            // within 0 to 3 as well.
            const int variant = (seed >> 3) & 3;
            return Cached(fmt::format("body{}", variant), [=](MeshBuilder& builder) { Body(builder, variant); });
    }
}

const std::vector<MaterialPtr>& Materials(const ArtLibrary* art, int seed, const MaterialPtr& fallback) {
    const int paintIndex = seed & 3;
    // Once a paint's materials exist, later values of `art` and `fallback` no longer matter for
    // it.
    if (Mats[paintIndex].empty()) Mats[paintIndex] = MakeMaterials(art, paintIndex, fallback);
    return Mats[paintIndex];
}

Quaternion OpenRotation(const Structure& structure, float openness) {
    if (!Wrecks::IsRealModel(structure.Variant)) return OpenRotation(structure.Kind, openness);
    return Swing(structure.Kind, Wrecks::OpenAngle(structure.Kind, Wrecks::LeftSide(structure.Variant, structure.Kind)),
                 openness);
}

// The doors take opposite signs to swing to opposite sides. The lids do too, since the bonnet
// extends forwards from its hinge and the boot lid backwards. A kind that is not hinged stays
// unrotated.
Quaternion OpenRotation(StructureKind kind, float openness) {
    switch (kind) {
        case StructureKind::WreckDoorL: return Swing(kind, PlainDoorOpenDeg, openness);
        case StructureKind::WreckDoorR: return Swing(kind, -PlainDoorOpenDeg, openness);
        case StructureKind::WreckHood: return Swing(kind, -Wrecks::HoodOpenDeg, openness);
        case StructureKind::WreckTrunk: return Swing(kind, Wrecks::TrunkOpenDeg, openness);
        default: return Quaternion::Identity;
    }
}

}  // namespace OstrelKethra::Client::WreckModels
