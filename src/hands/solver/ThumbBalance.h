// The thumb judged on the item's exact surface, which is too dear to search on: the nearest to holding of a few fits,
// and a thumb left off its item balanced there a step at a time.
#pragma once

#include <optional>
#include <span>

#include "base/Math.h"
#include "hands/rig/HandPose.h"
#include "hands/solver/ThumbGauge.h"
#include "hands/solver/ThumbReach.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

class ThumbBalance {
public:
    ThumbBalance(HandPose& pose, const GripTarget& target, ThumbGauge& gauge, ThumbReach& reach)
        : _pose(pose), _target(target), _gauge(gauge), _reach(reach) {}

    LaidFit Balanced(const LaidFit& nearest);
    LaidFit NearestExactly(const LaidFit& refined, std::span<LaidFit> all);

private:
    std::optional<FingerAngles> NearerHolding(const FingerAngles& from, float step, float& off);
    float ExactlyOff(const FingerAngles& angles, float beat = Infinity);

    HandPose& _pose;
    const GripTarget& _target;
    ThumbGauge& _gauge;
    ThumbReach& _reach;
};

}  // namespace OstrelKethra::Client::HandContact
