/*
 * Marks nodes by lending them quads from two fixed arrays. A quad belongs to the node whose id it
 * holds, and hangs below that node's root until it is released or taken for another. Scars are
 * picked by owner and age, where age comes from a running count of placements and not from a
 * clock, and Fade turns that age into opacity. Cracks simply go round in a ring and do not fade.
 */
#include "worldview/nodes/marks/NodeDecals.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/Rand.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "worldview/nodes/marks/MarkTextures.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BarkBias = 0.18f;
constexpr float RockBias = 0.035f;
constexpr Vector2 GougeSize{0.2f, 0.13f};
constexpr Vector2 ScuffSize{0.24f, 0.2f};
constexpr float ScarLift = 0.008f;
constexpr float CrackLift = 0.01f;
constexpr float FadePerScar = 0.14f;
constexpr float SmallestRootScale = 0.01f;

// Lays a quad on a surface below `root`; `size` is in world metres.
void Lay(Node& quad, Node* root, Vector3 point, Vector3 normal, float roll, Vector2 size) {
    // An up vector parallel to the view direction would leave the rotation undefined. Normals
    // within about 26 degrees of vertical therefore use Forward instead.
    const Vector3 up = std::abs(normal.Y) > 0.9f ? Vector3::Forward : Vector3::Up;
    // Dividing by the root's scale cancels it: 0.2 metres under a root scaled by 2 becomes a local
    // 0.1. The lower limit avoids division by zero.
    const Vector3 rootScale = Vector3::Max(root->LossyScale(), Vector3::Uniform(SmallestRootScale));
    quad.SetParent(root);
    // The quad's visible side is -z, so its forward axis must point into the surface.
    quad.SetPose(point, Quaternion::LookRotation(-normal, up) * Quaternion::Euler(0, 0, roll));
    quad.SetLocalScale({size.X / rootScale.X, size.Y / rootScale.Y, 1});
    quad.SetActive(true);
}

}  // namespace

NodeDecals::NodeDecals(const MarkKit& kit) : _kit(kit) {
    const TexturePtr scuff = MarkTextures::StoneScuff();
    _gouge = MarkKit::MakeMaterial(MarkTextures::BarkGouge(), BarkBias);
    _scuff = MarkKit::MakeMaterial(scuff, RockBias);
    _scuffMetal = MarkKit::MakeMaterial(scuff, RockBias, {0.85f, 0.75f, 0.68f});
    _scuffSulfur = MarkKit::MakeMaterial(scuff, RockBias, {1, 0.92f, 0.55f});
    const MaterialPtr crack = MarkKit::MakeMaterial(MarkTextures::RockCrack(), RockBias);
    // The gouge is a placeholder, as Scar sets the material that fits the kind of node.
    for (Quad& quad : _scars) quad.Picture = kit.NewQuad("Scar", _gouge);
    for (Quad& quad : _cracks) quad.Picture = kit.NewQuad("Crack", crack);
}

const MaterialPtr& NodeDecals::ScarMaterial(NodeKind kind) const {
    switch (kind) {
        case NodeKind::Tree: return _gouge;
        case NodeKind::Metal: return _scuffMetal;
        case NodeKind::Sulfur: return _scuffSulfur;
        default: return _scuff;
    }
}

NodeDecals::Quad& NodeDecals::TakeScar(int nodeId) {
    const bool full = std::ranges::count(_scars, nodeId, &Quad::NodeId) >= ScarsPerNode;
    const int preferredOwner = full ? nodeId : Idle;
    // Pairs compare the owner test first, where false sorts before true, then the age. A node with
    // six scars gets its own oldest back. A node with two gets an idle quad, or, if none is idle,
    // the oldest of all 48.
    Quad& scar = *std::ranges::min_element(
        _scars, {}, [&](const Quad& quad) { return std::pair(quad.NodeId != preferredOwner, quad.Born); });
    if (const int owner = std::exchange(scar.NodeId, nodeId); owner != Idle) Fade(owner);
    scar.Born = ++_scarsPlaced;
    return scar;
}

void NodeDecals::Scar(int nodeId, NodeKind kind, Node* root, const SurfaceContact& at) {
    Renderer& picture = *TakeScar(nodeId).Picture;
    const Vector3 normal = at.Normal.NormalizedOr(Vector3::Forward);
    // This must come before Fade, which copies the tint from the material in use.
    picture.SetMaterial(ScarMaterial(kind));
    Lay(*picture.GetNode(), root, at.Point + normal * ScarLift, normal, Rand::Range(-25, 25),
        (kind == NodeKind::Tree ? GougeSize : ScuffSize) * Rand::Range(0.85f, 1.2f));
    Fade(nodeId);
}

void NodeDecals::Crack(int nodeId, Node* root, const SurfaceContact& at, float size) {
    Quad& crack = _cracks[_crackCursor];
    // The 25th crack takes over the first one's quad, whichever node holds it.
    _crackCursor = (_crackCursor + 1) % CrackPool;
    crack.NodeId = nodeId;
    const Vector3 normal = at.Normal.NormalizedOr(Vector3::Up);
    Lay(*crack.Picture->GetNode(), root, at.Point + normal * CrackLift, normal, Rand::Range(0, 360), {size, size});
}

void NodeDecals::Release(Quad& quad) {
    quad.NodeId = Idle;
    _kit.PutAway(*quad.Picture);
}

// The newest scar is opaque, and each older one a step fainter.
void NodeDecals::Fade(int nodeId) {
    for (Quad& scar : _scars) {
        if (scar.NodeId != nodeId) continue;
        const auto newer = std::ranges::count_if(
            _scars, [&](const Quad& other) { return other.NodeId == nodeId && other.Born > scar.Born; });
        // With six scars the oldest has five newer ones and an alpha of 0.3. A higher limit per
        // node needs a smaller step, since the alpha would pass below zero at eight newer scars.
        MarkKit::SetAlpha(*scar.Picture, 1 - FadePerScar * newer);
    }
}

void NodeDecals::ClearScarsNear(int nodeId, Vector3 point, float reach) {
    for (Quad& scar : _scars) {
        // Release changes the quad's owner but not the array, so it can be called inside the loop.
        if (scar.NodeId == nodeId && Vector3::Distance(scar.Picture->GetNode()->Position(), point) < reach)
            Release(scar);
    }
    Fade(nodeId);
}

void NodeDecals::Clear(int nodeId) {
    // Any finite distance is below infinity, so this releases all of the node's scars.
    ClearScarsNear(nodeId, Vector3::Zero, Infinity);
    for (Quad& crack : _cracks) {
        if (crack.NodeId == nodeId) Release(crack);
    }
}

}  // namespace OstrelKethra::Client
