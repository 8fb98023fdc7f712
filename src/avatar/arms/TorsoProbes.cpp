/*
 * Answers its queries from the posed bones and the capsules of the body proxy, reading both afresh
 * at each call. Depth is the walk over the torso's capsules that ArmDepth repeats for points along
 * an arm, while OutOfHead walks the head's capsules and moves the point. Both measure from the
 * nearest point on a capsule's axis, which Closest gives. Without a body, depths are 0 and points
 * stay where they are.
 */
#include "avatar/arms/TorsoProbes.h"

#include <algorithm>
#include <array>

#include "avatar/arms/HandFrame.h"

namespace OstrelKethra::Client {
namespace {

constexpr int HeadPushes = 4;
constexpr int ArmSamples = 12;

}  // namespace

TorsoAxesResult TorsoProbes::TorsoAxes(Quaternion facing) const {
    const Node* torso = _bones.Torso;
    if (!torso) return {facing * Vector3::Forward, Vector3::Up, facing * Vector3::Right};
    const Vector3 forward = torso->Rotation() * _bones.TorsoFwdLocal;
    const Vector3 up = torso->Rotation() * _bones.TorsoUpLocal;
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    // Up is rebuilt from the other two, so the axes stay square to each other even if the bone's
    // local ones are not; forward is kept as it was.
    return {forward, Vector3::Cross(forward, right).Normalized(), right};
}

Vector3 TorsoProbes::Closest(Vector3 a, Vector3 b, Vector3 point) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.LengthSq();
    // A capsule whose ends coincide has no length to divide by and is measured as a sphere about
    // `a`.
    const float t = lengthSq <= 1e-8f ? 0.0f : Clamp01(Vector3::Dot(point - a, ab) / lengthSq);
    return a + ab * t;
}

float TorsoProbes::Depth(Vector3 point, float margin, Vector3& normal, bool legs) const {
    normal = {};
    if (!_body) return 0.0f;
    float deepest = 0.0f;
    const int count = BodyProbe::CapsuleCount(_body);
    for (int i = 0; i < count; ++i) {
        const BodyProbe::Capsule capsule = BodyProbe::CapsuleAt(_body, i);
        if (capsule.Part != 0 || IsHeadCap(capsule) || (capsule.Leg && !legs)) continue;
        const Vector3 away = point - Closest(capsule.A, capsule.B, point);
        const float depth = capsule.Radius + margin - away.Length();
        if (depth <= deepest) continue;
        deepest = depth;
        normal = away.LengthSq() <= 1e-10f ? Vector3::Up : away.Normalized();
    }
    return deepest;
}

Vector3 TorsoProbes::OutOfHead(Vector3 point, Vector3 keep, float margin) const {
    if (!_body) return point;
    const int count = BodyProbe::CapsuleCount(_body);
    // One push clears only the deepest capsule and may land in another, hence the repeats.
    for (int push = 0; push < HeadPushes; ++push) {
        float deepest = 0.0f;
        Vector3 way;
        for (int i = 0; i < count; ++i) {
            const BodyProbe::Capsule capsule = BodyProbe::CapsuleAt(_body, i);
            if (!IsHeadCap(capsule)) continue;
            const Vector3 away = point - Closest(capsule.A, capsule.B, point);
            const float depth = capsule.Radius + margin - away.Length();
            if (depth <= deepest) continue;
            deepest = depth;
            way = away.LengthSq() <= 1e-10f ? Vector3::Right : away;
            if (keep.LengthSq() > 0.0f) way = Vector3::ProjectOnPlane(way, keep);
        }
        // A way lying wholly along `keep` projects to nothing, and there is then no direction left
        // to push in.
        if (deepest <= 0.0f || way.LengthSq() < 1e-10f) break;
        point += way.Normalized() * deepest;
    }
    return point;
}

ArmDepthResult TorsoProbes::ArmDepth(const HandFrame* arm) const {
    ArmDepthResult result;
    if (!arm) return result;
    const Vector3 shoulder = arm->Upper->Position();
    const Vector3 elbow = arm->Lower->Position();
    const Vector3 wrist = arm->Hand->Position();
    const Vector3 grip = arm->Frame->Position();
    for (int i = 0; i <= ArmSamples; ++i) {
        const float s = static_cast<float>(i) / ArmSamples;
        // The upper arm is sampled only from 0.4 of its length, leaving out the stretch next to
        // the shoulder: s = 0.2 lies at 0.7 of the way to the elbow.
        const Vector3 point = s < 0.4f   ? Vector3::Lerp(shoulder, elbow, 1.5f * s + 0.4f)
                              : s < 0.8f ? Vector3::Lerp(elbow, wrist, (s - 0.4f) / 0.4f)
                                         : Vector3::Lerp(wrist, grip, (s - 0.8f) / 0.2f);
        Vector3 normal;
        const float depth = Depth(point, 0.0f, normal, false);
        if (depth <= result.Depth) continue;
        result = {depth, normal, s};
    }
    return result;
}

Vector3 TorsoProbes::Path(Vector3 a, Vector3 b, Vector3 c, Vector3 e, float u) {
    // The end points are mirrored outwards to give the first and last spans the neighbours they
    // need.
    const std::array<Vector3, 6> p{a * 2.0f - b, a, b, c, e, e * 2.0f - c};
    const float g = 3.0f * Clamp01(u);
    // At u = 1, g is 3; holding i at 2 makes t = 1, which lands on `e` and keeps p[i + 3] inside
    // the array.
    const int i = std::min(static_cast<int>(g), 2);
    const float t = g - static_cast<float>(i);
    const Vector3 q0 = p[i], q1 = p[i + 1], q2 = p[i + 2], q3 = p[i + 3];
    return (q1 * 2.0f + (q2 - q0) * t + (q0 * 2.0f - q1 * 5.0f + q2 * 4.0f - q3) * (t * t) +
            (q1 * 3.0f - q0 - q2 * 3.0f + q3) * (t * t * t)) *
           0.5f;
}

}  // namespace OstrelKethra::Client
