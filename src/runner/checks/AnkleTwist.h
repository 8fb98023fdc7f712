// How far a foot is turned about the shin out of the plane in which its leg bends, measured against a reference
// that moves from the body's forward (a straight leg) to where the knee points (a bent leg), so that a foot that
// follows a knee turned out does not count as twisted. Angles in degrees.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct AnkleTwistResult {
    float Twist = 0.0f;
    float KneeOff = 0.0f;  // Of the knee from the body's front, about the hip-to-ankle line.
    float Bend = 0.0f;     // Of the knee.
};

AnkleTwistResult AnkleTwist(Vector3 hip, Vector3 knee, Vector3 ankle, Vector3 toe, Vector3 forward);

}  // namespace OstrelKethra::Client
