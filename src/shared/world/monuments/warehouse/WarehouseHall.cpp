// The hall: its shell, the loading dock, and everything indoors.
#include "shared/world/monuments/warehouse/WarehouseKit.h"

namespace OstrelKethra::Shared::WarehouseLayout {
namespace {

using enum MonMat;
using Kind = MonFeatureKind;

// Slabs start below y 0, the level from which the outside stairs climb, so their undersides stay
// buried.
constexpr float Footing = -0.4f;
// The inner faces of the four outer walls. Decks, the office and the furniture are fitted to them,
// so moving one means checking whatever touches that wall.
constexpr float InnerWest = -29.7f, InnerEast = 13.7f, InnerSouth = 2.3f, InnerNorth = 27.7f;
constexpr float HalfDoor = DoorW / 2;
constexpr float LintelH = FloorH + DoorH;
constexpr float SmallLintelH = FloorH + 2.2f;
// How far each roller door is raised, as a share of DoorH. It is indexed alongside DoorX, so a
// further door needs an entry here too.
constexpr std::array DoorOpenness{0.0f, 1.0f, 2.0f / 9.0f};
constexpr float CatwalkUnderside = 4.65f;
constexpr float EastCatwalkEdge = InnerEast - 1.6f;

// Works from west to east, with x holding the end of the wall built so far. Each door adds a
// full-height piece up to its near edge and a lintel above it, and the last piece closes the wall
// to BX1. This needs DoorX in ascending order with no overlapping doors.
void AddFrontWall(Kit& kit) {
    float x = BX0;
    for (const float door : DoorX) {
        kit.Box({x, door - HalfDoor, FloorH, EaveH, BZ0, InnerSouth}, Cladding);
        kit.Box({door - HalfDoor, door + HalfDoor, LintelH, EaveH, BZ0, InnerSouth}, Cladding);
        x = door + HalfDoor;
    }
    kit.Box({x, BX1, FloorH, EaveH, BZ0, InnerSouth}, Cladding);
}

void AddRollerDoors(Kit& kit) {
    for (size_t door = 0; door < DoorX.size(); ++door) {
        const float x0 = DoorX[door] - HalfDoor;
        const float x1 = DoorX[door] + HalfDoor;
        const float bottom = FloorH + DoorOpenness[door] * DoorH;
        // A fully raised door has its bottom at the lintel and gets no box, which leaves the way
        // clear; the 0.05 margin also absorbs rounding. The feature below is added in either case
        // and carries the openness in A.
        if (bottom < LintelH - 0.05f) kit.Box({x0, x1, bottom, LintelH, 2.05f, 2.17f}, Shutter, Hidden);
        kit.Feature(Kind::RollerDoor, {x0, x1, FloorH, LintelH, BZ0, InnerSouth},
                    {.Dir = South, .Seed = static_cast<int>(door), .Mat = Shutter, .A = DoorOpenness[door]});
    }
}

void AddOtherWalls(Kit& kit) {
    // North, with the fire door.
    kit.Box({BX0, 6, FloorH, EaveH, InnerNorth, BZ1}, Cladding);
    // The doorway is the gap from x 6 to 7.2 between two full-height pieces, closed above
    // SmallLintelH by the third. The landing and steps in AddDoorLandings are placed around the
    // same gap, so they have to move with it.
    kit.Box({7.2f, BX1, FloorH, EaveH, InnerNorth, BZ1}, Cladding);
    kit.Box({6, 7.2f, SmallLintelH, EaveH, InnerNorth, BZ1}, Cladding);
    // West, with the side door.
    kit.Box({BX0, InnerWest, FloorH, EaveH, InnerSouth, 8}, Cladding);
    kit.Box({BX0, InnerWest, FloorH, EaveH, 9.2f, InnerNorth}, Cladding);
    kit.Box({BX0, InnerWest, SmallLintelH, EaveH, 8, 9.2f}, Cladding);

    // The side walls stop at the inner faces of the front and north walls, which run the full
    // width and already fill the corners.
    kit.Box({InnerEast, BX1, FloorH, EaveH, InnerSouth, InnerNorth}, Cladding);
    // Windows are features only. No opening is cut for them, so the wall behind stays one solid
    // box.
    kit.Feature(Kind::Window, {13.98f, 14.02f, 6.2f, 7.4f, 6, 25}, {.Dir = East});
    kit.Feature(Kind::Window, {-30.02f, -29.98f, 6.2f, 7.4f, 12, 25}, {.Dir = West});
}

// The pitched roof collides as a stack of ever narrower slabs.
void AddRoof(Kit& kit) {
    constexpr PlanRect Eaves{-30.4f, 14.4f, 1.6f, 28.4f};
    constexpr float SlabTop = 9.3f;
    constexpr float Rise = RidgeH - EaveH - Wall;
    // Half the depth of Eaves, (28.4 - 1.6) / 2, and has to change with it.
    constexpr float HalfSpan = 13.4f;
    kit.Box({Eaves.X0, Eaves.X1, EaveH, SlabTop, Eaves.Z0, Eaves.Z1}, Roof, Hidden);
    for (float layer = 1.0f; layer <= RoofSteps; layer += 1.0f) {
        // The half-step offset makes the true slope cross each step in the middle instead of
        // running along its edges. It also keeps the top slab from vanishing: at the last layer
        // the inset is still half a step short of HalfSpan, leaving a strip HalfSpan / RoofSteps
        // wide.
        const float inset = ((layer - 0.5f) * HalfSpan) / RoofSteps;
        // Every slab starts at SlabTop rather than on the one below, so they nest and leave no
        // gaps between layers.
        kit.Box({Eaves.X0, Eaves.X1, SlabTop, SlabTop + (layer * Rise) / RoofSteps, Eaves.Z0 + inset, Eaves.Z1 - inset},
                Roof, Walkable | Hidden);
    }
    kit.Feature(Kind::Roof, {Eaves.X0, Eaves.X1, EaveH, RidgeH, Eaves.Z0, Eaves.Z1});

    for (int lamp = 0; lamp < 6; ++lamp) {
        // Lamp centres run from x -24 to 12 in steps of 7.2, along z 15, midway between the eaves.
        const float x = 7.2f * static_cast<float>(lamp) - 24.0f;
        kit.Feature(Kind::HangLamp, {x - 0.4f, x + 0.4f, 7.4f, 8.8f, 14.6f, 15.4f}, {.Seed = lamp});
    }
}

void AddDock(Kit& kit) {
    kit.Box({-27, 7, Footing, FloorH, -2.5f, BZ0}, Concrete, Walkable);
    // Both flights climb north and reach FloorH at z -2.5, exactly where the dock slab begins. The
    // two rails below run 1.6 inwards from the flights, leaving the middle of the edge open for
    // loading.
    kit.Stairs({-27, -25.6f, -4.3f, -2.5f}, 0, FloorH, North);
    kit.Stairs({5.6f, 7, -4.3f, -2.5f}, 0, FloorH, North);
    for (const float door : DoorX) {
        kit.Feature(Kind::Bumper, {door - 1.6f, door - 1.2f, 0.3f, 1, -2.75f, -2.5f});
        kit.Feature(Kind::Bumper, {door + 1.2f, door + 1.6f, 0.3f, 1, -2.75f, -2.5f});
    }
    kit.Rail({-25.6f, -2.45f}, {-24, -2.45f}, FloorH);
    kit.Rail({4, -2.45f}, {5.6f, -2.45f}, FloorH);
}

void AddTrailer(Kit& kit) {
    kit.Box({-23.25f, -20.75f, 1, 3.9f, -14.8f, -2.7f}, ContainerGrey, Clutter);
    // The wheels are a separate, shorter box, so the space under the rest of the trailer stays
    // open. The feature then spans both boxes from the ground up.
    kit.Box({-23.1f, -20.9f, 0, 1, -6.6f, -3.4f}, Rubber, Hidden);
    kit.Feature(Kind::Trailer, {-23.25f, -20.75f, 0, 3.9f, -14.8f, -2.7f}, {.Dir = South, .Seed = 3});
}

void AddDoorLandings(Kit& kit) {
    kit.Box({-32.2f, BX0, Footing, FloorH, 7.2f, 10}, Concrete, Walkable);
    // Steps rise towards the building, so the direction passed is the way someone walks in: east
    // for the side door, south for the fire door.
    kit.Stairs({-34, -32.2f, 7.4f, 9.8f}, 0, FloorH, East);
    kit.Rail({-32.2f, 7.25f}, {BX0, 7.25f}, FloorH);

    kit.Box({5.4f, 7.8f, Footing, FloorH, BZ1, 29.4f}, Concrete, Walkable);
    kit.Stairs({5.6f, 7.6f, 29.4f, 31.2f}, 0, FloorH, South);
}

// In the north-west corner, with a door to the south, a window to the east and a mezzanine on top.
void AddOffice(Kit& kit) {
    constexpr float Ceiling = FloorH + 3.4f;
    constexpr float Sill = FloorH + 1.0f;
    constexpr float WindowTop = FloorH + 2.1f;
    // Only the south and east walls are built, since the hall's own walls close the other two
    // sides. The south wall leaves a doorway from x -26 to -24.8.
    kit.Box({InnerWest, -26, FloorH, Ceiling, 21, 21.15f}, Plaster);
    kit.Box({-24.8f, -21, FloorH, Ceiling, 21, 21.15f}, Plaster);
    kit.Box({-26, -24.8f, SmallLintelH, Ceiling, 21, 21.15f}, Plaster);
    // Four pieces frame the window: below the sill, above the top, and one at each side. The pane
    // that fills the hole is thinner than the wall and is flagged SeeThrough.
    kit.Box({-21.15f, -21, FloorH, Sill, 21, InnerNorth}, Plaster);
    kit.Box({-21.15f, -21, WindowTop, Ceiling, 21, InnerNorth}, Plaster);
    kit.Box({-21.15f, -21, Sill, WindowTop, 21, 22.5f}, Plaster);
    kit.Box({-21.15f, -21, Sill, WindowTop, 26.5f, InnerNorth}, Plaster);
    kit.Box({-21.1f, -21.05f, Sill, WindowTop, 22.5f, 26.5f}, Glass, SeeThrough);
    kit.Feature(Kind::Window, {-21.12f, -21.03f, Sill, WindowTop, 22.5f, 26.5f}, {.Dir = East, .Seed = 1});

    // The underside is an absolute height, while the office walls end at FloorH + 3.4. The two
    // meet only while FloorH is 1.2.
    kit.Box({InnerWest, -21, 4.6f, DeckH, 21, InnerNorth}, Grate, Walkable);
    kit.Fixture(Kind::Desk, {-29.4f, -27.6f, FloorH, FloorH + 0.78f, 25.6f, 26.5f}, Wood, Clutter, {.Seed = 1});
    kit.Fixture(Kind::Locker, {-24.5f, -21.4f, FloorH, FloorH + 1.9f, 27.1f, 27.6f}, Paint, Hidden,
                {.Dir = South, .Seed = 2});
}

// The decks share edges without overlapping: the north run ends at z 26.1, where the east and west
// runs begin. Both inner flights end at DeckH against a deck edge, and the west run joins the
// office mezzanine along x -21.
void AddCatwalks(Kit& kit) {
    const auto deck = [&](const PlanRect& area) {
        kit.Box({area.X0, area.X1, CatwalkUnderside, DeckH, area.Z0, area.Z1}, Grate, Walkable);
    };
    deck({-21, InnerEast, 26.1f, InnerNorth});
    deck({EastCatwalkEdge, InnerEast, 6, 26.1f});
    deck({-21, -19.5f, 20.5f, 26.1f});
    kit.Stairs({-20.9f, -19.5f, 16, 20.5f}, FloorH, DeckH, North);
    deck({10.7f, EastCatwalkEdge, 6.6f, 8});
    kit.Stairs({10.7f, 12.1f, 8, 12.5f}, FloorH, DeckH, South);

    kit.Rail({-19.5f, 26.1f}, {EastCatwalkEdge, 26.1f}, DeckH);
    // Starts at z 8 so that the short spur from the east stairs opens on to the catwalk. The heads
    // of both flights and the join with the mezzanine are likewise left without a rail. Each rail
    // is given from its lower to its higher coordinate, as the kit expects.
    kit.Rail({EastCatwalkEdge, 8}, {EastCatwalkEdge, 26.1f}, DeckH);
    kit.Rail({10.7f, 6.6f}, {EastCatwalkEdge, 6.6f}, DeckH);
    kit.Rail({EastCatwalkEdge, 6}, {InnerEast, 6}, DeckH);
    kit.Rail({10.7f, 6.6f}, {10.7f, 8}, DeckH);
    kit.Rail({-19.5f, 20.5f}, {-19.5f, 26.1f}, DeckH);
    kit.Rail({InnerWest, 21}, {-21, 21}, DeckH);

    constexpr float HalfPost = 0.08f;
    for (const float x : {-16.0f, -10.0f, -4.0f, 2.0f, 8.0f})
        kit.Box({x - HalfPost, x + HalfPost, FloorH, CatwalkUnderside, 26.02f, 26.18f}, Steel);
    // These posts stand under the open edge of the east run, as the ones above do for the north
    // run, and stop at the underside of the deck.
    for (const float z : {14.0f, 20.0f})
        kit.Box({EastCatwalkEdge - HalfPost, EastCatwalkEdge + HalfPost, FloorH, CatwalkUnderside, z - HalfPost,
                 z + HalfPost},
                Steel);
}

void AddRacks(Kit& kit) {
    int seed = 0;
    // Racks are 2.2 deep and 5.5 apart between centres, leaving aisles of 3.3, with a cross
    // passage 2 wide between the west and east racks. Each one collides as a single block, shelves
    // included.
    for (const float z : {8.0f, 13.5f, 19.0f}) {
        kit.Fixture(Kind::Rack, {-17, -5.5f, FloorH, FloorH + 4.2f, z - 1.1f, z + 1.1f}, Steel, Hidden,
                    {.Seed = seed++});
        kit.Fixture(Kind::Rack, {-3.5f, 8, FloorH, FloorH + 4.2f, z - 1.1f, z + 1.1f}, Steel, Hidden, {.Seed = seed++});
    }
}

void AddStock(Kit& kit) {
    struct Stack {
        float X, Z;
        int Seed;
        float Height;
    };
    constexpr Stack Pallets[] = {{-15.2f, 3, 1, 1.2f},  {-13.8f, 3, 2, 0.9f}, {-6.2f, 3, 3, 1.5f},
                                 {6.4f, 3, 4, 1.2f},    {-27.5f, 4, 5, 1.6f}, {-27.5f, 6.2f, 6, 0.6f},
                                 {-28.4f, 17, 8, 1.8f}, {10.6f, 24, 9, 1.4f}, {4, 23.6f, 10, 0.7f},
                                 {-10, 24.2f, 11, 1.6f}};
    // Every stack covers 1.2 by 1, centred on its point: the first runs from x -15.8 to -14.6 and
    // from z 2.5 to 3.5, just clear of the front wall. Seeds are written out in the table, so
    // adding a stack does not change those of the others.
    for (const auto& [x, z, seed, height] : Pallets)
        kit.Fixture(Kind::PalletStack, {x - 0.6f, x + 0.6f, FloorH, FloorH + height, z - 0.5f, z + 0.5f}, Wood, Clutter,
                    {.Seed = seed});

    kit.Fixture(Kind::Forklift, {-1.1f, 0.5f, FloorH, FloorH + 2.1f, 23.4f, 26}, Paint, Hidden,
                {.Dir = South, .Seed = 1, .Mat = Paint});
    // Box and Feature are called separately because the bounds differ: the solid is 0.1 smaller on
    // each side than the barrels' feature. Fixture would give both the same bounds.
    kit.Box({-29.5f, -28.5f, FloorH, FloorH + 0.9f, 10.5f, 11.5f}, Steel, Clutter);
    kit.Feature(Kind::Barrels, {-29.6f, -28.4f, FloorH, FloorH + 0.9f, 10.4f, 11.6f}, {.Seed = 2, .Count = 2});
    kit.Fixture(Kind::Spool, {-23.5f, -22.2f, FloorH, FloorH + 1.2f, 11, 12.3f}, Wood, Clutter,
                {.Dir = East, .Seed = 3});
}

}  // namespace

// None of these helpers reads what another has added, so their order affects only the order of
// boxes and features in the layout.
void AddHall(Kit& kit) {
    kit.Box({BX0, BX1, Footing, FloorH, BZ0, BZ1}, Floor, Walkable);
    AddFrontWall(kit);
    AddRollerDoors(kit);
    AddOtherWalls(kit);
    AddRoof(kit);
    AddDock(kit);
    AddTrailer(kit);
    AddDoorLandings(kit);
    AddOffice(kit);
    AddCatwalks(kit);
    AddRacks(kit);
    AddStock(kit);
}

// Only those over the roller doors still burn.
void AddWallLamps(Kit& kit) {
    // The z given is the outer face of the wall, and the kit extends the lamp from there in the
    // direction it faces. A wrong direction would put it inside the wall.
    for (const float door : DoorX) kit.WallLamp(door, LintelH + 0.9f, BZ0, South, true);
    kit.WallLamp(BX1, 7, 10, East, false);
    kit.WallLamp(BX1, 7, 22, East, false);
    kit.WallLamp(BX0, 7, 20, West, false);
    kit.WallLamp(-10, 7, BZ1, North, false);
    kit.WallLamp(6, 7, BZ1, North, false);
}

}  // namespace OstrelKethra::Shared::WarehouseLayout
