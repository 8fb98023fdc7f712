// The surfaces of the stone and metal grades, as pure functions of a point in one repeat of the texture.
#pragma once

#include "meshes/skins/SurfaceBaker.h"

namespace OstrelKethra::Client::GradeTexels {

inline constexpr float PlasterTile = 2.0f;  // Metres.

Texel Plaster(float u, float v);
Texel Flagstones(float u, float v);

Texel ScrapOuter(float u, float v);
Texel ScrapInner(float u, float v);
Texel ScrapFloor(float u, float v);
// One whole leaf.
Texel ScrapDoor(float u, float v);

}  // namespace OstrelKethra::Client::GradeTexels
