// The one shape of the player and animal hit models, and the ray tests against it.
#pragma once

#include <cstdint>
#include <optional>

#include "base/EnumNames.h"
#include "base/Math.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

// What a hit counts for, on players too. A neck, a tail and a player's arms are `Body`.
OSTREL_ENUM(AnimalHitPart, std::uint8_t, None, Body, Head, Leg);

// The capsule of radius `R` around the segment from `A` to `B`, stretched by `K` along the unit vector `U`.
struct HitCapsule {
    AnimalHitPart Part = AnimalHitPart::None;
    Vec3 A;
    Vec3 B;
    Vec3 U = Vec3::Up;
    float R = 0.0f;
    float K = 1.0f;

    Vec3 Centre() const { return (A + B) * 0.5f; }
    // The farthest the surface gets from the axis.
    float Thickness() const { return R * Max(1.0f, K); }
    // The radius of a sphere around `point` that holds the whole capsule.
    float ReachFrom(Vec3 point) const { return Max((A - point).Length(), (B - point).Length()) + Thickness(); }

    bool operator==(const HitCapsule&) const = default;
};

// A shot or a blow, in world space.
struct HitRay {
    Vec3 Origin;
    Vec3 Direction;    // Unit length.
    float Max = 0.0f;  // The longest distance that counts.
    float Pad = 0.0f;  // Widens every capsule, metres.
};

struct BodyHit {
    float Distance = 0.0f;  // 0 for a ray that starts inside.
    AnimalHitPart Part = AnimalHitPart::None;
};

namespace AnimalHits {

// Where the ray enters the capsule widened by `pad`, in lengths of `direction`; 0 when it starts inside.
std::optional<float> RayCapsule(Vec3 origin, Vec3 direction, const HitCapsule& capsule, float pad);
// Where the ray enters the sphere; nothing when it starts inside.
std::optional<float> Sphere(Vec3 origin, Vec3 direction, Vec3 centre, float radius);
// From `point` to the segment that runs from the origin to `end`.
float DistSqToSegment(Vec3 point, Vec3 end, float endLengthSq);

}  // namespace AnimalHits
}  // namespace OstrelKethra::Shared
