// The hand's own segments laid among what it holds, so that the others keep out of them.
#pragma once

#include <cstddef>
#include <vector>

#include "base/Numbers.h"
#include "hands/rig/HandPose.h"
#include "hands/solver/GripRequest.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

// Metres that the fingers' flesh gives under a thumb that presses on them: one closing a fist over them, one laid along
// the item beside them, or any thumb of a hand that squeezes its item. A thumb that lies as an open wrap does, round a
// box or where a loose fist's thumb finds no finger within its reach, only lies beside them and takes none: given it,
// the first-person medkit's thumb settled across the little finger's root 3.6 mm into it.
inline constexpr float FingerGive = 0.0025f;
inline constexpr int LastFingerJoint = HandRig::Id(Finger::Little, Phalanx::Distal);

// Puts a run of the hand's own segments in the way of the others. `give`: how far the flesh of these segments yields
// to what presses on them.
inline void AddSegments(GripTarget& target, const HandPose& pose, int firstJoint, int lastJoint, float give = 0.0f) {
    for (int joint = firstJoint; joint <= lastJoint; ++joint) {
        GripCapsule segment = GripCapsule::Of(pose, joint);
        segment.Radius = Max(0.0f, segment.Radius - give);
        target.Capsules.push_back(segment);
    }
}

// Whether the thumb that a request asks for presses on the fingers, so that their flesh gives under it: closing a fist
// over them, laid along the item beside them, or in a hand that squeezes its item.
constexpr bool ThumbPresses(const GripRequest& request) {
    return ClosesAFist(request) || request.Squeeze > 0.0f || request.Thumb == ThumbMode::Along;
}

// The four fingers, as the thumb closes among them, with the give of their flesh under a thumb that presses.
inline void LayFingers(GripTarget& target, const HandPose& pose, bool underAPressingThumb) {
    AddSegments(target, pose, 0, LastFingerJoint, underAPressingThumb ? FingerGive : 0.0f);
}

// While it lives, a run of the hand's own segments is in the way of the others.
class OwnSegments {
public:
    OwnSegments(GripTarget& target, const HandPose& pose, int firstJoint, int lastJoint, float give = 0.0f)
        : _capsules(target.Capsules), _callersCount(_capsules.size()) {
        AddSegments(target, pose, firstJoint, lastJoint, give);
    }
    OwnSegments(const OwnSegments&) = delete;
    OwnSegments& operator=(const OwnSegments&) = delete;

    ~OwnSegments() { _capsules.resize(_callersCount); }

private:
    std::vector<GripCapsule>& _capsules;
    std::size_t _callersCount;
};

}  // namespace OstrelKethra::Client::HandContact
