/*
 * Passes questions about a body's shape on to its AvatarBody and hands capsules out as plain
 * values, so callers need not know that type. A caller refreshes the body first, then reads
 * capsules by index below CapsuleCount or asks for depths and pushes. OffTrunk adds a loop of its
 * own, measuring the gap again after each move.
 */
#include "avatar/arms/BodyProbe.h"

#include "avatar/body/AvatarBody.h"

namespace OstrelKethra::Client::BodyProbe {
namespace {

// The neck counts only as the first end: a capsule that starts elsewhere and merely ends at the
// neck is not the head's.
bool CarriedByHead(const AvatarBody::Capsule& capsule) {
    return capsule.IdA == HumanBone::Head || capsule.IdA == HumanBone::Neck || capsule.IdB == HumanBone::Head;
}

bool IsLegBone(HumanBone bone) {
    switch (bone) {
        case HumanBone::LeftUpperLeg:
        case HumanBone::LeftLowerLeg:
        case HumanBone::LeftFoot:
        case HumanBone::LeftToes:
        case HumanBone::RightUpperLeg:
        case HumanBone::RightLowerLeg:
        case HumanBone::RightFoot:
        case HumanBone::RightToes: return true;
        default: return false;
    }
}

}  // namespace

void Refresh(AvatarBody* body) {
    if (body) body->Refresh();
}

void RefreshCapsules(AvatarBody* body) {
    if (body) body->RefreshCapsules();
}

int CapsuleCount(const AvatarBody* body) {
    return body ? static_cast<int>(body->Caps.size()) : 0;
}

// An index out of range gives a default capsule with radius 0 and Part 0, which looks like a body
// part, so callers should stay below CapsuleCount.
Capsule CapsuleAt(const AvatarBody* body, int index) {
    if (!body || index < 0 || index >= CapsuleCount(body)) return {};
    const auto at = static_cast<std::size_t>(index);
    const AvatarBody::Capsule& capsule = body->Caps[at];
    // Both ends must be leg bones, so a capsule from the hips to an upper leg is not a leg.
    return {body->EndA(at), body->EndB(at),         capsule.Radius,
            capsule.Part,   CarriedByHead(capsule), IsLegBone(capsule.IdA) && IsLegBone(capsule.IdB)};
}

float Depth(const AvatarBody* body, Vector3 point, int skip, Vector3& normal) {
    normal = {};
    if (!body) return 0.0f;
    return const_cast<AvatarBody*>(body)->Depth(point, skip, normal);
}

float DeepestOf(AvatarBody* body, const Node& item, const HeldPoints* points, int skip, Vector3& where,
                Vector3& normal) {
    where = normal = {};
    return body && points ? body->DeepestOf(item, *points, skip, where, normal) : 0.0f;
}

Vector3 PushOut(AvatarBody* body, Vector3 origin, Quaternion rot, const HeldPoints* points, int skip, float margin) {
    return body && points ? body->PushOut(origin, rot, *points, skip, margin, false) : origin;
}

Vector3 PushAlong(AvatarBody* body, Vector3 origin, Quaternion rot, const HeldPoints* points, int skip, Vector3 way,
                  float margin) {
    return body && points ? body->PushAlong(origin, rot, *points, skip, way, margin, false) : origin;
}

float ArmInTrunk(const AvatarBody* body, Vector3 shoulder, Vector3 elbow, Vector3 wrist, Vector3 knuckles, float scale,
                 float enough) {
    if (!body) return 0.0f;
    Vector3 normal;
    int where = -1;
    return const_cast<AvatarBody*>(body)->ArmInTrunk(shoulder, elbow, wrist, knuckles, scale, normal, where, enough);
}

Vector3 OffTrunk(const AvatarBody* body, Vector3 point, float clearance) {
    if (!body) return point;
    // The nearest capsule can change as the point moves out, so a few steps settle it.
    constexpr int Steps = 3;
    for (int step = 0; step < Steps; ++step) {
        Vector3 away;
        const float gap = const_cast<AvatarBody*>(body)->TrunkGap(point, away);
        if (gap >= clearance) break;
        // With a clearance of 0.07 and a gap of 0.02 the point moves 0.05 along the way out. The
        // move of the last step is not measured again.
        point += away * (clearance - gap);
    }
    return point;
}

SharedHeldPoints PointsOf(Node* holder, std::uint64_t key) {
    // The cast keeps all 64 bits, so different keys stay different, though large ones turn
    // negative.
    return AvatarBody::HeldPointsOf(holder, static_cast<std::int64_t>(key));
}

}  // namespace OstrelKethra::Client::BodyProbe
