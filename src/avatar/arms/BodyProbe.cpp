#include "avatar/arms/BodyProbe.h"

namespace OstrelKethra::Client::BodyProbe {

// TODO(avatar): each of these asks the body collision proxy (AvatarBody in avatar/body) once it exists: Refresh,
// RefreshCapsules, its Caps with their bones' world ends, Depth, PushOut, PushAlong, ArmInTrunk and PointsOf.

void Refresh(AvatarBody*) {}

void RefreshCapsules(AvatarBody*) {}

int CapsuleCount(const AvatarBody*) {
    return 0;
}

Capsule CapsuleAt(const AvatarBody*, int) {
    return {};
}

float Depth(const AvatarBody*, Vector3, int, Vector3& normal) {
    normal = {};
    return 0.0f;
}

Vector3 PushOut(AvatarBody*, Vector3 origin, Quaternion, std::span<const Vector3>, int, float) {
    return origin;
}

Vector3 PushAlong(AvatarBody*, Vector3 origin, Quaternion, std::span<const Vector3>, int, Vector3, float) {
    return origin;
}

float ArmInTrunk(const AvatarBody*, Vector3, Vector3, Vector3, Vector3, float) {
    return 0.0f;
}

std::span<const Vector3> PointsOf(Node*, std::uint64_t) {
    return {};
}

}  // namespace OstrelKethra::Client::BodyProbe
