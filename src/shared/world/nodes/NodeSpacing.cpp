#include "shared/world/nodes/NodeSpacing.h"

#include "base/Math.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Shared {
namespace {

// A rock is drawn 2.5 m across; a bush with its companions spreads about 1.6 m; a trunk flares at its root.
constexpr float TreeClearance = 0.45f;
constexpr float BushClearance = 0.8f;
constexpr float RockClearance = 1.3f;

// Wider than any two clearances together, so that a node is only ever checked against its own and the next cells.
constexpr float CellSize = 4.0f;
constexpr int CellsAcross = static_cast<int>(2.0f * GameConfig::WorldHalfSize / CellSize) + 1;

}  // namespace

NodeSpacing::NodeSpacing() : _cells(static_cast<size_t>(CellsAcross) * CellsAcross) {}

float NodeSpacing::ClearRadius(NodeKind kind) {
    if (kind == NodeKind::Tree) return TreeClearance;
    if (kind == NodeKind::Bush) return BushClearance;
    return RockClearance;
}

int NodeSpacing::CellOf(float coordinate) {
    return Clamp(FloorToInt((coordinate + GameConfig::WorldHalfSize) / CellSize), 0, CellsAcross - 1);
}

const std::vector<NodeSpacing::Taken>* NodeSpacing::Cell(int cellX, int cellZ) const {
    if (cellX < 0 || cellZ < 0 || cellX >= CellsAcross || cellZ >= CellsAcross) return nullptr;
    return &_cells[static_cast<size_t>(cellZ) * CellsAcross + static_cast<size_t>(cellX)];
}

bool NodeSpacing::IsClear(NodeKind kind, float x, float z) const {
    const int centreX = CellOf(x), centreZ = CellOf(z);
    for (int cellZ = centreZ - 1; cellZ <= centreZ + 1; ++cellZ) {
        for (int cellX = centreX - 1; cellX <= centreX + 1; ++cellX) {
            const std::vector<Taken>* cell = Cell(cellX, cellZ);
            if (!cell) continue;
            for (const Taken& other : *cell) {
                const float reach = ClearRadius(kind) + ClearRadius(other.Kind);
                const float dx = x - other.X, dz = z - other.Z;
                if (dx * dx + dz * dz < reach * reach) return false;
            }
        }
    }
    return true;
}

void NodeSpacing::Take(const NodeSpawn& node) {
    const size_t cell = static_cast<size_t>(CellOf(node.Z)) * CellsAcross + static_cast<size_t>(CellOf(node.X));
    _cells[cell].push_back({node.Kind, node.X, node.Z});
}

}  // namespace OstrelKethra::Shared
