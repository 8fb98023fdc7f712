// The melee swing of the held item.
#include "firstperson/ViewModel.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {

const SwingPoses::Swing& ViewModel::SwingFor(SwingStyle style, const ViewPoses::HoldPose& pose, bool backhand) {
    return _swings.SwingFor(style, pose, backhand, _itemId, [&] { return ItemLength(pose); });
}

const SwingPoses::Swing& ViewModel::SwingToContact(const Motion& motion, const ViewPoses::HoldPose& pose,
                                                   const Pose& held) {
    const SwingPoses::Swing& swing = SwingFor(motion.Style, pose, motion.Backhand);
    const Node* eye = _cam ? _cam->GetNode() : GetNode()->Parent();
    if (!motion.Contact.Found || !eye) return swing;
    ItemCorners(_corners);
    const Node* root = GetNode();
    const SwingReach::Hold hold{.Eye = {root->LocalPosition(), root->LocalRotation()},
                                .Pivot = pose.Pivot,
                                .Grip = held.Position,
                                .ItemTurn = held.Rotation,
                                .GripPoint = pose.Right.Point};
    const SwingReach::Surface surface{.Point = eye->InverseTransformPoint(motion.Contact.Point),
                                      .Normal = eye->InverseTransformDirection(motion.Contact.Normal),
                                      .Up = eye->InverseTransformDirection(Vector3::Up),
                                      .Radius = motion.Contact.Radius};
    return _reach.Limit(swing, hold, _corners, surface);
}

void ViewModel::ItemCorners(std::vector<Vector3>& corners) const {
    corners.clear();
    Node* holder = Holder();
    if (!holder || !_item) return;
    const Matrix4 toItem = _item->WorldToLocal();
    // Models held before stay under the holder, hidden; only the one in hand counts.
    for (const MeshRenderer* renderer : holder->GetComponentsInChildren<MeshRenderer>(Inactive::Skip)) {
        if (!renderer->GetMesh()) continue;
        const Bounds& bounds = renderer->GetMesh()->LocalBounds();
        const Matrix4 toHere = toItem * renderer->GetNode()->LocalToWorld();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            corners.push_back(toHere.MultiplyPoint(bounds.Center + Vector3::Scale(bounds.Extents, sign)));
        }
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
