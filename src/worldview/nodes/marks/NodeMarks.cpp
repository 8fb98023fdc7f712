/*
 * Draws animated stars over weak spots and passes scars and cracks on to the decals. Each pass
 * marks the spots it names as used, and its end frees the rest. The marks last until the next pass
 * begins, which lets Scar test against the stars on show between passes. The animation is worked
 * out from the current time when a spot is named, so a star moves only as long as passes keep
 * naming it.
 */
#include "worldview/nodes/marks/NodeMarks.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "meshes/motion/Ease.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "worldview/nodes/marks/MarkTextures.h"

namespace OstrelKethra::Client {
namespace {

constexpr float PopSeconds = 0.3f;
constexpr float FlashSeconds = 0.6f;
constexpr float StarLift = 0.03f;
constexpr float FaintestStar = 0.002f;

// A far star is drawn larger, so that it stays easy to find.
constexpr float GrowFromDistance = 1.5f;
constexpr float GrowOverDistance = 6;
constexpr float GrowthPerMetre = 0.18f;

void Place(Renderer& quad, const Pose& billboard, float spin, float size, float alpha) {
    quad.GetNode()->SetPose(billboard.Position, billboard.Rotation * Quaternion::Euler(0, 0, spin));
    quad.GetNode()->SetLocalScale(size);
    MarkKit::SetAlpha(quad, alpha);
}

}  // namespace

void NodeMarks::Spot::SetVisible(bool visible) const {
    Star->GetNode()->SetActive(visible);
    Spark->GetNode()->SetActive(visible);
}

NodeMarks::NodeMarks(Node* parent, Node* viewer) : _viewer(viewer), _kit(parent) {
    const MaterialPtr star = MarkKit::MakeGlint(MarkTextures::Star());
    const MaterialPtr twinkle = MarkKit::MakeGlint(MarkTextures::Twinkle());
    for (Spot& spot : _spots) {
        spot.Star = _kit.NewQuad("Weak spot star", star);
        spot.Spark = _kit.NewQuad("Weak spot twinkle", twinkle);
    }
}

void NodeMarks::BeginSpots() {
    // The owner is kept, so that ChooseSpot can find the same spot again and its animation runs
    // on.
    for (Spot& spot : _spots) spot.Used = false;
}

void NodeMarks::EndSpots() {
    for (Spot& spot : _spots) {
        if (spot.Used || spot.NodeId == Free) continue;
        spot.SetVisible(false);
        spot.NodeId = Free;
    }
}

// Of those that this pass has not used: the node's own, else a free one, else any.
NodeMarks::Spot* NodeMarks::ChooseSpot(int nodeId) {
    // False sorts before true, so the tuple ranks unused first, then the same node, then free. If
    // one spot is used, one belongs to node 7 and one is free, node 7 gets its own and node 9 the
    // free one.
    Spot& best = *std::ranges::min_element(_spots, {}, [&](const Spot& spot) {
        return std::tuple(spot.Used, spot.NodeId != nodeId, spot.NodeId != Free);
    });
    // The best is used only if all are, and then the new spot is not drawn.
    return best.Used ? nullptr : &best;
}

void NodeMarks::ShowSpot(int nodeId, int seq, const Node& root, const SurfaceContact& local) {
    Spot* spot = ChooseSpot(nodeId);
    if (!spot) return;
    spot->Used = true;
    spot->World = root.TransformPoint(local.Point);
    // Only a new node or sequence number restarts the pop and flash and clears nearby scars. A
    // spot freed by EndSpots counts as new when it returns.
    if (spot->NodeId != nodeId || spot->Seq != seq) {
        spot->NodeId = nodeId;
        spot->Seq = seq;
        spot->Shown = Time::Now();
        _decals.ClearScarsNear(nodeId, spot->World, SpotClear);
    }
    Draw(*spot, root.TransformDirection(local.Normal).NormalizedOr(Vector3::Forward));
}

void NodeMarks::Draw(const Spot& spot, Vector3 normal) const {
    // Without a viewer the star faces along its normal, at full strength and without growth.
    const Vector3 toViewer = _viewer ? _viewer->Position() - spot.World : normal;
    const Vector3 view = toViewer.NormalizedOr(normal);
    // A star is at full strength up to about 73 degrees from its normal and gone by about 96, so
    // it fades out as it turns away.
    const float facing = SmoothRamp(-0.1f, 0.3f, Vector3::Dot(normal, view));
    spot.SetVisible(facing > FaintestStar);
    if (facing <= FaintestStar) return;

    const float now = Time::Now(), age = now - spot.Shown;
    const float phase = 0.37f * spot.NodeId + 1.7f * spot.Seq;
    const float flash = 1 - Clamp01(age / FlashSeconds);
    const float pulse = 0.5f + 0.5f * std::sin(phase + 3 * now);
    // The eighth power leaves short peaks with calm between them: a sine of 0.7 gives only 0.06.
    // Peaks come about every 1.1 seconds.
    const float sparkle = std::pow(std::abs(std::sin(2 * phase + 2.85f * now)), 8.0f);
    // Showcase nodes have ids in the millions, at which a float could no longer hold the rest of the angle.
    const float spin = 23 * (spot.NodeId % 360) + 9 * now + 7 * std::sin(phase + 0.9f * now);
    // Growth is 1 up to 1.5 metres, 1.54 at 4.5, and stays at 2.08 from 7.5 on.
    const float growth = 1 + GrowthPerMetre * Clamp(toViewer.Length() - GrowFromDistance, 0.0f, GrowOverDistance);
    const float size =
        growth * Ease::OutBack(Clamp01(age / PopSeconds)) * (0.3f + 0.05f * pulse + 0.07f * sparkle + 0.12f * flash);

    // The star is lifted along the surface normal but turned to the viewer, with its -z side in
    // front.
    const Pose billboard{spot.World + normal * StarLift,
                         Quaternion::LookRotation(-view, _viewer ? _viewer->Up() : Vector3::Up)};
    Place(*spot.Star, billboard, spin, size, facing * (0.9f + 0.12f * pulse + 0.3f * sparkle + 0.6f * flash));
    // The extra 45 degrees put the spark's rays between the star's.
    Place(*spot.Spark, billboard, spin + 45, size * (0.45f + 0.4f * sparkle + 0.3f * flash),
          facing * (0.2f + 0.8f * sparkle + 0.5f * flash));
}

bool NodeMarks::NearSpot(int nodeId, Vector3 point) const {
    return std::ranges::any_of(_spots, [&](const Spot& spot) {
        return spot.Used && spot.NodeId == nodeId && Vector3::Distance(spot.World, point) < SpotClear;
    });
}

void NodeMarks::Scar(int nodeId, NodeKind kind, Node* root, const SurfaceContact& at) {
    // Bushes take no scars. Trees take them anywhere, and other kinds only outside the clear
    // radius of a star.
    if (kind == NodeKind::Bush || (kind != NodeKind::Tree && NearSpot(nodeId, at.Point))) return;
    _decals.Scar(nodeId, kind, root, at);
}

}  // namespace OstrelKethra::Client
