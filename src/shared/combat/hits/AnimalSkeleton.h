// The code-built animal hit bodies: a few measurements per kind, posed into thirteen capsules. Angles are degrees; a
// positive pitch tips the nose down.
#pragma once

#include <array>
#include <span>

#include "shared/combat/animals/AnimalDef.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::Shared::AnimalHits {

// A section of the trunk, along Z.
struct Ell {
    float Z0, Z1;
    float Y;
    float W, H;  // Half-width and half-height.
};

// A segment of the neck or the head.
struct Seg {
    Vec3 A, B;
    float W, H;
};

// A pair of legs; the left one is the right one mirrored.
struct LegPair {
    Vec3 Hip;
    float Upper;  // From the hip to the knee...
    float Rest;   // ...and on to the foot.
    float W, D;   // The upper leg's half-width and half-depth.
    float LowR;
};

struct Skeleton {
    std::span<const Ell> Torso;
    Vec3 NeckPivot;
    std::span<const Seg> Neck;  // From `NeckPivot`.
    float NeckPitch;
    float HeadPitch;            // Against the neck.
    float GrazePitch;           // Added to the neck when grazing.
    Vec3 HeadPivot;             // In the neck's frame.
    std::span<const Seg> Head;  // From `HeadPivot`.
    LegPair Front;
    LegPair Hind;
    float Foot;  // Its length.
};

// Three sections of trunk and neck, two of the head and two for each leg.
using SkeletonCapsules = std::array<HitCapsule, 13>;

// A kind out of range gets the last skeleton.
const Skeleton& SkeletonOf(AnimalKind kind);

SkeletonCapsules Standing(const Skeleton& skeleton, float neckPitch, float headPitch);
// Every animal falls a little differently, by its id.
SkeletonCapsules Lying(const Skeleton& skeleton, const AnimalDef& animal, int id);

// A positive angle tips +Z downwards.
Vec3 RotX(Vec3 vector, float degrees);
// A positive angle turns +Y towards -X.
Vec3 RotZ(Vec3 vector, float degrees);
// A fraction that differs as much as it can between neighbouring ids.
float Individuality(int id);

}  // namespace OstrelKethra::Shared::AnimalHits
