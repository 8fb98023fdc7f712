// The small animations of a node near the player: a bush's rustle, the shake of a blow, the settling of a broken
// layer and the tremble of a rock about to burst.
#pragma once

namespace OstrelKethra::Client {

class NodeEffects;
struct NodeVis;

// Advances them and poses the node; one at rest is not touched. `layer` is the node's on the server.
void AnimateNode(NodeVis& node, int layer, float dt, NodeEffects& effects);

}  // namespace OstrelKethra::Client
