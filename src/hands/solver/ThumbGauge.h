// How the posed thumb lies on what it holds: how far its tip is from resting, how deep it sinks in, the gaps of its
// root and middle, and whether a fit rests on the item's exact surface too. Each reading poses the thumb first where it
// is given angles. Metres in the world; a clearance is negative inside.
#pragma once

#include <span>

#include "hands/rig/HandPose.h"
#include "hands/solver/FingerFit.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

class ThumbGauge {
public:
    // `otherHand`: the other hand's fingers, on which a thumb may rest its tip once it is let.
    ThumbGauge(HandPose& pose, const GripTarget& target, std::span<const GripCapsule> otherHand)
        : _pose(pose), _target(target), _otherHand(otherHand) {}

    FingerAngles Pose(const FingerAngles& angles);

    bool HasOtherHand() const { return !_otherHand.empty(); }
    void LetRestOnOtherHand() { _mayRestOnOtherHand = true; }
    // Every later reading of the root is made deeper by what the quick distances missed there.
    void AllowForRootMissed(float missed);

    // What the search reads the root's clearance as.
    float RootClearance() const;
    float TipRest() const;
    float FingersDistance(Vector3 at) const;

    float Misfit(const FingerAngles& angles);
    bool SinksDeep(const FingerAngles& angles);
    float Depth(const FingerAngles& angles);
    float Depth() const;
    // Of the posed thumb.
    float Gaps() const;
    float StandingGap() const;
    bool RestsExactly(const FingerAngles& angles);
    // How deep the thumb, or the ball of the thumb, lies in the item on its exact surface.
    float ExactDepth(const FingerAngles& angles);

private:
    float OuterFingersDistance(Vector3 at) const;

    HandPose& _pose;
    const GripTarget& _target;
    std::span<const GripCapsule> _otherHand;
    bool _mayRestOnOtherHand = false;
    float _rootMissed = 0.0f;  // How much deeper the root lies than the quick distances read, where it was checked.
};

}  // namespace OstrelKethra::Client::HandContact
