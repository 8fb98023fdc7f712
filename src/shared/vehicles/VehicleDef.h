// Everything that is the same for all vehicles of one kind. Points are in the vehicle's own space: +x right, +y up,
// +z forward, in metres from the centre of mass.
#pragma once

#include <string_view>
#include <vector>

#include "shared/core/Vec3.h"
#include "shared/vehicles/VehicleKind.h"

namespace OstrelKethra::Shared {

// One element of a footprint, seen from above: a circle, or a capsule swept from (X, Z) to (X2, Z2).
struct CircleShape {
    constexpr CircleShape(float x, float z, float radius) : X(x), Z(z), R(radius), X2(x), Z2(z), Capsule(false) {}
    constexpr CircleShape(float x, float z, float x2, float z2, float radius)
        : X(x), Z(z), R(radius), X2(x2), Z2(z2), Capsule(true) {}

    constexpr Vec3 Start() const { return {X, 0.0f, Z}; }
    constexpr Vec3 End() const { return {X2, 0.0f, Z2}; }

    float X, Z;
    float R;
    float X2, Z2;
    bool Capsule;
};

struct VehicleDef {
    VehicleKind Kind = VehicleKind::None;
    std::string_view Name;
    float Mass = 0.0f;
    Vec3 Inertia;  // About the local axes.
    float MaxHp = 0.0f;
    std::vector<Vec3> Seats;  // The driver's first.
    float RideHeight = 0.0f;  // Of the origin above level ground.

    std::vector<CircleShape> Circles;  // The footprint that is pushed out of the world's solids...
    float BandBottom = 0.0f;           // ...and the heights between which it counts.
    float BandTop = 0.0f;
    std::vector<CircleShape> Shape;  // A finer footprint; may be empty.
    std::vector<Vec3> Hull;          // The points of the body that can touch the ground.

    // The solid that others collide with.
    float SolidRadius = 0.0f;
    float SolidBottom = 0.0f;
    float SolidTop = 0.0f;

    float ImpactThreshold = 0.0f;  // The change of velocity within a tick that does no harm, m/s.
    float ImpactDamage = 0.0f;     // Per m/s beyond that.

    Vec3 StorageLocal;
    Vec3 StorageSize;
    int Slots = 5;

    // The box with which cars meet each other; all zero for a kind without one.
    float BoxHalfW = 0.0f;
    float BoxFront = 0.0f;
    float BoxBack = 0.0f;

    bool HasBox() const { return BoxHalfW > 0.0f; }
    const std::vector<CircleShape>& SolidShape() const { return Shape.empty() ? Circles : Shape; }
};

}  // namespace OstrelKethra::Shared
