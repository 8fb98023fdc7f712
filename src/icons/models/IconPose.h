// How a model is turned before it is photographed. Degrees.
#pragma once

#include "platform/math/Quaternion.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::IconModels {

struct Pose {
    float Elevation = 30;  // The tilt towards the camera.
    float Yaw = 35;
    float Roll = 0;     // In the picture's plane.
    Quaternion Base{};  // The model's own turn, which acts first.

    Quaternion Rotation() const {
        return Quaternion::AngleAxis(Roll, Vector3::Forward) * Quaternion::AngleAxis(-Elevation, Vector3::Right) *
               Quaternion::AngleAxis(Yaw, Vector3::Up) * Base;
    }
};

// For things built along z, which are laid across the picture.
inline Pose Long(float roll, float yaw, float elevation) {
    return {elevation, yaw, roll, Quaternion::LookRotation(Vector3::Right, Vector3::Up)};
}

}  // namespace OstrelKethra::Client::IconModels
