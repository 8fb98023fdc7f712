// The scars that blows leave on trees and rocks, and the cracks of a breaking rock. Both come from fixed pools and
// hang below their node, so they move with it.
#pragma once

#include <array>
#include <cstdint>

#include "shared/world/nodes/NodeSpawn.h"
#include "worldview/nodes/marks/MarkKit.h"
#include "worldview/nodes/rocks/RockSurface.h"

namespace OstrelKethra::Client {

class NodeDecals {
public:
    static constexpr int ScarsPerNode = 6;
    static constexpr int ScarPool = 48;
    static constexpr int CrackPool = 24;

    explicit NodeDecals(const MarkKit& kit);

    // The node's oldest scar gives way at its limit, and the oldest anywhere when the pool is spent.
    void Scar(int nodeId, NodeKind kind, Node* root, const SurfaceContact& at);
    void Crack(int nodeId, Node* root, const SurfaceContact& at, float size);

    void ClearScarsNear(int nodeId, Vector3 point, float reach);
    void Clear(int nodeId);

private:
    static constexpr int Idle = -1;

    struct Quad {
        Handle<Renderer> Picture;
        int NodeId = Idle;
        std::uint64_t Born = 0;  // Counts the scars placed.
    };

    const MaterialPtr& ScarMaterial(NodeKind kind) const;
    Quad& TakeScar(int nodeId);
    void Release(Quad& quad);
    void Fade(int nodeId);

    const MarkKit& _kit;
    MaterialPtr _gouge, _scuff, _scuffMetal, _scuffSulfur;
    std::array<Quad, ScarPool> _scars;
    std::array<Quad, CrackPool> _cracks;
    std::uint64_t _scarsPlaced = 0;
    int _crackCursor = 0;
};

}  // namespace OstrelKethra::Client
