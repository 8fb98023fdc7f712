// Each gun's iron sight line. Positions are metres in the gun model's frame: +Z towards the muzzle, +Y up, +X right.
#pragma once

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

// All zero for a gun without sights.
struct SightLine {
    float X = 0.0f;
    float RearY = 0.0f;
    float RearZ = 0.0f;
    float FrontY = 0.0f;
    float FrontZ = 0.0f;
    float EyeRelief = 0.0f;  // How far the eye is behind the rear sight.

    constexpr bool Valid() const { return FrontZ > RearZ && EyeRelief > 0.0f; }
    constexpr bool operator==(const SightLine&) const = default;
};

namespace GunSights {

// The line of the model that is shown: see `WeaponAnchors::IsImported`.
SightLine Get(ItemId gun);
// The line of the part-assembled and code-built model.
SightLine GetDiy(ItemId gun);
// The line of the imported model.
SightLine GetReal(ItemId gun);

// Where the gun's origin sits, relative to the eye, when aiming along `line`.
Vec3 AdsOrigin(const SightLine& line);
// How far, in degrees, the sights stray from the line of view when the aimed gun is pitched about a point of its model.
float SightError(const SightLine& line, float pitchDeg, float pivotY, float pivotZ);

}  // namespace GunSights
}  // namespace OstrelKethra::Shared
