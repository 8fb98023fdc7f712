// The spot on a tree or rock that yields more when struck. It is a pure function of the node, a sequence number and
// the side that the gatherer stands on, so client and server find the same one.
#pragma once

#include "shared/world/nodes/NodeShapes.h"

namespace OstrelKethra::Shared {

// A point of a node's gathering surface.
struct SurfaceSpot {
    float Angle = 0.0f;   // Radians from +z towards +x.
    float Height = 0.0f;  // Above the node's base point.

    bool operator==(const SurfaceSpot&) const = default;
};

namespace WeakSpot {

inline constexpr float Radius = 0.25f;
inline constexpr float ServerSlack = 0.12f;
inline constexpr float Multiplier = 2.0f;
inline constexpr float Spread = 0.87266463f;  // 50 degrees: how far a fresh spot strays from the wanted side.
inline constexpr float NearMin = 0.25f;       // How far a spot should move after a hit.
inline constexpr float NearMax = 0.45f;
inline constexpr float Facing = 1.0471976f;      // 60 degrees.
inline constexpr float TreeFacing = 0.5235988f;  // 30 degrees.
inline constexpr float Hemisphere = 1.5707964f;

constexpr bool Has(NodeKind kind) {
    return kind != NodeKind::Bush;
}
constexpr float SurfaceRadius(NodeKind kind) {
    return kind == NodeKind::Tree ? NodeShapes::TrunkRadius : NodeShape::Radius;
}
// How far from the wanted side a moved spot may sit.
constexpr float FacingOf(NodeKind kind) {
    return kind == NodeKind::Tree ? TreeFacing : Facing;
}
// The heights that a moved spot may have.
HeightRange Band(const NodeSpawn& node);

// A fresh spot on the side that the angle `toward` points to.
SurfaceSpot Pick(const NodeSpawn& node, int32_t seq, float toward);
// The spot that follows `from`, a short way off.
SurfaceSpot PickNear(const NodeSpawn& node, int32_t seq, SurfaceSpot from, float toward);

Vec3 Position(const NodeSpawn& node, SurfaceSpot spot);
SurfaceSpot ToSurface(const NodeSpawn& node, Vec3 point);
// The angle at which a point lies from the node.
float Toward(const NodeSpawn& node, float x, float z);
// Into -pi..pi.
float Wrap(float angle);
bool FacesPoint(const NodeSpawn& node, float angle, float x, float z, float within);
bool IsHitAt(const NodeSpawn& node, SurfaceSpot spot, Vec3 hitPoint, float slack);
// The direction must have unit length.
bool IsHit(const NodeSpawn& node, SurfaceSpot spot, Vec3 origin, Vec3 direction, float reach, float slack);
float Hash01(int32_t a, int32_t b);

}  // namespace WeakSpot
}  // namespace OstrelKethra::Shared
