/*
 * Builds the warehouse's parts from two kinds of record: boxes, which carry material and flags,
 * and features, which carry a kind and its look. Callers work in the warehouse's own coordinates,
 * and Box and Feature convert them with ToWorld as they append to the shared layout. The larger
 * parts all go through these two, so none of them should convert coordinates itself.
 */
#include "shared/world/monuments/warehouse/WarehouseKit.h"

#include <cmath>

namespace OstrelKethra::Shared::WarehouseLayout {
namespace {

constexpr float FenceHeight = 2.8f;
constexpr float FenceFooting = -0.3f;
constexpr float FenceHalfThickness = 0.06f;
constexpr float RailHeight = 1.05f;
constexpr float RailHalfThickness = 0.03f;

constexpr float HighestRiser = 0.24f;
constexpr float StairFooting = 0.2f;
constexpr float HighestConcreteStairs = 1.6f;  // Taller flights are open steel treads.
// Deeper than HighestRiser, so each steel tread overlaps the one below by at least 0.21 and a
// flight has no gaps to slip through.
constexpr float SteelTreadDepth = 0.45f;

constexpr float ContainerHeight = 2.59f;
constexpr float ContainerWall = 0.08f;
constexpr float LeafLength = 1.2f;
constexpr float LeafThickness = 0.16f;

constexpr float LampReach = 0.7f;
constexpr float LampHalfWidth = 0.25f;
constexpr float LampHalfHeight = 0.2f;

Aabb LineBox(PlanVec from, PlanVec to, float halfThickness, float y0, float y1) {
    // Lines must run along an axis, from the lower to the higher coordinate, because the ends are
    // not sorted. Anything not level in z is taken to run along z, and to.X is then ignored.
    if (std::abs(to.Z - from.Z) < 0.01f) return {from.X, to.X, y0, y1, from.Z - halfThickness, from.Z + halfThickness};
    return {from.X - halfThickness, from.X + halfThickness, y0, y1, from.Z, to.Z};
}

Aabb Lying(PlanVec centre, int lie, float halfLength, float halfWidth, float y0, float y1) {
    const PlanVec half = lie == AlongX ? PlanVec{halfLength, halfWidth} : PlanVec{halfWidth, halfLength};
    return {centre.X - half.X, centre.X + half.X, y0, y1, centre.Z - half.Z, centre.Z + half.Z};
}

// Swaps x and z.
Aabb Transposed(const Aabb& box) {
    return {box.Z0, box.Z1, box.Y0, box.Y1, box.X0, box.X1};
}

// The stretch of a flight of stairs between two distances from its foot.
PlanRect Tread(const PlanRect& flight, int risingTo, float from, float to) {
    // Distances count from the foot, which for south and west lies at the higher coordinate, so
    // those cases measure back from Z1 or X1. For a flight from z 29.4 to 31.2 rising south, 0 to
    // 0.3 is the strip from 30.9 to 31.2.
    switch (risingTo) {
        case North: return {flight.X0, flight.X1, flight.Z0 + from, flight.Z0 + to};
        case East: return {flight.X0 + from, flight.X0 + to, flight.Z0, flight.Z1};
        case South: return {flight.X0, flight.X1, flight.Z1 - to, flight.Z1 - from};
        default: return {flight.X1 - to, flight.X1 - from, flight.Z0, flight.Z1};
    }
}

PlanRect LampArm(float x, float z, int facing) {
    switch (facing) {
        case North: return {x - LampHalfWidth, x + LampHalfWidth, z, z + LampReach};
        case East: return {x, x + LampReach, z - LampHalfWidth, z + LampHalfWidth};
        case South: return {x - LampHalfWidth, x + LampHalfWidth, z - LampReach, z};
        default: return {x - LampReach, x, z - LampHalfWidth, z + LampHalfWidth};
    }
}

}  // namespace

void Kit::Box(const Aabb& bounds, MonMat mat, unsigned flags) {
    // Only the five bits tested below reach the box; any other bit in flags has no effect. Their
    // order follows the fields of MonBox.
    const auto has = [flags](BoxFlags flag) { return (flags & flag) != 0; };
    _layout.Boxes.push_back(
        {ToWorld(bounds), mat, has(Visual), has(Walkable), has(LowStep), has(Hidden), has(SeeThrough)});
}

void Kit::Feature(MonFeatureKind kind, const Aabb& bounds, const Look& look) {
    _layout.Features.push_back({ToWorld(bounds), kind, look.Dir, look.Seed, look.Count, look.Mat, look.A});
}

void Kit::Fixture(MonFeatureKind kind, const Aabb& bounds, MonMat mat, unsigned flags, const Look& look) {
    Box(bounds, mat, flags);
    Feature(kind, bounds, look);
}

void Kit::Fence(PlanVec from, PlanVec to, int seed) {
    Box(LineBox(from, to, FenceHalfThickness, FenceFooting, FenceHeight), MonMat::Fence, Hidden);
    // The feature keeps the bare end points, so it has no thickness across the line, and it starts
    // at ground level while the box goes down to the footing.
    Feature(MonFeatureKind::Fence, {from.X, to.X, 0, FenceHeight, from.Z, to.Z}, {.Seed = seed, .Mat = MonMat::Fence});
}

void Kit::Rail(PlanVec from, PlanVec to, float y) {
    Box(LineBox(from, to, RailHalfThickness, y, y + RailHeight), MonMat::Rail, Hidden | SeeThrough);
    Feature(MonFeatureKind::Railing, {from.X, to.X, y, y + RailHeight, from.Z, to.Z});
}

void Kit::Stairs(const PlanRect& area, float y0, float y1, int risingTo) {
    const float rise = y1 - y0;
    const float run = risingTo == East || risingTo == West ? area.X1 - area.X0 : area.Z1 - area.Z0;
    const bool steel = rise > HighestConcreteStairs;
    // Rounds up so that no riser exceeds HighestRiser. A rise of 1 gives 1 / 0.24 = 4.17, so five
    // treads of 0.2, each 0.36 deep over a run of 1.8. The rise has to be positive.
    const float steps = Max(2.0f, std::ceil(rise / HighestRiser));
    for (float step = 0.0f; step < steps; step += 1.0f) {
        const PlanRect tread = Tread(area, risingTo, step * run / steps, (step + 1.0f) * run / steps);
        const float top = y0 + (rise / steps) * (step + 1.0f);
        // Concrete treads are solid down to the footing. Steel ones hang 0.45 below their own top
        // but never below the footing: with a rise of 3.5 in 15 treads, the first is cut off at y0
        // - 0.2 and the third spans about 0.25 to 0.7 above y0.
        const float bottom = steel ? Max(y0 - StairFooting, top - SteelTreadDepth) : y0 - StairFooting;
        Box({tread.X0, tread.X1, bottom, top, tread.Z0, tread.Z1}, steel ? MonMat::Steel : MonMat::Concrete, Walkable);
    }
    Feature(MonFeatureKind::Stairs, {area.X0, area.X1, y0, y1, area.Z0, area.Z1},
            {.Dir = risingTo, .Seed = ToInt(steps)});
}

void Kit::Container(PlanVec centre, float y, int lie, MonMat colour, int openEnd, int seed) {
    const Aabb shell = Lying(centre, lie, 3.03f, 1.22f, y, y + ContainerHeight);
    // A shut container is one solid box, while an open one is built from separate walls so that it
    // can be entered. The feature has the same bounds either way and tells the two apart by A.
    if (openEnd == Shut)
        Box(shell, colour, Clutter);
    else
        OpenContainer(shell, lie, colour, openEnd);
    Feature(MonFeatureKind::Container, shell,
            {.Dir = lie, .Seed = seed, .Mat = colour, .A = static_cast<float>(openEnd)});
}

// Laid out along x, and transposed for a container that lies along z.
void Kit::OpenContainer(const Aabb& shell, int lie, MonMat colour, int openEnd) {
    // Swapping twice gives back the original, so the same function turns the shell to lie along x
    // and turns each finished box back again.
    const auto orient = [lie](const Aabb& box) { return lie == AlongX ? box : Transposed(box); };
    const auto [x0, x1, y0, y1, z0, z1] = orient(shell);
    Box(orient({x0, x1, y0, y0 + 0.15f, z0, z1}), colour, Walkable | Hidden);
    Box(orient({x0, x1, y0 + 2.49f, y1, z0, z1}), colour, Walkable | Hidden);
    Box(orient({x0, x1, y0, y1, z0, z0 + ContainerWall}), colour, Hidden);
    Box(orient({x0, x1, y0, y1, z1 - ContainerWall, z1}), colour, Hidden);

    // The high end is east for a container along x and north for one along z. Any other value
    // counts as the low end, so Shut must be handled before this is called.
    const bool opensAtHighEnd = openEnd == (lie == AlongX ? East : North);
    // The end wall goes opposite the opening.
    Box(orient(opensAtHighEnd ? Aabb{x0, x0 + ContainerWall, y0, y1, z0, z1}
                              : Aabb{x1 - ContainerWall, x1, y0, y1, z0, z1}),
        colour, Hidden);
    // The door leaves are folded back flat against the long sides, so they stick out 0.16 beyond
    // the shell on both sides. Neighbouring containers need that much room.
    const float leafStart = opensAtHighEnd ? x1 - LeafLength : x0;
    const float leafEnd = opensAtHighEnd ? x1 : x0 + LeafLength;
    Box(orient({leafStart, leafEnd, y0, y1, z0 - LeafThickness, z0}), colour, Hidden);
    Box(orient({leafStart, leafEnd, y0, y1, z1, z1 + LeafThickness}), colour, Hidden);
}

void Kit::Barrier(PlanVec centre, int lie) {
    Fixture(MonFeatureKind::Barrier, Lying(centre, lie, 1.5f, 0.3f, 0, 0.82f), MonMat::Barrier, Clutter,
            {.Dir = lie, .Seed = ToInt(7.0f * centre.X + centre.Z)});
}

void Kit::Car(PlanVec centre, int lie, MonMat paint, int seed) {
    // Adds a feature but no box, unlike Barrier; the same goes for Truck.
    Feature(MonFeatureKind::Car, Lying(centre, lie, 2.2f, 0.88f, 0, 1.42f), {.Dir = lie, .Seed = seed, .Mat = paint});
}

void Kit::Truck(PlanVec centre, int lie, MonMat paint, int seed) {
    Feature(MonFeatureKind::Truck, Lying(centre, lie, 3.6f, 1.25f, 0, 2.6f), {.Dir = lie, .Seed = seed, .Mat = paint});
}

// The point lies on the wall's face at the lamp's mid-height, and facing leads away from the wall.
// Count serves as the switch, 1 for lit and 0 for dark.
void Kit::WallLamp(float x, float y, float z, int facing, bool lit) {
    const PlanRect arm = LampArm(x, z, facing);
    Fixture(MonFeatureKind::WallLamp, {arm.X0, arm.X1, y - LampHalfHeight, y + LampHalfHeight, arm.Z0, arm.Z1},
            MonMat::Steel, Hidden, {.Dir = facing, .Seed = ToInt(x + z) + 70, .Count = lit ? 1 : 0});
}

}  // namespace OstrelKethra::Shared::WarehouseLayout
