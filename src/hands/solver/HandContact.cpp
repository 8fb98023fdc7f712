#include "hands/solver/HandContact.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"
#include "hands/solver/OwnSegments.h"
#include "hands/solver/SegmentContacts.h"

namespace OstrelKethra::Client::HandContact {
namespace {

std::mutex statsMutex;
SolveStats stats;

// Counts and times a solve, also one that throws.
class SolveTimer {
public:
    SolveTimer() {
        const std::scoped_lock lock(statsMutex);
        ++stats.TotalSolves;
    }

    ~SolveTimer() {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - _start;
        const std::scoped_lock lock(statsMutex);
        stats.SolveMs += elapsed.count();
        stats.LastSolveMs = static_cast<float>(elapsed.count());
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

void Record(HandAngles& hand, int finger, const FingerAngles& angles) {
    const int knuckle = HandRig::Id(finger, Phalanx::Proximal);
    std::ranges::copy(angles.Flex, hand.Flex.begin() + knuckle);
    hand.Side[knuckle] = angles.Side;
}

FingerAngles AnglesOf(const HandAngles& hand, int finger) {
    const int knuckle = HandRig::Id(finger, Phalanx::Proximal);
    FingerAngles angles{.Side = hand.Side[knuckle]};
    std::copy_n(hand.Flex.begin() + knuckle, Phalanx::Count, angles.Flex.begin());
    return angles;
}

// How far the finger's segment that lies furthest from resting is from it.
float WorstGap(HandPose& pose, const GripTarget& target, int finger, const FingerAngles& angles) {
    pose.SetFinger(finger, angles.Flex, angles.Side);
    float worst = -MaxFloat;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        worst = Max(worst, SegContact(pose, target, HandRig::Id(finger, phalanx)) - Stop);
    return worst;
}

// A finger that the thumb crosses closes onto it. On a gun, where the fingers close round the grip beside an index that
// rests or pulls, or under a thumb laid along the item, that can leave the finger standing off the item by
// millimetres, and which of the thumb's roots that fit about as well a solve takes turns on a hair's change in the
// hand's place. A hand that wraps without squeezing, as a body's second hand on a long gun's fore-end, is no fist
// either: there the thumb crossed the index at some places, and the index opened at the knuckle onto it, 4-28 mm off
// the wood. Nor does a fist that squeezes lift a finger off what it holds for the thumb: on a stone, the index closed
// onto the thumb stood 5-10 mm off at half the places round where the first-person hand rests. Such a finger keeps
// the fit it had on the item, unless the one on the thumb rests on it as well. A fist whose fingertips curl onto its
// haft keeps a finger's fit as well wherever the one on the thumb is straighter at the tip: where a body's thumb lay
// along the pickaxe's haft over the index's curled tip, the index closed onto it with its tip 23 degrees straighter,
// its end 4.6 mm off the haft.
void KeepOnTheItem(HandPose& pose, const GripTarget& target, const GripRequest& request, const HandAngles& beforeRefit,
                   HandAngles& hand) {
    for (int finger = Finger::Index; finger <= Finger::Little; ++finger) {
        const FingerAngles first = AnglesOf(beforeRefit, finger);
        const FingerAngles refit = AnglesOf(hand, finger);
        if (first.Flex == refit.Flex) continue;
        const bool straightensItsTip = request.CurlsTips && refit.Flex[Phalanx::Distal] < first.Flex[Phalanx::Distal];
        const bool leavesTheItem = straightensItsTip || WorstGap(pose, target, finger, refit) >
                                                            WorstGap(pose, target, finger, first) + Closing::Tol;
        const FingerAngles& kept = leavesTheItem ? first : refit;
        Record(hand, finger, kept);
        pose.SetFinger(finger, kept.Flex, kept.Side);
    }
}

HandAngles Fit(HandPose& pose, GripTarget& target, const GripRequest& request) {
    HandAngles hand;
    for (int finger = 0; finger < Finger::Count; ++finger) pose.SetFinger(finger, {}, 0.0f);

    const bool indexWraps = request.Index == IndexMode::Wrap;
    const int firstWrapping = indexWraps ? Finger::Index : Finger::Middle;
    if (!indexWraps) Record(hand, Finger::Index, FitIndex(pose, target, request));
    for (int finger = firstWrapping; finger <= Finger::Little; ++finger)
        Record(hand, finger, CurlFinger(pose, target, finger, request));

    {
        const std::size_t otherHand = target.Capsules.size();
        const OwnSegments fingers(target, pose, 0, LastFingerJoint);
        Record(hand, Finger::Thumb, FitThumb(pose, target, request, otherHand));
    }

    const HandAngles beforeRefit = hand;
    {
        const OwnSegments thumb(target, pose, HandRig::Id(Finger::Thumb, Phalanx::Intermediate),
                                HandRig::Id(Finger::Thumb, Phalanx::Distal));
        RefitCrossedFingers(pose, target, request, hand);
    }
    KeepOnTheItem(pose, target, request, beforeRefit, hand);
    return hand;
}

}  // namespace

// Every solve starts from the open hand, so an answer depends on where the hand lies on the item and on nothing it
// showed before.
HandAngles Solve(HandPose& pose, GripTarget& target, const GripRequest& request) {
    const SolveTimer timer;
    const SegmentContacts kept(pose, target);
    return Fit(pose, target, request);
}

void RefitCrossedFingers(HandPose& pose, const GripTarget& target, const GripRequest& request, HandAngles& hand) {
    const float deepest = -Closing::Tol - request.Squeeze;
    const int firstWrapping = request.Index == IndexMode::Wrap ? Finger::Index : Finger::Middle;
    for (int finger = firstWrapping; finger <= Finger::Little; ++finger) {
        if (!(FingerNear(pose, target, finger, Phalanx::Proximal) < deepest)) continue;
        const FingerAngles first = AnglesOf(hand, finger);
        const FingerAngles refit = CurlFinger(pose, target, finger, request, first.Flex);
        if (FingerNear(pose, target, finger, Phalanx::Proximal) >= deepest)
            Record(hand, finger, refit);
        else
            pose.SetFinger(finger, first.Flex, first.Side);
    }
}

SolveStats Stats() {
    const std::scoped_lock lock(statsMutex);
    return stats;
}

}  // namespace OstrelKethra::Client::HandContact
