// What the view model keeps of the held bow from frame to frame: the bow found under the held model, the character's
// finger bones that draw the string or a crossbow's, where in the palm the string sits, and the hand's way to the
// quiver.
#pragma once

#include "firstperson/bow/BowParts.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {

class ViewArms;

struct BowHandState {
    Handle<Node> VmBow;
    BowParts::Fingers VmFingers;            // That draw the string,
    const ViewArms* VmFingersOf = nullptr;  // looked up on these arms.
    BowParts::Fingers VmLeftFingers, VmRightFingers;
    const ViewArms* VmLeftFingersOf = nullptr;
    const ViewArms* VmRightFingersOf = nullptr;
    Vector3 StringInPalm;  // The point of the right grip's frame that held the string, smoothed.
    bool StringInPalmSet = false;
    float Quiver = 0.0f;  // 0 with the hand at the string, 1 at the quiver.

    // Where the string is held now, in the grip's frame; the kept point moves half way there each frame.
    void HoldString(Vector3 held) {
        StringInPalm = StringInPalmSet ? (StringInPalm + held) * 0.5f : held;
        StringInPalmSet = true;
    }
};

}  // namespace OstrelKethra::Client
