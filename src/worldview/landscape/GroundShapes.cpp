/*
 * Cuts the height field's grid into blocks of up to TerrainChunkCells cells a side and meshes each
 * from one GroundMap, which goes to the caller along with the blocks. A block for which the map
 * gives no full mesh is left out. Coarser meshes are made in the order of TerrainLevels::Steps, so
 * an index into Coarse is also the index of its level.
 */
#include "worldview/landscape/GroundShapes.h"

#include <utility>

namespace OstrelKethra::Client {
namespace {

TerrainBlock MakeBlock(const GroundMap& ground, int x0, int z0, int width, int depth, MeshData full, bool coarseFar) {
    TerrainBlock block{x0, z0, width, depth, MeshShape(std::move(full)), {}};
    if (!coarseFar) return block;
    // A block with a full mesh rises above the sea floor, so it has every coarser one too.
    for (const int step : TerrainLevels::Steps)
        block.Coarse.emplace_back(std::move(*ground.CoarseChunkData(x0, z0, width, depth, step)));
    return block;
}

}  // namespace

GroundShapes MakeGroundShapes(const HeightField& field, std::span<const NodeSpawn> nodes, bool coarseFar) {
    GroundShapes shapes{GroundMap(field, nodes), {}, coarseFar};
    constexpr int Cells = GroundMap::Res - 1;
    for (int z0 = 0; z0 < Cells; z0 += TerrainChunkCells) {
        for (int x0 = 0; x0 < Cells; x0 += TerrainChunkCells) {
            // The last row and column take what is left: 120 cells would give blocks from 0, 50
            // and 100, the last only 20 wide.
            const int width = Min(TerrainChunkCells, Cells - x0), depth = Min(TerrainChunkCells, Cells - z0);
            std::optional<MeshData> full = shapes.Ground.ChunkData(x0, z0, width, depth);
            if (full)
                shapes.Blocks.push_back(MakeBlock(shapes.Ground, x0, z0, width, depth, std::move(*full), coarseFar));
        }
    }
    return shapes;
}

}  // namespace OstrelKethra::Client
