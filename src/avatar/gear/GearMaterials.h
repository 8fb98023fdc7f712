// The surface materials of worn gear, shared by every character through one cache keyed by surface and tint that
// lives for the whole program. They copy the world's own materials where the art libraries have them.
#pragma once

#include "avatar/gear/GearDef.h"

namespace OstrelKethra::Client::GearMaterials {

MaterialPtr SurfaceMaterial(GearSurface surface, Color tint);

}  // namespace OstrelKethra::Client::GearMaterials
