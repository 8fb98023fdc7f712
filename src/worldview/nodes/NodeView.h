// The island's trees, rocks and bushes in the scene, kept in step with the client: which are drawn, which are near
// enough to move, and what happens when one is struck, broken, emptied or grows back.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "worldview/nodes/NodeHits.h"
#include "worldview/nodes/NodeModels.h"
#include "worldview/nodes/Passer.h"

namespace OstrelKethra::Client {

struct NodeFrame {
    Vector3 Eye;
    ItemId Held = ItemId::None;
    float OwnSpeed = 0;  // Over the ground.
    std::span<const Passer> Passers{};
};

class NodeView {
public:
    // Builds all of the client's nodes, and listens to their changes.
    NodeView(ViewContext& context, WorldDebris& debris);
    NodeView(const NodeView&) = delete;

    // Once a frame, in this order. Culling looks at a share of the nodes each time.
    void CullNodes(Vector3 eye);
    void UpdateNodes(float dt, const NodeFrame& frame);

    // Shows a blow on the near node that it landed on, if there is one.
    void HitNode(const NodeBlow& blow);
    // Sends only the token, for the server's word on a blow that was predicted.
    void ConfirmHit(Vector3 at);

    // The nearest of the near nodes in plan, or null.
    NodeVis* NodeAt(float x, float z, float maxDistance) const;
    // Null for an unknown id.
    NodeVis* Find(int id);
    // A tree for an unknown id.
    NodeKind NodeKindOf(int id) const;

    const Event<FxKind, Vector3, Vector3, Vector3>& Impact() const { return _effects.Impact; }

private:
    void AddNode(const NodeSpawn& spawn);
    void Cull(NodeVis& node, Vector3 eye);
    bool SomeoneBrushes(const NodeVis& bush, const NodeFrame& frame) const;
    void OnNodeLayer(int id, std::uint8_t layer);
    void OnNodeChanged(int id, bool alive);
    void Respawn(NodeVis& node);
    void Kill(NodeVis& node);

    ViewContext& _context;
    WorldDebris& _debris;
    NodeMarks _marks;
    NodeModels _models{_context};
    NodeEffects _effects{_context, _debris, _marks};
    NodeHits _hits{_context, _debris, _marks, _effects};

    std::map<int, NodeVis> _nodes;
    std::vector<NodeVis*> _nodeList;
    std::vector<NodeVis*> _nearNodes;
    std::size_t _cullCursor = 0;
    Subscriptions _subscriptions;
};

}  // namespace OstrelKethra::Client
