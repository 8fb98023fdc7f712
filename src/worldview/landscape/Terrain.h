// Puts the island's ground and the sea round it into the scene.
#pragma once

#include <vector>

#include "worldview/landscape/GroundShapes.h"
#include "worldview/landscape/TerrainLevels.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class ArtLibrary;

// In the art library's terrain material, or else in `fallback`. `art` may be null, here and below. Blocks that have
// coarser meshes show them from afar; without them the levels are empty.
TerrainLevels BuildTerrain(Node* parent, std::vector<TerrainBlock> blocks, const ArtLibrary* art,
                           const MaterialPtr& fallback);

// With art, `water` is also given the island's heights, by which it knows its depth.
void BuildSea(Node* parent, const GroundMap& ground, const ArtLibrary* art, const MaterialPtr& water);

}  // namespace OstrelKethra::Client
