// One collision shape of the world: a box, cylinder, rock dome, ridge, capsule set or hull. Lengths are metres in
// world space. The plan bounds must not change while the solid is listed in a CollisionWorld.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/EnumNames.h"
#include "shared/world/Plan.h"

namespace OstrelKethra::Shared {

// What a solid belongs to, and so what its EntityId counts.
// A vehicle's id is negated; a prop's is that of its ruin, or 0 for scenery.
OSTREL_ENUM(SolidKind, uint8_t, Node, Structure, Vehicle, Animal, Prop, Monument);

// All points within Radius of the plan segment (X0, Z0)-(X1, Z1).
struct PlanCapsule {
    float X0 = 0.0f;
    float Z0 = 0.0f;
    float X1 = 0.0f;
    float Z1 = 0.0f;
    float Radius = 0.0f;
};

// The plane y = Height + SlopeX * x + SlopeZ * z.
struct TopPlane {
    float Height = 0.0f;
    float SlopeX = 0.0f;
    float SlopeZ = 0.0f;
};

// Where a point lies in relation to a convex polygon.
struct PolyContact {
    float Distance = 0.0f;  // Negative inside.
    PlanVec Nearest;        // On the boundary.
    PlanVec Normal;         // Points outwards.
};

struct DomePoint {
    float Height = 0.0f;  // The lowest float beyond the rim.
    float Slope = 0.0f;   // Rise per metre towards the axis.
};

struct Solid;
using SolidPtr = std::shared_ptr<Solid>;

struct Solid {
    static SolidPtr Box(SolidKind kind, int32_t id, float x0, float x1, float y0, float y1, float z0, float z1);
    static SolidPtr Cylinder(SolidKind kind, int32_t id, float x, float z, float radius, float y0, float y1);
    // Half an ellipsoid standing on y0.
    static SolidPtr Rock(SolidKind kind, int32_t id, float x, float z, float radius, float y0, float y1);
    // A rock stretched by halfLen both ways along the axis, which need not have unit length.
    static SolidPtr Ridge(SolidKind kind, int32_t id, float x, float z, float axisX, float axisZ, float halfLen,
                          float radius, float y0, float y1);
    // A prism over a convex polygon of either winding, cut from above by the planes.
    static SolidPtr Hull(SolidKind kind, int32_t id, std::vector<PlanVec> poly, float y0, float y1,
                         std::vector<TopPlane> planes = {});

    // For a polygon wound as Poly is.
    static PolyContact PolyDistance(std::span<const PlanVec> poly, float x, float z);
    // Whether an edge of `a` separates the two; an overlap of up to `margin` counts as apart.
    static bool Separated(std::span<const PlanVec> a, std::span<const PlanVec> b, float margin);
    static bool PolysOverlap(std::span<const PlanVec> a, std::span<const PlanVec> b, float margin);

    bool IsHull() const { return !Poly.empty(); }
    bool Blocks() const { return BlocksMove && Enabled; }
    Aabb Bounds() const { return {X0, X1, Y0, Y1, Z0, Z1}; }
    PlanRect PlanBounds() const { return {X0, X1, Z0, Z1}; }
    float BaseR() const { return HalfLen > 0.0f ? SegR : (X1 - X0) * 0.5f; }
    float CentreX() const { return (X0 + X1) * 0.5f; }
    float CentreZ() const { return (Z0 + Z1) * 0.5f; }

    // The point of a round solid's axis that is nearest to (x, z).
    PlanVec Near(float x, float z) const;
    // The radius of a round solid at a height; -1 above a dome.
    float RadiusAt(float y) const;
    DomePoint DomeSurface(float distanceFromAxis) const;
    float TopAt(float x, float z) const { return TopSurfaceAt(x, z).Height; }
    SurfacePoint TopSurfaceAt(float x, float z) const;
    // Poly, or else the corners of the bounds.
    std::vector<PlanVec> Footprint() const;

    SolidKind Kind = SolidKind::Node;
    int32_t EntityId = 0;
    float X0 = 0.0f, X1 = 0.0f;
    float Y0 = 0.0f, Y1 = 0.0f;
    float Z0 = 0.0f, Z1 = 0.0f;
    bool Round = false;
    bool BlocksMove = true;
    bool Platform = false;    // Its top can be stood on.
    bool LowStep = false;     // Only a low step climbs onto this platform.
    bool Enabled = true;      // False for an open door.
    bool SeeThrough = false;  // Stops no sight line.
    bool Dome = false;
    uint8_t Tag = 0;  // The owner's code for the surface material.
    std::vector<PlanCapsule> Circles;

    // Movable bodies. The collision world reads only Mass and Boxed; the rest is the vehicle simulation's.
    float Mass = 0.0f;
    float VelX = 0.0f, VelZ = 0.0f;
    bool Boxed = false;  // Carries the oriented box below.
    bool Driven = false;
    float BoxX = 0.0f, BoxZ = 0.0f;    // Centre.
    float BoxFX = 0.0f, BoxFZ = 0.0f;  // Unit forward axis.
    float BoxHL = 0.0f, BoxHW = 0.0f;  // Half length and half width.
    float ComX = 0.0f, ComZ = 0.0f;    // Centre of mass.
    float YawInertia = 0.0f;
    float AngVelY = 0.0f;

    // Ridges.
    float AxisX = 0.0f, AxisZ = 0.0f;
    float HalfLen = 0.0f;
    float SegR = 0.0f;

    // Hulls.
    std::vector<PlanVec> Poly;  // Convex, with positive signed area.
    std::vector<TopPlane> Planes;
};

}  // namespace OstrelKethra::Shared
