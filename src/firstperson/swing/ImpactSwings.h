// The swing actually played with the held item: a backhand is the mirrored stroke, and for the styles whose head or
// blade must meet the aim line the blow and its follow-through are refitted so that the item's striking point lands
// on it. One fitted swing is kept per side until the item or the style changes.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "firstperson/arms/ViewPoses.h"
#include "firstperson/swing/SwingPoses.h"

namespace OstrelKethra::Client {

class ImpactSwings {
public:
    // `itemLength` gives the item's reach in front of the right grip point; it is asked only when a swing is fitted.
    SwingPoses::Swing SwingFor(SwingStyle style, const ViewPoses::HoldPose& pose, bool backhand, ItemId item,
                               const std::function<float()>& itemLength);

    // The item's long axis and striking face at the blow, in view-model space; none where they cannot be fitted.
    static std::optional<SwingPoses::Key> FitHit(const SwingPoses::Swing& swing, const SwingPoses::ImpactGeometry& at,
                                                 const ViewPoses::HoldPose& pose, float length, Vector3 strikeFace);

private:
    std::array<std::optional<SwingPoses::Swing>, 2> _impactSwing;
    std::array<ItemId, 2> _impactItem{};
    std::array<SwingStyle, 2> _impactStyle{};
};

}  // namespace OstrelKethra::Client
