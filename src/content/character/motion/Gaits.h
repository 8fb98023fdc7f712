// Walking, running and swimming, in place. A planted foot passes under the body at exactly the clip's speed, and in
// every cycle the right foot is under the body at phase 0 and the left at one half.
#pragma once

#include <string>

#include "content/character/motion/Posture.h"
#include "platform/anim/AnimatorDefinition.h"

namespace OstrelKethra::Client::CharacterArt {

// Metres a second. Beyond these the avatar plays the cycle faster, so the fastest clips must travel at just these.
struct TopSpeeds {
    float Forwards, Sideways, Backwards;
};

// A way of carrying oneself.
struct Carriage {
    std::string Name;
    Posture AtRest;
    Posture OnTheMove;  // Before the stride is added.
    TopSpeeds Top;
    float LeftSwing = 1.0f;  // Of the arm; at 0 it holds its place.
    float RightSwing = 1.0f;
    float Swagger = 1.0f;  // How much hips and shoulders turn.
    float Limp = 0.0f;     // Metres by which it sags onto the right leg.
    float Loudness = 1.0f;
};

// Blends standing and every direction and pace by "MoveX" and "MoveZ".
AnimatorMotion Locomotion(const Carriage& carriage);

// Blends treading water and a breaststroke by "SwimMove".
AnimatorMotion Swimming();

}  // namespace OstrelKethra::Client::CharacterArt
