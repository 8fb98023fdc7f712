/*
 * Chooses a chunk's material by whether any of its vertices has blue in its colour.
 */
#include "worldview/landscape/TerrainMaterials.h"

#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace OstrelKethra::Client {

bool HasRock(const MeshData& chunk) {
    for (int vertex = 0; vertex < chunk.VertexCount(); ++vertex) {
        if (chunk.ColorAt(vertex).B != 0.0f) return true;
    }
    return false;
}

const MaterialPtr& TerrainMaterials::For(const MeshData& chunk) {
    if (HasRock(chunk)) return _full;
    if (!_rockless) {
        // Made for the first chunk without rock, then shared. The keyword goes on the copy, so
        // that _full still draws rock.
        _rockless = _full->Clone();
        _rockless->EnableKeyword("NO_ROCK");
    }
    return _rockless;
}

}  // namespace OstrelKethra::Client
