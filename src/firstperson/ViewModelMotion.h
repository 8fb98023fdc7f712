// What the world view tells the first-person view about the player's body each frame.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/combat/Melee.h"

namespace OstrelKethra::Client {

// What a melee blow on its way meets, in the world.
struct StrikeSurface {
    bool Found = false;
    Vector3 Point;  // Where the aim meets it.
    Vector3 Normal;
    float Radius = 0.0f;  // Of a round trunk or rock about an upright axis; 0 for a flat face.
};

struct ViewModelMotion {
    float Lower = 0.0f;  // 0 up, 1 put away for a switch.
    bool Raising = false;
    float Raise = 0.0f;    // How far the raise half of a switch is, 0..1.
    float SwingT = -1.0f;  // Seconds into the swing; negative when none runs.
    float Windup = 0.0f;
    float SwingLength = 0.0f;
    bool Connected = false;
    SwingStyle Style = SwingStyle::Punch;
    bool Backhand = false;  // The return stroke of a sequence.
    StrikeSurface Contact;
    float Kick = 0.0f;
    float Jump = 0.0f;
    float Land = 0.0f;
    float Sprint = 0.0f;
    float Aim = 0.0f;
    float Crouch = 0.0f;
    float Wall = 0.0f;  // How close a wall is in front.
    float BobPhase = 0.0f;
    float BobAmount = 0.0f;
    float Yaw = 0.0f;  // Of the camera, in degrees.
    float Pitch = 0.0f;
    float Swim = 0.0f;
    float SwimPhase = 0.0f;  // Radians.
};

}  // namespace OstrelKethra::Client
