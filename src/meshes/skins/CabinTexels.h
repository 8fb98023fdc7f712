// The wooden surfaces of the cabin skin, as pure functions of a point in one repeat of the texture.
#pragma once

#include "meshes/skins/SurfaceBaker.h"

namespace OstrelKethra::Client::CabinTexels {

Texel Logs(float u, float v);
Texel Planks(float u, float v, Color wood, int boards);
Texel Shingles(float u, float v);

}  // namespace OstrelKethra::Client::CabinTexels
