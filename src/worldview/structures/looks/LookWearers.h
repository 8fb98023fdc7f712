// Which building pieces wear the baked surfaces, and how near one must come before those need their full side. A
// surface baked smaller first shows the same until a texel of its largest level would cover more than a pixel, so it is
// baked again at that side only once a piece comes within reach.
#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client::LookWearers {

// Building pieces of any grade, and metal doors; not the deployables, loot and wrecks.
bool WearsBakedSurface(const Structure& piece);

// Metres from the camera within which a surface's largest level may be drawn in a picture `pictureRows` high, with
// the ground covered while the surfaces are baked again added.
float Reach(int pictureRows);

// The distance from `eye` to the nearest piece that wears a baked surface, where one stands within `reach`.
std::optional<float> NearestWithin(const StructureTable::Records& pieces, Vector3 eye, float reach);

}  // namespace OstrelKethra::Client::LookWearers
