#include "avatar/pose/Limb.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Shortest = 0.0001f;

}  // namespace

void Swing(Node& bone, Vector3 child, Vector3 goal) {
    const Vector3 from = child - bone.Position();
    const Vector3 to = goal - bone.Position();
    if (from.Length() < Shortest || to.Length() < Shortest) return;
    bone.Rotate(Quaternion::FromTo(from, to));
}

void TwoBone(Node* root, Node* mid, Node* end, Vector3 target, Vector3 pole) {
    if (!root || !mid || !end) return;
    const Vector3 rootAt = root->Position();
    const Vector3 toTarget = target - rootAt;
    float reach = toTarget.Length();
    const float upper = (mid->Position() - rootAt).Length();
    const float lower = (end->Position() - mid->Position()).Length();
    if (reach < Shortest || upper < Shortest || lower < Shortest) return;

    const Vector3 along = toTarget / reach;
    const Vector3 side = pole - along * Vector3::Dot(pole, along);
    if (side.LengthSq() < 0.000001f) return;
    const Vector3 bendTo = side.Normalized();

    reach = Clamp(reach, std::abs(upper - lower) + 0.001f, (upper + lower) * 0.999f);
    const float cosine = Clamp((upper * upper + reach * reach - lower * lower) / (2.0f * upper * reach), -1.0f, 1.0f);
    const Vector3 knee = rootAt + along * (upper * cosine) + bendTo * (upper * std::sqrt(1.0f - cosine * cosine));
    Swing(*root, mid->Position(), knee);
    Swing(*mid, end->Position(), rootAt + along * reach);
}

}  // namespace OstrelKethra::Client
