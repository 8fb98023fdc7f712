/*
 * Keeps a NodeVis for each node of the client and carries the client's changes over to it. Culling
 * visits the nodes in turn, switches their roots on or off and maintains the list of near ones.
 * That list is all that brushing, animation, weak spots and blows look at, so a node that is not
 * near must be put straight into its final state. The change handlers do so, and start effects
 * only for nodes that are shown near.
 */
#include "worldview/nodes/NodeView.h"

#include <algorithm>

#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "worldview/nodes/NodeMotion.h"
#include "worldview/nodes/WeakSpotPass.h"

namespace OstrelKethra::Client {
namespace {

constexpr int NodeCullsPerFrame = 150;
constexpr float AnimateDistance = 45;
constexpr float HitReach = 2.5f;
constexpr float GrowSeconds = 0.8f;
constexpr float LayerBreakShake = 1.2f;  // Degrees.

constexpr float BrushReach = 0.95f;
constexpr float BrushSpeed = 0.5f;
constexpr float BrushRustle = 0.7f;
// Lower than BrushRustle, so a bush that is still being brushed starts again about every 0.125 s,
// not each frame.
constexpr float CalmRustle = 0.5f;  // Below this a bush can be brushed again.

}  // namespace

NodeView::NodeView(ViewContext& context, WorldDebris& debris)
    : _context(context), _debris(debris), _marks(context.Root, context.Cam->GetNode()) {
    const GameClient& client = context.Game;
    for (const auto& [id, spawn] : client.Nodes) AddNode(spawn);
    // A node enters this list only when its Near flag turns on, so the list cannot outgrow the
    // node count.
    _nearNodes.reserve(_nodeList.size());
    // The callbacks hold `this`, so the view has to stay at its address while they are subscribed.
    _subscriptions.push_back(client.NodeChanged.Subscribe([this](int id, bool alive) { OnNodeChanged(id, alive); }));
    _subscriptions.push_back(
        client.NodeLayerChanged.Subscribe([this](int id, std::uint8_t layer) { OnNodeLayer(id, layer); }));
}

void NodeView::AddNode(const NodeSpawn& spawn) {
    // A std::map does not move its elements, so the pointers put in the lists stay good as more
    // nodes are added.
    NodeVis& node = _nodes.try_emplace(spawn.Id, spawn, _context.Root).first->second;
    const bool alive = _context.Game.IsNodeAlive(node.Id);
    _nodeList.push_back(&node);
    _models.BuildNodeVisual(node);
    node.Root->SetActive(alive);
    _models.SetStump(node, !alive);
}

NodeVis* NodeView::Find(int id) {
    const auto found = _nodes.find(id);
    return found == _nodes.end() ? nullptr : &found->second;
}

NodeKind NodeView::NodeKindOf(int id) const {
    const NodeSpawn* record = FindRecord(_context.Game, id);
    return record ? record->Kind : NodeKind::Tree;
}

// Height is ignored. With no near nodes the search gives the end, hence null, and a node at
// exactly maxDistance does not count.
NodeVis* NodeView::NodeAt(float x, float z, float maxDistance) const {
    const auto distanceSq = [&](const NodeVis* node) { return node->DistanceSq({x, 0, z}); };
    const auto nearest = std::ranges::min_element(_nearNodes, {}, distanceSq);
    return nearest != _nearNodes.end() && distanceSq(*nearest) < Square(maxDistance) ? *nearest : nullptr;
}

void NodeView::Cull(NodeVis& node, Vector3 eye) {
    const float distanceSq = node.DistanceSq(eye);
    // A rock that is about to burst is already dead to the client, but stays drawn until its
    // countdown ends.
    const bool drawn = distanceSq < Square(_context.Quality.NodeDrawDistance) &&
                       (_context.Game.IsNodeAlive(node.Id) || node.Breaking > 0);
    const bool near = drawn && distanceSq < Square(AnimateDistance);
    node.Root->SetActive(drawn);
    if (near == node.Near) return;

    node.Near = near;
    if (near) return _nearNodes.push_back(&node);
    // Out of this list the node gets no more animation, so nothing would finish a countdown or a
    // settling. A rock caught while breaking is hidden without its burst, and the rest are snapped
    // to their final pose.
    std::erase(_nearNodes, &node);
    if (node.Breaking > 0) node.Root->SetActive(false);
    node.Breaking = 0;
    node.SnapToRest();
}

void NodeView::CullNodes(Vector3 eye) {
    // Guards the remainder below against a division by zero.
    if (_nodeList.empty()) return;
    for (int step = 0; step < NodeCullsPerFrame; ++step) {
        // The cursor carries over between frames: with 600 nodes each one is looked at every
        // fourth frame.
        _cullCursor = (_cullCursor + 1) % _nodeList.size();
        Cull(*_nodeList[_cullCursor], eye);
    }
}

// Someone who stands still inside a bush does not move it.
bool NodeView::SomeoneBrushes(const NodeVis& bush, const NodeFrame& frame) const {
    const auto touches = [&](Vector3 feet) { return bush.DistanceSq(feet) < Square(BrushReach); };
    if (frame.OwnSpeed > BrushSpeed && touches(ToVector3(_context.Game.RenderPos()))) return true;
    return std::ranges::any_of(
        frame.Passers, [&](const Passer& passer) { return passer.Speed >= BrushSpeed && touches(passer.Position); });
}

void NodeView::UpdateNodes(float dt, const NodeFrame& frame) {
    for (NodeVis* node : _nearNodes) {
        if (node->Kind == NodeKind::Bush && node->Rustle < CalmRustle && SomeoneBrushes(*node, frame))
            node->Rustle = BrushRustle;
        // Only the tremble uses the layer, so the record is looked up just for breaking nodes.
        const NodeSpawn* record = node->Breaking > 0 ? FindRecord(_context.Game, node->Id) : nullptr;
        AnimateNode(*node, record ? record->Layer : 0, dt, _effects);
    }
    // Comes after the animation, so that spots are placed on this frame's poses.
    UpdateSpots(_marks, _context.Game, _nearNodes, frame.Eye, frame.Held);
}

void NodeView::HitNode(const NodeBlow& blow) {
    if (NodeVis* node = NodeAt(blow.At.X, blow.At.Z, HitReach)) _hits.Strike(*node, blow);
}

void NodeView::ConfirmHit(Vector3 at) {
    if (const NodeVis* node = NodeAt(at.X, at.Z, HitReach)) _debris.FlyToPlayer(_debris.ChipOf(node->Kind), at);
}

void NodeView::OnNodeLayer(int id, std::uint8_t layer) {
    NodeVis* rock = Find(id);
    if (!rock) return;
    // Makes the spot pass work out the weak spot anew for the changed shape.
    rock->SpotLayer = -1;
    rock->SquashTo = layer != 0 ? 1 : 0;
    _marks.Clear(id);
    // No animation runs for such a node, so it takes the new shape at once and without effects.
    if (!rock->ShownNear()) return rock->SnapToRest();

    _effects.BreakLayer(*rock);
    rock->Shake = 1;
    // Keeps the stronger swing if a harder blow has set one.
    rock->ShakeAmp = Max(rock->ShakeAmp, LayerBreakShake);
    rock->CracksPending = true;
}

void NodeView::OnNodeChanged(int id, bool alive) {
    NodeVis* node = Find(id);
    if (!node) return;
    _marks.Clear(id);
    // Cracks owed to a layer that was settling must not appear on a dying rock or a new one.
    node->CracksPending = false;
    if (alive) {
        Respawn(*node);
    } else {
        Kill(*node);
    }
}

void NodeView::Respawn(NodeVis& node) {
    node.SquashTo = 0;
    node.Breaking = 0;
    node.SpotLayer = -1;
    // Uses the SquashTo set above, so the node returns whole and not at its broken size.
    node.SnapToRest();
    _models.SetStump(node, false);
    // Done without regard to distance; Cull hides the node again on its next turn if it is too far
    // off.
    node.Root->SetActive(true);
    if (_context.Ready) _context.Tweens.Play(Tweens::Kind::Grow, node.Root, GrowSeconds);
}

void NodeView::Kill(NodeVis& node) {
    // Has to be read before the root is switched off, since ShownNear tests that too.
    const bool near = node.ShownNear();
    if (near && IsRock(node.Kind)) {
        // Brings the rock to its final scale before the cracks are put on. The root stays active
        // so that AnimateNode can run the countdown of 0.22 s and burst it.
        node.FinishSquash();
        _effects.CrackRock(node, 4, 0.7f);
        node.Breaking = NodeVis::BreakSeconds;
        return;
    }
    node.Root->SetActive(false);
    _models.SetStump(node, true);
    if (near && node.Kind == NodeKind::Bush) _effects.StripBush(node);
    if (near && node.Kind == NodeKind::Tree) _effects.FellTree(node);
}

}  // namespace OstrelKethra::Client
