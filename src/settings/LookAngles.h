// Where the player looks. Input turns these angles, and cameras may turn them too.
#pragma once

#include "platform/math/Scalar.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct LookAngles {
    static constexpr float MaxPitch = 85.0f;

    float Yaw = 0.0f;       // Degrees, 0..360, clockwise from +z.
    float Pitch = 0.0f;     // Degrees; positive looks down.
    float LookIdle = 0.0f;  // Seconds since the last look input.

    void LookAt(float yaw, float pitch) {
        Yaw = Repeat(yaw, 360.0f);
        Pitch = Clamp(pitch, -MaxPitch, MaxPitch);
    }
    void Turn(float yaw, float pitch) { LookAt(Yaw + yaw, Pitch + pitch); }
};

}  // namespace OstrelKethra::Client
