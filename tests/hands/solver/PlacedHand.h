// Where the game's arm brings a hand, the forearm comes with it. Moved alone, a hand leaves its forearm where the body
// was spawned, and the skin by the wrist that both bones carry is torn towards the forearm: on the machine gun the
// ball of the thumb then read 5.4 mm in the item where it lay 1.2 mm in.
#pragma once

#include "hands/rig/HandRig.h"
#include "platform/math/Pose.h"

namespace OstrelKethra::Testing {

// Carries the hand's forearm so that the hand lies at `at`, bent at the wrist as it was.
inline void PlaceHand(const Client::HandRig& rig, const Platform::Pose& at) {
    Platform::Node& hand = *rig.Hand;
    const Platform::Quaternion rotation = at.Rotation.Normalized();
    Platform::Node* forearm = hand.Parent();
    if (!forearm) {
        hand.SetPosition(at.Position);
        hand.SetRotation(rotation);
        return;
    }
    forearm->SetRotation(rotation * hand.Rotation().Inverse() * forearm->Rotation());
    forearm->SetPosition(forearm->Position() + at.Position - hand.Position());
}

}  // namespace OstrelKethra::Testing
