/*
 * Switches each chunk between its full and coarser meshes by the flat distance from the eye to the
 * nearest point of its area, scaled by the zoom. The eye's height plays no part.
 */
#include "worldview/landscape/TerrainLevels.h"

#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {

int TerrainLevels::LevelAt(float distance) {
    // Reaches must ascend for this count to work: 89 gives 0, 90 gives 1 and 200 gives 2.
    int level = 0;
    while (level < static_cast<int>(Reaches.size()) && distance >= Reaches[level]) ++level;
    return level;
}

void TerrainLevels::ShowFrom(Vector3 eye, float zoom) {
    const Vector2 ground = eye.XZ();
    for (const Chunk& chunk : _chunks) {
        const int level = LevelAt(Vector2::Distance(ground, chunk.Area.ClosestPoint(ground)) * zoom);
        if (Renderer* full = chunk.Full) full->SetEnabled(level == 0);
        for (std::size_t coarse = 0; coarse < chunk.Coarse.size(); ++coarse) {
            if (Renderer* mesh = chunk.Coarse[coarse]) mesh->SetEnabled(level == static_cast<int>(coarse) + 1);
        }
    }
}

}  // namespace OstrelKethra::Client
