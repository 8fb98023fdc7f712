// What a gathering blow shows where it lands: a shake, chips, an impact, a scar and the token of what was gathered.
#pragma once

#include "shared/core/ItemId.h"
#include "worldview/nodes/NodeEffects.h"

namespace OstrelKethra::Client {

struct NodeBlow {
    Vector3 At;
    ItemId Tool = ItemId::None;
    bool Mine = false;
    bool Predicted = false;  // Shown before the server has confirmed it, so nothing is gathered yet.
};

class NodeHits {
public:
    NodeHits(const ViewContext& context, WorldDebris& debris, NodeMarks& marks, NodeEffects& effects)
        : _context(context), _debris(debris), _marks(marks), _effects(effects) {}

    void Strike(NodeVis& node, const NodeBlow& blow);

private:
    SurfaceContact FindContact(NodeVis& node, const NodeBlow& blow) const;
    void ShowImpact(FxKind kind, const SurfaceContact& contact);
    void Glance(NodeVis& node, const SurfaceContact& contact);
    void ShakeNode(NodeVis& node, const NodeBlow& blow, float strength, Vector3 towardsCamera) const;
    void SprayChips(const NodeVis& node, Vector3 from, float strength, Vector3 towardsCamera);
    void ShedLeaves(const NodeVis& tree);

    const ViewContext& _context;
    WorldDebris& _debris;
    NodeMarks& _marks;
    NodeEffects& _effects;
};

// The unit direction of a player's blow. An own blow, or an unknown player's, comes from the camera.
Vector3 BlowDirection(const ViewContext& context, int source, Vector3 at);
// Whether the attacker swings a heavy weapon. `ownHeld` is the item in the own player's hands.
bool HeavyBlow(const GameClient& client, int attacker, ItemId ownHeld);

}  // namespace OstrelKethra::Client
