// The builders that draw a monument's features, and the few conventions that they share.
#pragma once

#include <array>

#include "meshes/builders/MeshBuilder.h"
#include "worldview/monuments/MonumentKit.h"

namespace OstrelKethra::Client::MonumentFeatures {

using enum CylinderEnds;

// Runs the builder of the feature's kind; some kinds have none.
void Feature(MonumentKit& kit, const MonumentLayout& layout, const MonFeature& feature);

// The hall.
void Roof(MonumentKit& kit, const MonumentPlacement& place, const MonFeature& roof);
void RollerDoor(MonumentKit& kit, const MonFeature& door);
void Window(MonumentKit& kit, const MonFeature& window);

// Steelwork.
void Stairs(MonumentKit& kit, const MonFeature& stairs);
void Railing(MonumentKit& kit, const MonFeature& railing);
void Fence(MonumentKit& kit, const MonFeature& fence);
void Gate(MonumentKit& kit, const MonFeature& gate);
void Tower(MonumentKit& kit, const MonFeature& tower);

// Lamps.
void Lamp(MonumentKit& kit, const MonFeature& lamp);
void HangLamp(MonumentKit& kit, const MonFeature& lamp);
void WallLamp(MonumentKit& kit, const MonFeature& lamp);
void Searchlight(MonumentKit& kit, Vector3 at);

// Stock. A pallet's footprint is its size along x and z.
void Pallet(MonumentKit& kit, Vector3 foot, Vector2 footprint);
void Rack(MonumentKit& kit, const MonFeature& rack);
void PalletStack(MonumentKit& kit, const MonFeature& stack);
void BoxPile(MonumentKit& kit, const MonFeature& pile);
void Barrels(MonumentKit& kit, const MonFeature& barrels);

// Freight.
void Container(MonumentKit& kit, const MonFeature& container);
void Forklift(MonumentKit& kit, const MonFeature& forklift);
void Trailer(MonumentKit& kit, const MonFeature& trailer);

// Clutter.
void Spool(MonumentKit& kit, const MonFeature& spool);
void Barrier(MonumentKit& kit, const MonFeature& barrier);
void Desk(MonumentKit& kit, const MonFeature& desk);
void Locker(MonumentKit& kit, const MonFeature& locker);
void Tires(MonumentKit& kit, const MonFeature& tires);
void Debris(MonumentKit& kit, const MonFeature& debris);
void Sandbags(MonumentKit& kit, const Aabb& wall);

// A value in 0..1 that is the same on every client.
float Variation(int seed, int salt);

constexpr Vector3 Up(float height) {
    return {0, height, 0};
}

constexpr Vector3 Lo(const Aabb& box) {
    return {box.X0, box.Y0, box.Z0};
}

// The middle of the box's underside.
constexpr Vector3 Centre(const Aabb& box) {
    return {(box.X0 + box.X1) / 2, box.Y0, (box.Z0 + box.Z1) / 2};
}

constexpr Vector3 SizeOf(const Aabb& box) {
    return {box.X1 - box.X0, box.Y1 - box.Y0, box.Z1 - box.Z0};
}

// The corners of the box's underside, moved inwards, in order round it.
constexpr std::array<Vector3, 4> Feet(const Aabb& box, float inset) {
    const float west = box.X0 + inset, east = box.X1 - inset, south = box.Z0 + inset, north = box.Z1 - inset;
    return {{{west, box.Y0, south}, {east, box.Y0, south}, {east, box.Y0, north}, {west, box.Y0, north}}};
}

// `dir` counts quarter turns from +z towards +x.
inline Quaternion Facing(int dir) {
    return Quaternion::FromYaw(dir * 90.0f);
}

// How far the box reaches from its middle in that direction.
constexpr float HalfDepth(const Aabb& box, int dir) {
    return (dir % 2 != 0 ? SizeOf(box).X : SizeOf(box).Z) / 2;
}

// How many things of about this size make up the length; at least one.
inline int CountFitting(float length, float size) {
    return Max(1, RoundToInt(length / size));
}

}  // namespace OstrelKethra::Client::MonumentFeatures
