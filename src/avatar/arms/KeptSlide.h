// How far the second hand last slid along its item towards the grip, kept for the next frame. Taken afresh each frame
// as the least slide at which its arm reaches the item, the slide comes back to none in the middle of a walk's step:
// the hand then stops riding at the arm's full reach and goes with the item, which the swing carries the other way,
// and turns straight back on itself once a step. Kept while it still reaches and eased back towards the item's own
// hold, the slide brings the hand round to the item's pace without a turn. Main thread only.
#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class KeptSlide {
public:
    // Metres of the last slide along `item` that remain `dt` seconds later, eased back towards the hold: none on
    // another item, or after a hitch.
    float Eased(Node& item, float dt) const;
    void Took(Node& item, float slide);
    void Forget() { _of = {}; }

private:
    // Per second: the kept slide halves in about a sixth of a second, well within a walk's step.
    static constexpr float EaseRate = 4.0f;
    // Seconds: a longer frame is a stall, after which the hand takes the least slide that reaches again.
    static constexpr float LongestFrame = 0.5f;

    float _slide = 0.0f;
    Handle<Node> _of;
};

}  // namespace OstrelKethra::Client
