// The thumb's first search: its joints tied to one curl that closes until the middle segment touches, its root tried
// over a disc about where it is at ease or, closing a fist, over the fingers it covers; then its tip settled and each
// joint polished on its own. Degrees.
#pragma once

#include <array>
#include <cstddef>

#include "base/Math.h"
#include "hands/rig/HandPose.h"
#include "hands/solver/FingerFit.h"
#include "hands/solver/FingerFlesh.h"
#include "hands/solver/ThumbGauge.h"
#include "hands/solver/ThumbShape.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

class ThumbCurl {
public:
    ThumbCurl(HandPose& pose, const GripTarget& target, const GripRequest& request, const ThumbHold& hold,
              const ThumbGauge& gauge, FingerFlesh& flesh);

    // Among the fingers as the thumb that the request asks for meets them; `Searched` says how that was.
    FingerAngles Search();
    // The girth at which the search's answer was read: given under a thumb that closes a fist over the fingers or
    // presses on them wherever it lies, else whole.
    Girth Searched() const { return _fist || _hold.PressesWhenLaid() ? Girth::Given : Girth::Whole; }
    // From the angles given, polished as the search ends, among the fingers at `girth`.
    FingerAngles Polished(const FingerAngles& from, Girth girth);

private:
    static constexpr std::size_t PolishedAngles = 4;  // The three flexes and the root's side.

    void LieAsAFist(bool fist);
    void SearchDisc();
    void SearchFist();
    void Try(float rootFlex, float side);
    void SettleTip();
    void Polish();
    void Finish();
    float RestingOf(const FingerAngles& angles);
    float LowOf(std::size_t which) const;
    float HighOf(std::size_t which) const;
    float Resting(const std::array<float, PolishedAngles>& angles);
    FingerFlex ThumbCurve(float rootFlex, float curl) const;
    float TouchingCurl(float rootFlex, float side);
    float Cost(const FingerAngles& angles);

    HandPose& _pose;
    const GripTarget& _target;
    const ThumbHold& _hold;
    const ThumbGauge& _gauge;
    FingerFlesh& _flesh;
    bool _fist;  // The thumb closes over a finger.
    ThumbRoot _root;
    Vector3 _fistGoal;
    FingerAngles _best;
    float _bestCost = Infinity;
};

}  // namespace OstrelKethra::Client::HandContact
