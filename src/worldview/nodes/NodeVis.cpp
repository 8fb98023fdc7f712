/*
 * Derives a node's looks from its id and its scale and rest place from Squash. Shrinking and
 * sinking share one eased value, so they stay in step while a layer settles. Whoever changes
 * SquashTo must either let the settling run or call SnapToRest.
 */
#include "worldview/nodes/NodeVis.h"

#include <cmath>

#include "meshes/motion/Ease.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "shared/world/nodes/NodeShape.h"
#include "shared/world/terrain/GroundCover.h"

namespace OstrelKethra::Client {

NodeVis::NodeVis(const NodeSpawn& spawn, Node* parent)
    : Id(spawn.Id),
      Kind(spawn.Kind),
      Root(Node::Create("Node", parent)),
      Pos(spawn.X, spawn.Y, spawn.Z),
      Yaw(static_cast<float>(WrapMul(Id, 47) % 360)),
      Phase(TwoPi * std::fmod(Id * 0.618f, 1.0f)),
      SquashTo(spawn.Layer != 0 ? 1 : 0) {
    // A node that spawns with its layer already broken starts out settled.
    SnapToRest();
}

float NodeVis::Hash(int salt) const {
    return GroundCover::Hash01(WrapAdd(salt, WrapMul(31, Id)), WrapSub(17 * salt, Id));
}

bool NodeVis::ShownNear() const {
    return Near && Root->ActiveSelf();
}

float NodeVis::SquashEase() const {
    return Ease::InOutCubic(Clamp01(Squash));
}

float NodeVis::SquashScale() const {
    return Lerp(1, NodeShape::BrokenScale, SquashEase());
}

Vector3 NodeVis::RestPos() const {
    return Pos + Vector3::Down * (NodeShape::BrokenDrop * SquashEase());
}

// Sets only the scale; the position stays as it was until the next pose.
void NodeVis::FinishSquash() {
    Squash = SquashTo;
    Root->SetLocalScale(SquashScale());
}

void NodeVis::SnapToRest() {
    FinishSquash();
    Root->SetPose(RestPos(), Quaternion::FromYaw(Yaw));
}

RockSurface::Meshes NodeVis::SurfaceOf() {
    if (!IsRock(Kind)) return {};
    // Looked up once and kept, so the rock's model must be in place before the first call.
    if (!_surface) _surface = RockSurface::Lod0(*Root);
    return *_surface;
}

}  // namespace OstrelKethra::Client
