/*
 * Picks the near nodes whose weak spots are shown and hands each spot to the marks. Trees and
 * rocks fill separate groups of the nearest few, so neither kind can crowd out the other. A spot
 * is worked out in the node's frame and kept there until its sequence number or layer changes. The
 * calls to ShowSpot have to lie between BeginSpots and EndSpots.
 */
#include "worldview/nodes/WeakSpotPass.h"

#include <algorithm>
#include <array>

#include "net/client/GameClient.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/core/Gathering.h"
#include "shared/core/HeldItems.h"
#include "shared/world/nodes/NodeShapes.h"
#include "shared/world/nodes/WeakSpot.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SpotShowDistance = 9;

struct Candidate {
    NodeVis* Target = nullptr;
    float DistanceSq = MaxFloat;
};

using Nearest = std::array<Candidate, NodeMarks::MaxSpots>;

// Empty places hold MaxFloat and so fill first. After that an offer replaces the farthest one if
// it is nearer: 4 pushes out 9, while 12 is dropped. The result is not sorted.
void Offer(Nearest& nearest, Candidate candidate) {
    Candidate& farthest = *std::ranges::max_element(nearest, {}, &Candidate::DistanceSq);
    if (candidate.DistanceSq < farthest.DistanceSq) farthest = candidate;
}

// The spot is kept in the node's frame, so that its star follows the node's shake.
SurfaceContact ToLocal(NodeVis& node, SurfaceContact spot) {
    const bool rock = IsRock(node.Kind);
    if (rock) spot = RockSurface::Snap(node.SurfaceOf(), spot.Point, spot.Normal);
    // A rock's spot was snapped to the meshes as they stand now, so the present transform is
    // undone. A tree's spot belongs to the tree at rest; undoing a pose in mid-shake would build
    // that swing into the stored point.
    const Matrix4 toLocal =
        rock ? node.Root->WorldToLocal()
             : Matrix4::TRS(node.RestPos(), Quaternion::FromYaw(node.Yaw), node.Root->LocalScale()).Inverse();
    return {toLocal.MultiplyPoint(spot.Point), toLocal.MultiplyVector(spot.Normal).Normalized()};
}

void Show(NodeMarks& marks, const GameClient& client, NodeVis& node) {
    const std::optional<WeakSpotPoint> spot = client.WeakSpotOf(node.Id);
    const NodeSpawn* record = FindRecord(client, node.Id);
    if (!spot || !record) return;
    const auto known = client.NodeSpots.find(node.Id);
    const NodeSpotInfo info = known == client.NodeSpots.end() ? NodeSpotInfo{} : known->second;

    if (info.Seq != node.SpotSeq || record->Layer != node.SpotLayer || node.Settling()) {
        node.SpotLocal =
            ToLocal(node, {ToVector3(spot->Pos), ToVector3(NodeShapes::Normal(*record, spot->Angle, info.Height))});
    }
    // While a rock settles its spot is worked out every frame. The keys are held back until it is
    // still, so that a changed layer gets one last placing on the final shape.
    if (!node.Settling()) {
        node.SpotSeq = info.Seq;
        node.SpotLayer = record->Layer;
    }
    marks.ShowSpot(node.Id, info.Seq, *node.Root, node.SpotLocal);
}

}  // namespace

void UpdateSpots(NodeMarks& marks, const GameClient& client, std::span<NodeVis* const> nearNodes, Vector3 eye,
                 ItemId held) {
    const ItemId tool = HeldItems::Shown(held);
    Nearest trees, rocks;
    for (NodeVis* node : nearNodes) {
        const float distanceSq = node->DistanceSq(eye);
        // A breaking rock is still active, so it has to be ruled out by its countdown.
        if (distanceSq > Square(SpotShowDistance) || !node->Root->ActiveSelf() || node->Breaking > 0) continue;
        if (!WeakSpot::Has(node->Kind) || !Gathering::Spots(tool, node->Kind)) continue;
        Offer(node->Kind == NodeKind::Tree ? trees : rocks, {node, distanceSq});
    }

    marks.BeginSpots();
    for (const Nearest& group : {trees, rocks}) {
        for (const Candidate& candidate : group) {
            if (candidate.Target) Show(marks, client, *candidate.Target);
        }
    }
    marks.EndSpots();
}

}  // namespace OstrelKethra::Client
