// What a resource node throws off when it breaks: chips, dust, cracks, leaves, or the whole tree.
#pragma once

#include "base/Event.h"
#include "shared/combat/FxKind.h"
#include "worldview/nodes/NodeVis.h"
#include "worldview/nodes/debris/WorldDebris.h"
#include "worldview/nodes/marks/NodeMarks.h"

namespace OstrelKethra::Client {

class NodeEffects {
public:
    NodeEffects(ViewContext& context, WorldDebris& debris, NodeMarks& marks)
        : _context(context), _debris(debris), _marks(marks) {}

    void BreakLayer(const NodeVis& rock);
    void CrackRock(NodeVis& rock, int count, float size);
    // Also hides the rock and makes it whole again, ready to respawn.
    void BurstRock(NodeVis& rock);
    void StripBush(const NodeVis& bush);
    // It falls away from the camera, unless too many are falling already.
    void FellTree(const NodeVis& tree);

    // The height at which a node's chips bounce.
    static float Ground(const NodeVis& node) { return node.Pos.Y + 0.03f; }

    // For the weapon effects: the kind, the point, the way of the blow, and the surface's normal or zero.
    Event<FxKind, Vector3, Vector3, Vector3> Impact;

private:
    ViewContext& _context;
    WorldDebris& _debris;
    NodeMarks& _marks;
};

// The client's record of the node, or null.
const NodeSpawn* FindRecord(const GameClient& client, int nodeId);

}  // namespace OstrelKethra::Client
