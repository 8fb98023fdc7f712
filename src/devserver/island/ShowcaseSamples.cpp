/*
 * Each sample is built from the ground up: PutUp lays a foundation, then hangs walls, stairs or a
 * whole room on it at points measured from that foundation. Put sends each piece through
 * Build::Resolve against the structures already standing, so a piece has to come after whatever
 * carries it. The grade and facing are fields that PutUp sets before its first Put, and the later
 * steps read them from there.
 */
#include "devserver/island/ShowcaseSamples.h"

#include "shared/world/building/Build.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float AimAboveDeck = 1.2f;  // Into the middle of a wall's slot rather than onto its foot.

// A door sample maps to its doorway, because PutUp hangs the door itself in a second step. Samples
// without a case of their own come out as Foundation, and PutUp then stops after the base.
StructureKind KindOf(BuildSample sample) {
    switch (sample) {
        case BuildSample::Wall: return StructureKind::Wall;
        case BuildSample::Doorway:
        case BuildSample::Door: return StructureKind::Doorway;
        case BuildSample::WindowWall: return StructureKind::WindowWall;
        case BuildSample::LowWall: return StructureKind::LowWall;
        case BuildSample::Floor: return StructureKind::Floor;
        case BuildSample::Roof: return StructureKind::Roof;
        case BuildSample::Stairs: return StructureKind::Stairs;
        case BuildSample::StairsU: return StructureKind::StairsU;
        case BuildSample::StairsL: return StructureKind::StairsL;
        case BuildSample::StairsShort: return StructureKind::StairsShort;
        default: return StructureKind::Foundation;
    }
}

}  // namespace

void ShowcaseSamples::PutUp(const Exhibit& exhibit, Vec3 ground) {
    if (exhibit.Type != ExhibitType::Building) return;
    const auto sample = static_cast<BuildSample>(exhibit.A);
    _grade = static_cast<BuildGrade>(exhibit.B);
    _facing = Build::FacingOf(exhibit.Yaw);
    const Structure* foundation = Put(StructureKind::Foundation, ground);
    if (!foundation) return;
    const StructureKind kind = KindOf(sample);
    if (kind == StructureKind::Floor || kind == StructureKind::Roof) return Room(*foundation, kind);
    if (StructureDefs::IsStairs(kind)) {
        Put(kind, foundation->Position());
        return;
    }
    if (kind == StructureKind::Foundation) return;
    const Structure* wall = Put(kind, SideMiddle(*foundation, _facing, AimAboveDeck));
    // The door needs its frame standing first, so it is tried only when the doorway was accepted.
    if (wall && sample == BuildSample::Door) Put(StructureKind::Door, wall->Position() + Vec3::Up * AimAboveDeck);
}

const Structure* ShowcaseSamples::Put(StructureKind kind, Vec3 aim) {
    Placement placement;
    const auto facing = static_cast<std::uint8_t>(_facing);
    if (Build::Resolve({.Kind = kind, .Aim = aim, .Facing = facing}, _land.Structures, placement) != BuildResult::Ok)
        return nullptr;
    Structure draft = placement.ToStructure();
    draft.Grade = _grade;
    return &_estate.Place(std::move(draft));
}

void ShowcaseSamples::Room(const Structure& foundation, StructureKind top) {
    const Vec3 deck = foundation.Position();
    // The side at _facing stays open: with _facing 0 the walls go on sides 1, 2 and 3. With
    // _facing 3 the values passed on are 4, 5 and 6, not wrapped here. The walls precede the top
    // so that they already stand when it is resolved.
    for (int turn = 1; turn < 4; ++turn) Put(StructureKind::Wall, SideMiddle(foundation, _facing + turn, AimAboveDeck));
    Put(top, deck + Vec3::Up * Build::WallHeight);
}

Vec3 ShowcaseSamples::SideMiddle(const Structure& foundation, int facing, float height) const {
    const PlanVec side = foundation.Plan() + Build::FacingDir(facing) * Build::HalfCell;
    return {side.X, foundation.Y + height, side.Z};
}

}  // namespace OstrelKethra::DevServer
