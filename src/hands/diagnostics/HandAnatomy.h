// Checks that a posed hand is one a person could make. Each check returns the number of failures, and adds a "FAIL"
// line for each to the report if there is one.
#pragma once

#include <string>
#include <string_view>

#include "hands/rig/HandRig.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandAnatomy {

// Degrees away from the bind pose.
struct JointTurn {
    float Flex = 0.0f;
    float Side = 0.0f;
    float Twist = 0.0f;
};

std::string Name(int joint);
JointTurn Angles(const HandRig& rig, int joint);
// Negative while they are apart.
float Overlap(const GripCapsule& first, const GripCapsule& second);

int CheckJoints(const HandRig* rig, std::string* report, std::string_view tag);
// Fingers through each other, or through the other hand if there is one.
int CheckCollisions(const HandRig* rig, const HandRig* other, std::string* report, std::string_view tag);

}  // namespace OstrelKethra::Client::HandAnatomy
