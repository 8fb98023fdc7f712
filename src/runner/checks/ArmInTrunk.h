// How far an arm of a third-person body lies inside its trunk, as the hands check judges it: the upper arm is shown
// but not judged, for it rests against the chest; a forearm or a hand deeper than the limit is an arm through the body.
#pragma once

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class AvatarBody;
class HandFrame;

inline constexpr float ArmTrunkLimit = 0.005f;  // Metres of a forearm or a hand inside the trunk.

enum class ArmPart { None = -1, UpperArm, Forearm, Hand };

struct ArmDepth {
    float Metres = 0.0f;
    ArmPart Deepest = ArmPart::None;

    bool Judged() const { return Deepest == ArmPart::Forearm || Deepest == ArmPart::Hand; }
};

// The body's capsules as last refreshed; `scale` is the body's height over 1.8 m.
ArmDepth DepthInTrunk(AvatarBody& body, const HandFrame& arm, float scale);

}  // namespace OstrelKethra::Client
