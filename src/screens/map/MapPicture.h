// The island's map as a texture: baked from the heights, the ground cover, the ruins and the sites, then packed into
// blocks with its levels. The last two made are kept for the program's life with a digest of what they were made from,
// so that a new connection to the same island takes its picture instead of baking and packing it again.
#pragma once

#include <span>

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/world/map/MapBake.h"

namespace OstrelKethra::Client {

struct MapSource {
    const HeightField& Field;
    MapBake::Layers Layers;
    std::span<const MonumentLayout> Monuments;
    int Size = 0;  // Pixels a side.
};

namespace MapPicture {

// Safe on a worker. What the source points to is read until it returns.
TexturePtr Make(const MapSource& source);

}  // namespace MapPicture
}  // namespace OstrelKethra::Client
