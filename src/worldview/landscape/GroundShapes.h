// The ground of a world as the landscape is put together from it: the cover of every sample and the terrain's meshes
// as plain data, the coarser ones too where far ground is drawn coarser. Made on any thread, as a whole: the blocks
// share their indices.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/MeshData.h"
#include "worldview/landscape/GroundMap.h"
#include "worldview/landscape/TerrainLevels.h"

namespace OstrelKethra::Client {

inline constexpr int TerrainChunkCells = 50;

// A mesh made away from the thread that draws it, with the box round it found there too.
struct MeshShape {
    MeshData Data;
    Bounds Box;

    explicit MeshShape(MeshData data) : Data(std::move(data)), Box(Data.ComputeBounds()) {}
};

// One block of cells of the terrain that rises above the deep sea floor.
struct TerrainBlock {
    int X0, Z0, Width, Depth;  // In grid cells.
    MeshShape Full;
    std::vector<MeshShape> Coarse;  // One for each of the far levels, or none.
};

struct GroundShapes {
    GroundMap Ground;
    std::vector<TerrainBlock> Blocks;
    bool CoarseFar;
};

// `field` must outlive what this makes: the cover reads it.
GroundShapes MakeGroundShapes(const HeightField& field, std::span<const NodeSpawn> nodes, bool coarseFar);

}  // namespace OstrelKethra::Client
