#include "hands/solver/HandContact.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"

namespace OstrelKethra::Client::HandContact {
namespace {

constexpr float FingerGive = 0.0025f;  // Of the fingers, under a thumb that closes over them.
constexpr int LastFingerJoint = HandRig::Id(Finger::Little, Phalanx::Distal);
constexpr int ThumbTip = HandRig::Id(Finger::Thumb, Phalanx::Distal);
// Metres by which a hand solved again must rest better than the answer it shows to replace it: a new answer that
// rests only about as well may close a finger the other way, and the finger would leap for nothing.
constexpr float RestsBetterBy = 0.0001f;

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

// While it lives, a run of the hand's own segments is in the way of the others.
class OwnSegments {
public:
    // `give`: how far the flesh of these segments yields to what presses on them.
    OwnSegments(GripTarget& target, const HandPose& pose, int firstJoint, int lastJoint, float give = 0.0f)
        : _capsules(target.Capsules), _callersCount(_capsules.size()) {
        for (int joint = firstJoint; joint <= lastJoint; ++joint) {
            GripCapsule segment = GripCapsule::Of(pose, joint);
            segment.Radius = Max(0.0f, segment.Radius - give);
            _capsules.push_back(segment);
        }
    }

    ~OwnSegments() { _capsules.resize(_callersCount); }

private:
    std::vector<GripCapsule>& _capsules;
    std::size_t _callersCount;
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

std::optional<FingerFlex> ShownClosing(const HandAngles* shown, int finger) {
    return shown ? std::optional(AnglesOf(*shown, finger).Flex) : std::nullopt;
}

void Put(HandPose& pose, const HandAngles& hand) {
    for (int joint = 0; joint < HandRig::Count; ++joint) pose.Set(joint, hand.Flex[joint], hand.Side[joint]);
}

// How far each segment lies from where it should, worst first: one that should rest, from resting, and any, how much
// deeper in the item than the squeeze lets it go. The thumb's tip may rest on the fingers instead.
PerJoint<float> Misfits(HandPose& pose, GripTarget& target, const GripRequest& request, const HandAngles& hand) {
    Put(pose, hand);
    PerJoint<float> misfits{};
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        const float clearance = SegContact(pose, target, joint);
        const bool rests = ShouldTouch(joint, request.Index) && joint != ThumbTip;
        misfits[joint] = Max(rests ? clearance - Stop : 0.0f, -clearance - request.Squeeze);
    }
    {
        const OwnSegments fingers(target, pose, 0, LastFingerJoint, FingerGive);
        misfits[ThumbTip] = Max(misfits[ThumbTip], SegContact(pose, target, ThumbTip) - Stop);
    }
    std::ranges::sort(misfits, std::greater{});
    return misfits;
}

// Worst segment against worst, then the next against the next: segments that lie alike in both, as a finger too
// short to reach the item, decide nothing.
bool RestsClearlyBetter(const PerJoint<float>& misfits, const PerJoint<float>& than) {
    for (int rank = 0; rank < HandRig::Count; ++rank) {
        if (std::abs(misfits[rank] - than[rank]) > RestsBetterBy) return misfits[rank] < than[rank];
    }
    return false;
}

HandAngles Fit(HandPose& pose, GripTarget& target, const GripRequest& request, const HandAngles* shown) {
    HandAngles hand;
    for (int finger = 0; finger < Finger::Count; ++finger) pose.SetFinger(finger, {}, 0.0f);

    const bool indexWraps = request.Index == IndexMode::Wrap;
    const int firstWrapping = indexWraps ? Finger::Index : Finger::Middle;
    if (!indexWraps) Record(hand, Finger::Index, FitIndex(pose, target, request));
    for (int finger = firstWrapping; finger <= Finger::Little; ++finger)
        Record(hand, finger, CurlFinger(pose, target, finger, request, {}, ShownClosing(shown, finger)));

    {
        const OwnSegments fingers(target, pose, 0, LastFingerJoint, FingerGive);
        Record(hand, Finger::Thumb, FitThumb(pose, target, request));
    }

    const OwnSegments thumb(target, pose, HandRig::Id(Finger::Thumb, Phalanx::Intermediate),
                            HandRig::Id(Finger::Thumb, Phalanx::Distal));
    RefitCrossedFingers(pose, target, request, hand, shown);
    return hand;
}

}  // namespace

// A solve is no fixed point: solved again where it lies, among fingers a hair from where they were, a thumb may take
// another of the roots that suit it about as well, and the fingers it crosses close onto it another way. So the
// answer that the hand shows stays unless the new one rests on the item clearly better.
HandAngles Solve(HandPose& pose, GripTarget& target, const GripRequest& request, const HandAngles* shown) {
    const SolveTimer timer;
    const HandAngles hand = Fit(pose, target, request, shown);
    if (!shown) return hand;
    const bool better =
        RestsClearlyBetter(Misfits(pose, target, request, hand), Misfits(pose, target, request, *shown));
    Put(pose, better ? hand : *shown);
    return better ? hand : *shown;
}

void RefitCrossedFingers(HandPose& pose, const GripTarget& target, const GripRequest& request, HandAngles& hand,
                         const HandAngles* shown) {
    const float deepest = -Closing::Tol - request.Squeeze;
    const int firstWrapping = request.Index == IndexMode::Wrap ? Finger::Index : Finger::Middle;
    for (int finger = firstWrapping; finger <= Finger::Little; ++finger) {
        if (!(FingerNear(pose, target, finger, Phalanx::Proximal) < deepest)) continue;
        const FingerAngles first = AnglesOf(hand, finger);
        const FingerAngles refit = CurlFinger(pose, target, finger, request, first.Flex, ShownClosing(shown, finger));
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
