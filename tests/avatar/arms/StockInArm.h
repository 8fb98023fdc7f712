// How deep a held model lies in the upper arm that holds it: the deepest of its points inside that arm's capsule.
#pragma once

#include "avatar/arms/BodyProbe.h"
#include "avatar/arms/HeldArms.h"
#include "avatar/body/AvatarBody.h"

namespace OstrelKethra::Testing {

// Metres; 0 with nothing held or no body. The capsules are brought to the arm as it lies now: the solve last moved
// them before it posed the arm.
inline float InHoldingArm(const Client::HeldArms& arms, Client::AvatarBody* body) {
    using namespace Client;
    Node* holder = arms.HeldObject;
    if (!holder || !body) return 0.0f;
    BodyProbe::RefreshCapsules(body);
    const int part = arms.HeldSpec.LeftMain ? BodyProbe::SkipLeftArm : BodyProbe::SkipRightArm;
    const SharedHeldPoints points = BodyProbe::PointsOf(holder, holder->InstanceId());
    if (!points) return 0.0f;
    float deepest = 0.0f;
    for (int index = 0; index < BodyProbe::CapsuleCount(body); ++index) {
        const BodyProbe::Capsule capsule = BodyProbe::CapsuleAt(body, index);
        if (capsule.Part != part) continue;
        for (const Vector3& local : points->Points) {
            const Vector3 point = holder->TransformPoint(local);
            const float gap = Vector3::Distance(point, AvatarBody::Closest(capsule.A, capsule.B, point));
            deepest = Max(deepest, capsule.Radius - gap);
        }
    }
    return deepest;
}

}  // namespace OstrelKethra::Testing
