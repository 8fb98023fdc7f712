// The melee swing of the held item.
#include <cmath>

#include "firstperson/ViewModel.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float EdgeStep = 0.05f;  // Metres between the points along a box's edge.

void AddBoxEdges(const Matrix4& toItem, const Bounds& bounds, std::vector<Vector3>& points) {
    const auto cornerAt = [&](int corner) {
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        return toItem.MultiplyPoint(bounds.Center + Vector3::Scale(bounds.Extents, sign));
    };
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 from = cornerAt(corner);
        points.push_back(from);
        // Each edge once, from the corner with the axis' bit clear.
        for (const int axis : {1, 2, 4}) {
            if (corner & axis) continue;
            const Vector3 to = cornerAt(corner | axis);
            const int pieces = static_cast<int>(std::ceil(Vector3::Distance(from, to) / EdgeStep));
            for (int piece = 1; piece < pieces; ++piece)
                points.push_back(Vector3::Lerp(from, to, static_cast<float>(piece) / pieces));
        }
    }
}

}  // namespace

SwingPoses::Swing ViewModel::SwingFor(SwingStyle style, const ViewPoses::HoldPose& pose, bool backhand) {
    return _swings.SwingFor(style, pose, backhand, _itemId, [&] { return ItemLength(pose); });
}

SwingPoses::Swing ViewModel::SwingToContact(const Motion& motion, const ViewPoses::HoldPose& pose, const Pose& held,
                                            Vector3 lean) {
    const SwingPoses::Swing swing = SwingFor(motion.Style, pose, motion.Backhand);
    const Node* eye = _cam ? _cam->GetNode() : GetNode()->Parent();
    if (!motion.Contact.Found || !eye) return swing;
    ItemCorners(_corners);
    const Node* root = GetNode();
    const SwingReach::Hold hold{.Eye = {root->LocalPosition(), root->LocalRotation()},
                                .Pivot = pose.Pivot,
                                .Lean = lean,
                                .Grip = held.Position,
                                .ItemTurn = held.Rotation,
                                .GripPoint = pose.Right.Point};
    const SwingReach::Surface surface{.Point = eye->InverseTransformPoint(motion.Contact.Point),
                                      .Normal = eye->InverseTransformDirection(motion.Contact.Normal),
                                      .Up = eye->InverseTransformDirection(Vector3::Up),
                                      .Radius = motion.Contact.Radius};
    return _reach.Limit(swing, hold, _corners, surface);
}

// Points along the edges as well as the corners, so that a long shaft that passes through what it strikes is found
// there even when both its ends lie beyond.
void ViewModel::ItemCorners(std::vector<Vector3>& corners) const {
    corners.clear();
    Node* holder = Holder();
    if (!holder || !_item) return;
    const Matrix4 toItem = _item->WorldToLocal();
    // Models held before stay under the holder, hidden; only the one in hand counts.
    for (const MeshRenderer* renderer : holder->GetComponentsInChildren<MeshRenderer>(Inactive::Skip)) {
        if (!renderer->GetMesh()) continue;
        const Matrix4 toHere = toItem * renderer->GetNode()->LocalToWorld();
        AddBoxEdges(toHere, renderer->GetMesh()->LocalBounds(), corners);
    }
}

float ViewModel::ItemLength(const ViewPoses::HoldPose& pose) const {
    std::vector<Vector3> corners;
    ItemCorners(corners);
    if (corners.empty()) return 0.0f;
    float front = corners.front().Z;
    for (const Vector3 corner : corners) front = Max(front, corner.Z);
    return Max(front - pose.Right.Point.Z, 0.0f);
}

}  // namespace OstrelKethra::Client
