// The solids of walls and frames, and of the doors and inserts that sit in their openings.
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/solids/SolidFamilies.h"

namespace OstrelKethra::Shared::Build {
namespace {

constexpr float WallTop = 2.98f;  // Just under the deck above.
constexpr float LowWallTop = 1.45f;
constexpr Interval FullWidth = Centred(HalfCell);
constexpr Interval FullHeight = {0.0f, WallTop};
constexpr Interval WallThickness = Centred(0.1f);

// A hole in the wall's own frame: `Along` from the wall's middle, `Up` from its foot.
struct Opening {
    Interval Along;
    Interval Up;
};

constexpr Opening DoorOpening = {Centred(0.65f), {0.0f, 2.25f}};
constexpr Opening DoubleDoorOpening = {Centred(1.25f), {0.0f, 2.25f}};
constexpr Opening GarageOpening = {Centred(1.3f), {0.0f, 2.5f}};
constexpr Opening WindowOpening = {Centred(0.55f), {1.0f, 2.0f}};
constexpr Opening EmbrasureSlit = {Centred(0.36f), {1.42f, 1.58f}};

using BoxMaker = SolidPtr (*)(const Structure&, const EdgeBounds&);

// Two jambs and a lintel.
SolidList WallAround(const Structure& wall, Opening door, BoxMaker makeBox) {
    // Nothing is built under the opening and `Up.Low` is not read, so the opening must start at
    // the floor. For `DoorOpening` the lintel is 1.3 wide and runs from 2.25 to 2.98.
    return {makeBox(wall, {{-HalfCell, door.Along.Low}, FullHeight, WallThickness}),
            makeBox(wall, {{door.Along.High, HalfCell}, FullHeight, WallThickness}),
            makeBox(wall, {door.Along, {door.Up.High, WallTop}, WallThickness})};
}

// The parts below, above and to both sides of a hole.
SolidList PlateAround(const Structure& piece, const EdgeBounds& plate, Opening hole, BoxMaker makeBox) {
    // The lower and upper parts take the full width, and the side parts only the height of the
    // hole, so none overlap. A window wall is split at 1.0 and 2.0.
    return {makeBox(piece, {plate.Along, {plate.Up.Low, hole.Up.Low}, plate.Across}),
            makeBox(piece, {plate.Along, {hole.Up.High, plate.Up.High}, plate.Across}),
            makeBox(piece, {{plate.Along.Low, hole.Along.Low}, hole.Up, plate.Across}),
            makeBox(piece, {{hole.Along.High, plate.Along.High}, hole.Up, plate.Across})};
}

// A flat box cannot follow the pitch, so the gable is a hull under one sloping plane. Flipping
// only changes the sign of the slope, and the height at the middle stays the same.
SolidPtr Gable(const Structure& gable) {
    const float slope = GableFlipped(gable) ? -PitchSlope : PitchSlope;
    const PlanVec axis = EdgeAxis(gable.Edge);
    // Measured at the middle of the wall, half a cell up the pitch. Subtracting the sheet and the
    // gap keeps the gable below the roof's underside.
    const float middleHeight = gable.Y + RoofEave - PitchSheet - GableGap + HalfCell * PitchSlope;
    // The wall's own position along the axis is taken off, since planes are given from the world's
    // origin.
    const TopPlane top{middleHeight - slope * gable.Plan().Dot(axis), slope * axis.X, slope * axis.Z};
    return EdgeLocalPrism(gable, {FullWidth, {GableFoot, GableTop(false, HalfCell)}, WallThickness}, {top});
}

constexpr EdgeBounds Filling(Opening opening, float halfThickness) {
    return {opening.Along, opening.Up, Centred(halfThickness)};
}

// An open leaf on the far jamb, and its mirror image on the near one.
SolidList LeafPair(const Structure& door, const EdgeBounds& leaf) {
    // Negating swaps the ends, so {1.12, 1.24} becomes {-1.24, -1.12} and stays in order.
    return {EdgeLocalBox(door, {{-leaf.Along.High, -leaf.Along.Low}, leaf.Up, leaf.Across}), EdgeLocalBox(door, leaf)};
}

SolidList SingleDoor(const Structure& door) {
    // Turned out of the wall, the leaf is 0.12 thick and 1.28 long. It stays inside the jamb at
    // -0.65 but narrows the way through to between -0.52 and 0.65.
    constexpr EdgeBounds OpenLeaf = {{-0.64f, -0.52f}, {0.0f, 2.24f}, {0.06f, 1.34f}};
    return {EdgeLocalBox(door, door.Open ? OpenLeaf : Filling(DoorOpening, 0.06f))};
}

SolidList DoubleDoor(const Structure& door) {
    // Each leaf is 1.235 long, just under half of the 2.5 wide opening.
    if (door.Open) return LeafPair(door, {{1.12f, 1.24f}, {0.0f, 2.24f}, {0.06f, 1.295f}});
    return {EdgeLocalBox(door, Filling(DoubleDoorOpening, 0.06f))};
}

SolidList GarageDoor(const Structure& door) {
    // Present whether the door is open or shut. It starts at 2.5, the top of the opening, so it
    // leaves the way through clear.
    const SolidPtr rollerBox = EdgeLocalBox(door, {Centred(1.4f), {2.5f, 2.97f}, Centred(0.17f)});
    if (door.Open) return {rollerBox};
    return {EdgeLocalBox(door, Filling(GarageOpening, 0.035f)), rollerBox};
}

SolidList Shutters(const Structure& shutters) {
    if (shutters.Open) return LeafPair(shutters, {{0.5f, 0.55f}, {1.01f, 1.99f}, {0.025f, 0.567f}});
    return {EdgeLocalBox(shutters, Filling(WindowOpening, 0.025f))};
}

}  // namespace

// The openings are centred, so `EdgeBox` and `EdgeLocalBox` give the same shapes here. On a wall
// along z only the order of the two side parts differs.
SolidList WallSolids(const Structure& wall) {
    constexpr EdgeBounds WholeWall = {FullWidth, FullHeight, WallThickness};
    switch (wall.Kind) {
        case StructureKind::Doorway: return WallAround(wall, DoorOpening, EdgeBox);
        case StructureKind::DoubleDoorway: return WallAround(wall, DoubleDoorOpening, EdgeLocalBox);
        case StructureKind::GarageFrame: return WallAround(wall, GarageOpening, EdgeLocalBox);
        case StructureKind::WindowWall: return PlateAround(wall, WholeWall, WindowOpening, EdgeBox);
        case StructureKind::LowWall: return {EdgeBox(wall, {FullWidth, {0.0f, LowWallTop}, WallThickness})};
        case StructureKind::GableWall: return {Gable(wall)};
        // Any kind without a case of its own becomes a whole wall.
        default: return {EdgeBox(wall, WholeWall)};
    }
}

SolidList OpeningSolids(const Structure& piece) {
    constexpr EdgeBounds WindowInsert = Filling(WindowOpening, 0.03f);
    switch (piece.Kind) {
        case StructureKind::GarageDoor: return GarageDoor(piece);
        case StructureKind::Shutters: return Shutters(piece);
        // The bars are one solid pane over the whole window, and the flag stands in for the gaps
        // between them.
        case StructureKind::WindowBars: return {SeeThrough(EdgeLocalBox(piece, WindowInsert))};
        // The insert fills the window and leaves a slit 0.72 wide and 0.16 high, cut the same way
        // as a window in a wall.
        case StructureKind::Embrasure: return PlateAround(piece, WindowInsert, EmbrasureSlit, EdgeLocalBox);
        // Any kind that is not a double door ends up as a single one, so a new insert needs its
        // own case above.
        default: return StructureDefs::IsDoubleDoor(piece.Kind) ? DoubleDoor(piece) : SingleDoor(piece);
    }
}

}  // namespace OstrelKethra::Shared::Build
