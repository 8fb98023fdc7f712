// Between the engine-free math of the shared rules and the platform's. Both use the same axes.
#pragma once

#include "platform/math/Quaternion.h"
#include "settings/Namespaces.h"
#include "shared/core/Quat.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Client {

constexpr Vector3 ToVector3(const Vec3& v) {
    return {v.X, v.Y, v.Z};
}
constexpr Vec3 ToVec3(Vector3 v) {
    return {v.X, v.Y, v.Z};
}
constexpr Quaternion ToQuaternion(const Quat& rotation) {
    return {rotation.X, rotation.Y, rotation.Z, rotation.W};
}
constexpr Quat ToQuat(Quaternion rotation) {
    return {rotation.X, rotation.Y, rotation.Z, rotation.W};
}

}  // namespace OstrelKethra::Client
