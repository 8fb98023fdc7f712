// The fits of single fingers that a whole-hand solve is made of. Each leaves its finger posed at the answer.
// Degrees, and metres in the world; a clearance is negative inside the target.
#pragma once

#include "hands/rig/HandPose.h"
#include "hands/solver/GripRequest.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

inline constexpr float Stop = 0.001f;     // The clearance of a segment at rest.
inline constexpr float DipShare = 0.67f;  // A fingertip bends this share of the joint before it.

using FingerFlex = std::array<float, Phalanx::Count>;

struct FingerAngles {
    FingerFlex Flex{};
    float Side = 0.0f;  // Of the knuckle.
};

// The clearance of one segment.
float SegContact(const HandPose& pose, const GripTarget& target, int joint);
// The same on the item's exact surface: far dearer, for checking a fit already chosen.
float SegContactExact(const HandPose& pose, const GripTarget& target, int joint);
// How far the nearest segment, from that phalanx outwards, is from resting.
float FingerNear(const HandPose& pose, const GripTarget& target, int finger, int firstPhalanx);

// Closes a finger round the target, from open or from the flex it is given.
FingerAngles CurlFinger(HandPose& pose, const GripTarget& target, int finger, const GripRequest& request,
                        const FingerFlex& from = {});
// Lays the index finger's pad on the request's point.
FingerAngles FitIndex(HandPose& pose, const GripTarget& target, const GripRequest& request);
// The other fingers should be posed, and last among the target's capsules at their whole girth; the search lets their
// flesh give as the thumb presses on them, and leaves them so. The first `otherHand` capsules are not the hand's own
// but what it closes among, as the other hand's fingers: a thumb laid along the item that sinks in deep wherever it
// rests on the item and its own fingers may rest its tip on those.
FingerAngles FitThumb(HandPose& pose, GripTarget& target, const GripRequest& request, std::size_t otherHand = 0);

}  // namespace OstrelKethra::Client::HandContact
