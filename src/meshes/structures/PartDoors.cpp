// Doors whose moving parts are meshes of their own: double doors, shutters and the garage door.
#include <fmt/format.h>

#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"
#include "meshes/structures/Doors.h"
#include "shared/core/Interaction.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr float DoubleDoorHingeX = 1.24f;
constexpr float DoubleDoorThickness = 0.12f;
constexpr float ShutterHingeX = 0.55f;
constexpr float ShutterThickness = 0.05f;
// Subtracted from an open shutter's height, so that its mesh starts near y = 0 instead of at
// window height.
constexpr float WindowBottom = 1.0f;
// Matches AddLockFittings, where the keypad's middle is at 1.42 and the light's at 1.29. Move both
// together.
constexpr float LockLightBelowKeypad = 0.13f;

struct Range {
    float From;
    float To;

    float Middle() const { return (From + To) / 2; }
    float Length() const { return To - From; }
};

Range Around(float middle, float halfLength) {
    return {middle - halfLength, middle + halfLength};
}

// Draws a leaf in its own measures: the reach from the hinge towards the middle of the opening, and the height.
struct LeafFrame {
    MeshBuilder& Builder;
    float Side;
    Vector3 Origin;  // Where reach 0 and height 0 lie in the mesh.

    // Reach grows towards the middle of the opening, so both leaves share the same measures and
    // only the sign of x differs. For a closed pair the hinges are at -1.24 and 1.24, and a reach
    // of 1.235 ends at -0.005 and 0.005, which leaves a gap of 1 cm between the leaves.
    Vector3 At(float reach, float y, float z = 0) const { return Origin + Vector3{-Side * reach, y, z}; }

    void Box(Range reach, Range height, float depth, Color32 color) const {
        Builder.Box(At(reach.Middle(), height.Middle()), {reach.Length(), height.Length(), depth}, color);
    }

    void Panel(Range reach, float depth, Color32 color) const {
        // The same height as a single door's leaf, so the two kinds line up.
        constexpr Range Height{-0.01f, 2.24f};
        Builder.FittedBox(At(reach.Middle(), Height.Middle()), {reach.Length(), Height.Length(), depth}, color);
    }
};

void AddMetalLeaf(const LeafFrame& leaf) {
    constexpr Range Width{0, 1.235f};
    leaf.Panel({0.01f, 1.225f}, 0.1f, SheetMetal);
    for (const Range rail : {Range{2.18f, 2.24f}, Range{0, 0.06f}}) leaf.Box(Width, rail, 0.14f, Iron);
    for (const Range stile : {Range{0, 0.06f}, Range{1.175f, 1.235f}}) leaf.Box(stile, {0, 2.24f}, 0.14f, Iron);
    leaf.Box(Width, {1.095f, 1.145f}, 0.14f, Iron);  // Middle rail.
    // Two columns of nine, centred on the stiles at reach 0.03 and 1.205. Their depth of 0.16 lets
    // them stand out of the 0.14 frame on both faces.
    for (int i = 0; i < 9; ++i)
        for (const Range rivet : {Range{0.0175f, 0.0425f}, Range{1.1925f, 1.2175f}})
            leaf.Box(rivet, Around(0.16f + 0.24f * i, 0.0125f), 0.16f, Iron);
    for (const float y : {0.0f, 0.82f, 1.64f})
        leaf.Box({-0.005f, 0.045f}, {y + 0.2f, y + 0.4f}, 0.17f, Iron);  // Hinges.
}

// The battens and hinges pass through the panel and show on both faces at once, while the slanted
// brace is laid on each face separately. It climbs from low at the hinge side to high at the free
// side, between the two battens.
void AddWoodenLeaf(const LeafFrame& leaf) {
    leaf.Panel({0, 1.235f}, DoubleDoorThickness, PlankDark);
    for (const float y : {0.4032f, 1.8368f}) {
        leaf.Box({0.04f, 1.195f}, Around(y, 0.06f), 0.15f, Plank);   // Batten.
        leaf.Box({-0.01f, 0.741f}, Around(y, 0.035f), 0.17f, Iron);  // Strap hinge.
    }
    for (const float face : BothSides) {
        const float z = face * 0.072f;
        leaf.Builder.Beam(leaf.At(0.12f, 0.448f, z), leaf.At(1.115f, 1.792f, z), 0.11f, 0.025f, Plank);  // Brace.
    }
}

// The left leaf gets just the drop bolt. The handle, keypad and light belong to the right one, so
// a pair has a single lock, and LockLightAt places its point in the right leaf's mesh.
void AddLockFittings(const LeafFrame& leaf) {
    if (leaf.Side < 0) return leaf.Box({1.135f, 1.165f}, {0.05f, 0.5f}, 0.17f, Iron);  // Drop bolt.
    leaf.Box({1.07f, 1.13f}, {1.0f, 1.1f}, 0.24f, Iron);                               // Handle.
    leaf.Box({0.885f, 0.995f}, {1.345f, 1.495f}, 0.18f, Keypad);
    leaf.Box({0.91f, 0.97f}, {1.265f, 1.315f}, 0.17f, Keypad);  // Lock light.
}

}  // namespace

void DoubleLeaf(MeshBuilder& builder, StructureKind kind, float side, bool closed) {
    // A closed leaf is centred in the thickness of the wall. An open one is moved back by half its
    // own thickness, to z from -0.12 to 0, so that turning the mesh about its origin swings it
    // around the edge of its front face.
    const Vector3 origin = closed ? Vector3{side * DoubleDoorHingeX, 0, 0} : Vector3{0, 0, -DoubleDoorThickness / 2};
    const LeafFrame leaf{builder, side, origin};
    if (kind == StructureKind::DoubleMetalDoor)
        AddMetalLeaf(leaf);
    else
        AddWoodenLeaf(leaf);
    AddLockFittings(leaf);
}

void ShutterLeaf(MeshBuilder& builder, float side, bool closed) {
    constexpr float BoardWidth = 0.1355f;
    const Vector3 origin =
        closed ? Vector3{side * ShutterHingeX, 0, 0} : Vector3{0, -WindowBottom, -ShutterThickness / 2};
    const LeafFrame leaf{builder, side, origin};
    for (int board = 0; board < 4; ++board) {
        // Trimming 4 mm from both sides leaves 8 mm between boards: the first spans 0.004 to
        // 0.1315 and the second starts at 0.1395.
        const Range reach{BoardWidth * board + 0.004f, BoardWidth * (board + 1) - 0.004f};
        leaf.Box(reach, {1.01f, 1.99f}, ShutterThickness, board % 2 == 0 ? Shutter : PlankDark);
    }
    for (const float y : {1.17f, 1.83f}) {
        leaf.Box({0.02f, 0.522f}, Around(y, 0.04f), 0.08f, Plank);  // Batten.
        leaf.Box({-0.01f, 0.18f}, Around(y, 0.03f), 0.09f, Iron);   // Hinge strap.
    }
    // One latch serves the pair, so just the right leaf carries it.
    if (side > 0) leaf.Box({0.462f, 0.502f}, {1.45f, 1.55f}, 0.13f, Iron);  // Latch.
}

void GarageFixed(MeshBuilder& builder) {
    builder.Box({0, 2.735f, 0}, {2.8f, 0.47f, 0.34f}, SlatDark);       // Roller housing.
    builder.BoxPair({1.38f, 2.735f, 0}, {0.05f, 0.49f, 0.36f}, Iron);  // Its end plates.
    builder.Box({0, 2.52f, 0}, {2.7f, 0.04f, 0.35f}, Iron);            // Its lip.
    builder.BoxPair({1.32f, 1.25f, 0}, {0.05f, 2.5f, 0.11f}, Iron);    // Guide rails.
    builder.Box({1.4f, 1.2f, 0}, {0.1f, 0.12f, 0.26f}, Iron);          // Keypad bracket.
    builder.Box({1.4f, 1.42f, 0}, {0.11f, 0.15f, 0.26f}, Keypad);
    builder.Box({1.4f, 1.32f, 0}, {0.06f, 0.05f, 0.25f}, Keypad);  // Lock light.
}

// Slats are stacked from the lower edge upwards, 0.1 each. The 25 of a closed door reach 2.5,
// which is where the roller housing begins, so a change to the slat height has to go with
// ClosedGarageSlats. The bottom bar and the handle keep their place at the lower edge whatever the
// count.
void GarageCurtain(MeshBuilder& builder, int slats) {
    constexpr float Width = 2.59f;
    for (int slat = 0; slat < slats; ++slat) {
        const float bottom = 0.1f * slat;
        builder.Box({0, bottom + 0.05f, 0}, {Width, 0.092f, 0.05f}, slat % 2 == 0 ? Slat : SlatDark);
        builder.Box({0, bottom + 0.096f, 0}, {Width, 0.014f, 0.07f}, Iron);  // Joint.
    }
    builder.Box({0, 0.03f, 0}, {Width, 0.06f, 0.09f}, Iron);  // Bottom bar.
    builder.Box({0, 0.25f, 0}, {0.3f, 0.04f, 0.15f}, Iron);   // Handle.
}

// True for doors that are not a single leaf, whose meshes come from DoorPart and DoorFixed instead
// of DoorModel.
bool IsPartDoor(StructureKind kind) {
    return StructureDefs::IsDoor(kind) && !StructureDefs::IsSingleDoor(kind);
}

// `part` has two meanings. For double doors and shutters it picks the leaf, 0 being the left and
// any other value the right, and for a garage door it is the number of slats still showing, with
// one cached mesh for each count. Leaves are built in their open form, with the hinge at the
// origin, so the caller has to place and turn them. A garage door with no slats, or a kind without
// parts, gives null.
MeshPtr DoorPart(StructureKind kind, int part) {
    const float side = part == 0 ? -1.0f : 1.0f;
    if (StructureDefs::IsDoubleDoor(kind))
        return Cached(
            fmt::format("leaf/{}/{}", NameOf(kind), part),
            [=](MeshBuilder& builder) { DoubleLeaf(builder, kind, side, false); }, DoorSlot);
    if (kind == StructureKind::Shutters)
        return Cached(
            fmt::format("shutter/{}", part), [=](MeshBuilder& builder) { ShutterLeaf(builder, side, false); },
            DoorSlot);
    if (kind == StructureKind::GarageDoor && part >= 1)
        return Cached(
            fmt::format("curtain/{}", part), [=](MeshBuilder& builder) { GarageCurtain(builder, part); }, DoorSlot);
    return nullptr;
}

// Of these doors only the garage door has a part that stays put, so callers must expect null for
// the others.
MeshPtr DoorFixed(StructureKind kind) {
    return kind == StructureKind::GarageDoor ? Cached("garage/fixed", GarageFixed, DoorSlot) : nullptr;
}

Vector3 LockLightAt(StructureKind kind) {
    const Vec3 keypad = Interaction::KeypadLocal(kind);
    const float y = keypad.Y - LockLightBelowKeypad;
    // Moves the point into the open right leaf's own mesh, whose origin is the hinge. A keypad at
    // x = 0.3 gives -0.94, which is the reach at which AddLockFittings centres the light, and z
    // follows the same half-thickness shift as in DoubleLeaf.
    if (StructureDefs::IsDoubleDoor(kind)) return {keypad.X - DoubleDoorHingeX, y, -DoubleDoorThickness / 2};
    return {keypad.X, y, 0};
}

}  // namespace OstrelKethra::Client::Models
