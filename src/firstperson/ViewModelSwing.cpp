// The melee swing of the held item.
#include "firstperson/ViewModel.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {

const SwingPoses::Swing& ViewModel::SwingFor(SwingStyle style, const ViewPoses::HoldPose& pose, bool backhand) {
    return _swings.SwingFor(style, pose, backhand, _itemId, [&] { return ItemLength(pose); });
}

float ViewModel::ItemLength(const ViewPoses::HoldPose& pose) const {
    Node* holder = Holder();
    if (!holder || !_item) return 0.0f;
    const Matrix4 toItem = _item->WorldToLocal();
    float front = 0.0f;
    bool any = false;
    // Models held before stay under the holder, hidden; only the one in hand counts.
    for (const MeshRenderer* renderer : holder->GetComponentsInChildren<MeshRenderer>(Inactive::Skip)) {
        if (!renderer->GetMesh()) continue;
        const Bounds& bounds = renderer->GetMesh()->LocalBounds();
        const Matrix4 toHere = toItem * renderer->GetNode()->LocalToWorld();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            const Vector3 point = bounds.Center + Vector3::Scale(bounds.Extents, sign);
            const float z = toHere.MultiplyPoint(point).Z;
            front = any ? Max(front, z) : z;
            any = true;
        }
    }
    return any ? Max(front - pose.Right.Point.Z, 0.0f) : 0.0f;
}

}  // namespace OstrelKethra::Client
