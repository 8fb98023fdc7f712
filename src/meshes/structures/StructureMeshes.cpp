// Picks the key, the slot rule and the geometry for each kind of structure.
#include <fmt/format.h>

#include <string>

#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"
#include "meshes/objects/Deployables.h"
#include "meshes/props/TurretModel.h"
#include "meshes/structures/Doors.h"
#include "meshes/structures/Foundations.h"
#include "meshes/structures/PieceSize.h"
#include "meshes/structures/Prism.h"
#include "meshes/structures/Roofs.h"
#include "meshes/structures/Stairs.h"
#include "meshes/structures/Walls.h"
#include "shared/world/building/FoundationLegs.h"

namespace OstrelKethra::Client::Models {
namespace {

using Kind = StructureKind;
using GradedShape = void (*)(MeshBuilder&, BuildGrade);

// The name under which a mesh is cached. Whatever changes the geometry or the slots must show in
// it, or two different meshes would share one entry.
std::string GradedKey(Kind kind, BuildGrade grade) {
    return fmt::format("{}{}/{}{}", IsPart(kind) ? "part/" : "", NameOf(kind), NameOf(grade), CabinSuffix(grade));
}

void SquareFloor(MeshBuilder& builder, BuildGrade grade) {
    const auto [main, trim] = GradeColors(grade);
    // Spans y -0.2 to 0, so the walking surface lies at the piece's origin; the joist hangs below
    // it, from -0.2 to -0.32.
    builder.Box({0, -0.1f, 0}, {CellSize, 0.2f, CellSize}, main);
    builder.Box({0, -0.26f, 0}, {0.18f, 0.12f, CellSize}, trim);  // Joist.
}

void TriangularFloor(MeshBuilder& builder, BuildGrade grade) {
    const auto [main, trim] = GradeColors(grade);
    TriSlab(builder, TriRadius, -0.2f, 0, main);
    // Reaches z 1.3, where the triangle is still about 0.5 wide, so this end of the joist stays
    // under the slab.
    builder.Box({0, -0.26f, 0.2f}, {0.18f, 0.12f, 2.2f}, trim);  // Joist.
}

void GarageFrame(MeshBuilder& builder, BuildGrade grade) {
    // An opening 2.6 wide and 2.5 high, without door stops.
    OpeningWall(builder, grade, 1.3f, 2.5f, false);
}

void DoubleDoorway(MeshBuilder& builder, BuildGrade grade) {
    OpeningWall(builder, grade, 1.25f, 2.25f, true);
}

// Adds only what fills the opening, in its shut position; the wall or frame round it is a piece of
// its own. A kind not named here is built as a pair of door leaves, so an insert of another shape
// needs its own case.
void AddClosedInsert(MeshBuilder& builder, Kind kind) {
    switch (kind) {
        case Kind::GarageDoor: GarageFixed(builder); return GarageCurtain(builder, ClosedGarageSlats);
        case Kind::WindowBars: return WindowBars(builder);
        case Kind::Embrasure: return EmbrasurePlate(builder);
        case Kind::Shutters:
            for (const float side : BothSides) ShutterLeaf(builder, side, true);
            return;
        default:
            for (const float side : BothSides) DoubleLeaf(builder, kind, side, true);
    }
}

MeshPtr WallMesh(Kind kind, BuildGrade grade, GradedShape shape) {
    return CachedFaces(
        GradedKey(kind, grade), [=](MeshBuilder& builder) { shape(builder, grade); },
        WallFaceSlots(GradeColors(grade)));
}

MeshPtr FloorMesh(Kind kind, BuildGrade grade, GradedShape shape) {
    return CachedFaces(
        GradedKey(kind, grade), [=](MeshBuilder& builder) { shape(builder, grade); },
        FloorFaceSlots(GradeColors(grade)));
}

MeshPtr StairsMesh(Kind kind, BuildGrade grade) {
    const GradePalette palette = GradeColors(grade);
    // Borrows kind and palette from this call, so it must run before the function returns.
    const auto build = [&](MeshBuilder& builder) {
        if (kind == Kind::Stairs)
            WoodenStairs(builder, palette.Main, palette.Trim);
        else
            ShapedStairs(builder, Build::StairShape(kind), palette);
    };
    // Only the trim colour goes to SlotTrim. The tinted odd steps of a shaped flight are not drawn
    // in it and so fall to SlotMain with the even ones.
    return Cached(GradedKey(kind, grade), build, OneColorSlots(palette.Trim, SlotTrim, SlotMain));
}

MeshPtr FoundationBlockMesh(BuildGrade grade) {
    const GradePalette palette = GradeColors(grade);
    return Cached(
        GradedKey(Kind::Foundation, grade), [=](MeshBuilder& builder) { FoundationBlock(builder, palette); },
        MainTrimSlots(palette.Main, palette.Trim));
}

// Fills in by hand the ground data that TriFoundation takes, for a piece shown without a site:
// solid, with Bottom at -0.4 and GroundMin at -0.7. The empty braces give the remaining fields
// their initial values.
MeshPtr TriFoundationBlockMesh(BuildGrade grade) {
    FoundationLegs levelGround{};
    levelGround.Solid = true;
    levelGround.Bottom = -0.4f;
    levelGround.GroundMin = -0.7f;
    return TriFoundation(grade, levelGround, 0);
}

MeshPtr PitchedRoofMesh(Kind kind, BuildGrade grade) {
    const GradePalette palette = GradeColors(grade);
    return Cached(
        GradedKey(kind, grade), [&](MeshBuilder& builder) { PitchedRoof(builder, kind, palette); }, RoofSlots(palette));
}

}  // namespace

// Relies on the order of the enum: a kind inserted between RoofPitch and Shutters becomes a part
// too, which changes its key and its path through Structure.
bool IsPart(Kind kind) {
    return kind >= Kind::RoofPitch && kind <= Kind::Shutters;
}

MeshPtr PartMesh(Kind kind, BuildGrade grade) {
    // Keeps kinds outside the range from reaching the default case, where they would be built as
    // double door leaves.
    if (!IsPart(kind)) return nullptr;
    switch (kind) {
        case Kind::RoofPitch:
        case Kind::RoofHip: return PitchedRoofMesh(kind, grade);
        case Kind::GableWall: return WallMesh(kind, grade, GableWall);
        case Kind::GarageFrame: return WallMesh(kind, grade, GarageFrame);
        case Kind::DoubleDoorway: return WallMesh(kind, grade, DoubleDoorway);
        default:
            return Cached(
                GradedKey(kind, grade), [=](MeshBuilder& builder) { AddClosedInsert(builder, kind); }, DoorSlot);
    }
}

MeshPtr Structure(Kind kind, BuildGrade grade) {
    // Parts branch off first, so the switch sees only the other kinds; those without a case go to
    // Deployable.
    if (IsPart(kind)) return PartMesh(kind, grade);
    switch (kind) {
        case Kind::Foundation: return FoundationBlockMesh(grade);
        case Kind::TriFoundation: return TriFoundationBlockMesh(grade);
        case Kind::Wall: return WallMesh(kind, grade, PlainWall);
        case Kind::Doorway: return WallMesh(kind, grade, Doorway);
        case Kind::WindowWall: return WallMesh(kind, grade, WindowWall);
        case Kind::LowWall: return WallMesh(kind, grade, LowWall);
        case Kind::Floor: return FloorMesh(kind, grade, SquareFloor);
        case Kind::TriFloor: return FloorMesh(kind, grade, TriangularFloor);
        // A mask of 0 joins no side, so no edge is left out as shared with a neighbour.
        case Kind::Roof: return Roof(grade, 0);
        case Kind::TriRoof: return TriRoof(grade, 0);
        case Kind::Stairs:
        case Kind::StairsU:
        case Kind::StairsL:
        case Kind::StairsShort: return StairsMesh(kind, grade);
        case Kind::Door:
        case Kind::MetalDoor:
        case Kind::ArmoredDoor:
            // Neither the name nor the geometry of a door uses the grade, so one mesh serves all
            // grades.
            return Cached(
                NameOf(kind), [=](MeshBuilder& builder) { DoorModel(builder, kind); }, DoorSlot);
        case Kind::Furnace:
        case Kind::Campfire: return Oven(kind, false);
        case Kind::Turret: return TurretModel::RestMesh();
        default: return Deployable(kind);
    }
}

}  // namespace OstrelKethra::Client::Models
