// The ground cover as the views use it: its layers, their sampling and its hashes, and what is drawn from them.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/render/Fwd.h"
#include "platform/render/MeshData.h"
#include "platform/render/SharedArray.h"
#include "settings/Namespaces.h"
#include "shared/world/terrain/GroundCover.h"

namespace OstrelKethra::Client {

class GroundMap : public GroundCover {
public:
    static constexpr float SeaFloor = -3.0f;  // The water hides whatever lies deeper, and no ground is drawn there.

    using GroundCover::GroundCover;

    // The terrain of a block of cells, with (forest, sand, rock, dirt) as its colours and (damp, macro) as its texture
    // coordinates. Null for a block that lies wholly on the deep sea floor.
    MeshPtr Chunk(int x0, int z0, int width, int depth) const;
    // The same block with a vertex at every `step`-th grid point inside, and at every grid point of its outline, so
    // that it meets a neighbour of any coarseness without a crack. A block too narrow for the step gets every point.
    MeshPtr CoarseChunk(int x0, int z0, int width, int depth, int step) const;
    // The data of the two above, for making them on another thread than the one that draws them. Blocks of one size
    // share their indices, so only one thread at a time may make them.
    std::optional<MeshData> ChunkData(int x0, int z0, int width, int depth) const;
    std::optional<MeshData> CoarseChunkData(int x0, int z0, int width, int depth, int step) const;

    // A new texture with one height for each grid point.
    TexturePtr HeightTexture() const;

private:
    // Every full block of one size is wound the same way, so its chunks read one list of indices until drawn.
    SharedArray<int> GridTrianglesOf(int width, int depth) const;

    mutable std::map<std::pair<int, int>, SharedArray<int>> _gridTriangles;  // By width and depth.
};

}  // namespace OstrelKethra::Client
