/*
 * Solves limbs of two bones in world space from the lengths the bones have at the time of the
 * call. TwoBone finds where the middle joint must lie by the law of cosines, then turns the two
 * bones there with Swing, root first. CarryEnd wraps it for small moves of the end, while
 * BentReach and OutOfFold are plain arithmetic for choosing a target the limb can take.
 */
#include "avatar/pose/Limb.h"

#include <cmath>

#include "platform/math/Scalar.h"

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
    // Only the part of the pole square to the target line can choose a side to bend to.
    const Vector3 side = pole - along * Vector3::Dot(pole, along);
    if (side.LengthSq() < 0.000001f) return;
    const Vector3 bendTo = side.Normalized();

    // Two bones of 0.4 m asked to reach 1 m stop at 0.7992 m, which keeps a slight bend.
    reach = Clamp(reach, std::abs(upper - lower) + 0.001f, (upper + lower) * 0.999f);
    const float cosine = Clamp((upper * upper + reach * reach - lower * lower) / (2.0f * upper * reach), -1.0f, 1.0f);
    // With both bones and the reach at 0.4 m the cosine is 0.5: the joint lies 0.2 m along the
    // line and 0.346 m out to the side.
    const Vector3 knee = rootAt + along * (upper * cosine) + bendTo * (upper * std::sqrt(1.0f - cosine * cosine));
    Swing(*root, mid->Position(), knee);
    // The first swing has carried the end along with the middle joint, so its position is read
    // afresh here.
    Swing(*mid, end->Position(), rootAt + along * reach);
}

void CarryEnd(Node* root, Node* mid, Node* end, Vector3 offset) {
    const Vector3 rootAt = root->Position(), endAt = end->Position();
    const Vector3 side = Vector3::ProjectOnPlane(mid->Position() - rootAt, (endAt - rootAt).Normalized());
    const Quaternion turn = end->Rotation();
    TwoBone(root, mid, end, endAt + offset, side);
    end->SetRotation(turn);
}

float BentReach(float upper, float lower, float bend) {
    // The law of cosines across the middle joint, whose inner angle is 180 degrees less the bend.
    return std::sqrt(Max(upper * upper + lower * lower + 2.0f * upper * lower * CosDeg(bend), 0.0f));
}

float OutOfFold(Vector3 root, Vector3 target, float least, Vector3 along) {
    const Vector3 fromRoot = target - root;
    const float squared = along.LengthSq(), short_ = fromRoot.LengthSq() - least * least;
    if (short_ >= 0.0f || squared <= 0.000001f) return 0.0f;
    // The move s solves |fromRoot + s along| = least: s² along.along + 2 s fromRoot.along + fromRoot.fromRoot - least²
    // = 0, whose larger root is the move ahead, the target starting inside that reach.
    const float half = Vector3::Dot(fromRoot, along);
    // The term under the root exceeds half squared because short_ is negative, so the move is
    // positive. A target 0.3 m out along a unit step, with least 0.5, gives -0.3 + 0.5 = 0.2.
    return (-half + std::sqrt(half * half - squared * short_)) / squared;
}

}  // namespace OstrelKethra::Client
