// The thumb's whole reach: its root set at each step of its flex and spread, the segments beyond it closing until they
// rest, each such fit judged by how far it is from holding; the refinement of a fit between those steps, and which of
// two fits is taken. Degrees.
#pragma once

#include <span>

#include "base/Math.h"
#include "hands/rig/HandPose.h"
#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"
#include "hands/solver/ThumbGauge.h"
#include "hands/solver/ThumbShape.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

struct LaidFit {
    FingerAngles Angles;
    float Misfit = Infinity;
    float Gaps = Infinity;      // Of the root and the middle, weighed as the search weighs them.
    float Standing = Infinity;  // The wider gap of the root and the middle, of a thumb that should lie down.

    bool Rests() const { return Misfit <= Closing::Tol; }
    // How far the thumb is from holding as it should: one that should lie down, along its whole length.
    float Off() const { return Max(Misfit, Standing); }
    // Of two that rest, the one with the smaller gaps; else the one nearer resting.
    bool LiesCloserThan(const LaidFit& other) const {
        if (Rests() != other.Rests()) return Rests();
        return Rests() ? Gaps < other.Gaps : Misfit < other.Misfit;
    }
};

class ThumbReach {
public:
    ThumbReach(HandPose& pose, const GripTarget& target, const ThumbHold& hold, ThumbGauge& gauge)
        : _pose(pose), _target(target), _hold(hold), _gauge(gauge) {}

    template <class Keep>
    void EachCoarseFit(Keep keep) {
        for (float flex = HandRig::ThumbMin[0]; flex <= HandRig::ThumbMax[0] - ReachMargin; flex += ReachStep) {
            for (float side = -MostRootSide; side <= MostRootSide + 0.001f; side += ReachStep) keep(Laid(flex, side));
        }
    }

    LaidFit Refine(LaidFit best);
    LaidFit Laid(float rootFlex, float side);
    LaidFit Judged(const FingerAngles& angles);
    float Spread(float side) const;
    // The flex from which `phalanx` closes onto what the thumb beyond it meets, the joints before it as given.
    float Closed(FingerFlex flex, float side, int phalanx);

    // Puts `fit` among the best, which are kept best first.
    void KeepAmongBest(std::span<LaidFit> best, LaidFit fit) const;
    bool Prefers(const LaidFit& fit, const LaidFit& other) const;
    float TurnCharge(const LaidFit& fit) const;
    // Degrees that the root is turned from where this thumb is at ease, its flex and spread together.
    float TurnFromEase(const LaidFit& fit) const;
    // Whether the fits nearest the thumb's ease are weighed against its plainer choice, wherever the hand lies.
    bool WeighsTheEase() const;
    // Of fits that rest, takes the one nearest the ease from now on, where the thumb would not otherwise.
    void KeepNearTheEase(bool keep) { _nearTheEase = keep; }
    bool KeepsNearTheEase() const;

private:
    float Ranked(const LaidFit& fit) const;
    FingerAngles LaySegments(float rootFlex, float side);

    HandPose& _pose;
    const GripTarget& _target;
    const ThumbHold& _hold;
    ThumbGauge& _gauge;
    bool _nearTheEase = false;
};

}  // namespace OstrelKethra::Client::HandContact
