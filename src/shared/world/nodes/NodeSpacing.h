// Keeps the scattered resource nodes from standing inside one another: a tree through a rock, a bush round a trunk.
// Server and client scatter the nodes independently, so every test here is single precision in a fixed order.
#pragma once

#include <vector>

#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared {

class NodeSpacing {
public:
    NodeSpacing();

    // The ground a node of this kind keeps to itself, in metres from its base point.
    static float ClearRadius(NodeKind kind);

    // True when a node of this kind at (x, z) would keep clear of every node taken so far.
    bool IsClear(NodeKind kind, float x, float z) const;
    void Take(const NodeSpawn& node);

private:
    struct Taken {
        NodeKind Kind;
        float X;
        float Z;
    };

    static int CellOf(float coordinate);
    const std::vector<Taken>* Cell(int cellX, int cellZ) const;

    std::vector<std::vector<Taken>> _cells;  // Row-major, z outer.
};

}  // namespace OstrelKethra::Shared
