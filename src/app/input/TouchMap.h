// From a finger's offset (pixels, y down) to stick axes and pad directions (x right, z forward), and from those to the
// controls of a vehicle.
#pragma once

#include "platform/math/Vector2.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::TouchMap {

inline constexpr float SprintPush = 0.92f;    // A stick pushed this far asks for a sprint...
inline constexpr float SprintForward = 0.6f;  // ...if this much of it is forward.
inline constexpr float PadDeadZone = 0.22f;   // In half sizes.

struct StickAxes {
    float X = 0.0f, Z = 0.0f;  // Within the unit circle.
    bool Sprint = false;
};

struct PadDirection {
    int X = 0, Z = 0;

    bool operator==(const PadDirection&) const = default;
};

struct CarAxes {
    float Throttle = 0.0f, Steer = 0.0f;
    bool Drift = false;
};

struct CopterAxes {
    float Lift = 0.0f, Yaw = 0.0f, Pitch = 0.0f, Roll = 0.0f;
};

constexpr float Clamp1(float value) {
    return Clamp(value, -1.0f, 1.0f);
}

// The axis that two opposed keys or buttons make.
constexpr float Axis(bool positive, bool negative) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

StickAxes Stick(Vector2 offset, float radius);
PadDirection Pad(Vector2 offset, float halfSize, bool horizontalOnly);
CarAxes Car(float stickX, float stickZ, bool gas, bool brake, bool driftButton);
CopterAxes Copter(float leftX, float leftZ, float rightX, float rightZ);

}  // namespace OstrelKethra::Client::TouchMap
