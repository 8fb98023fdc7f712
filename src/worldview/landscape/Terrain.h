// Puts the island's ground and the sea round it into the scene.
#pragma once

#include "worldview/landscape/GroundMap.h"
#include "worldview/landscape/TerrainLevels.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class ArtLibrary;

inline constexpr int TerrainChunkCells = 50;

// In the art library's terrain material, or else in `fallback`. `art` may be null, here and below. With `coarseFar`,
// each chunk also gets its coarser meshes, shown from afar; without it the levels are empty.
TerrainLevels BuildTerrain(Node* parent, const GroundMap& ground, const ArtLibrary* art, const MaterialPtr& fallback,
                           bool coarseFar);

// With art, `water` is also given the island's heights, by which it knows its depth.
void BuildSea(Node* parent, const GroundMap& ground, const ArtLibrary* art, const MaterialPtr& water);

}  // namespace OstrelKethra::Client
