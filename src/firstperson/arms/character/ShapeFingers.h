// The cheap ways of closing a first-person hand: by plain curls, or round a simple shape. Both are done on the spot.
#pragma once

#include "firstperson/arms/character/ArmGoals.h"
#include "firstperson/arms/character/ArmSkeleton.h"

namespace OstrelKethra::Client::ShapeFingers {

inline constexpr float OffsetDegrees = 40.0f;  // The flex of a whole unit of a finger's offset.

void Curl(const ArmSkeleton& arm, const FingerValues& curls);
void FitFingers(const ArmSkeleton& arm, const ShapeFitRequest& fit);

// How far the hand moves back from the grip point for its palm to lie on the shape. Nothing when the point is outside
// it.
std::optional<float> Seat(const ArmSkeleton& arm, const GripShape& shape, Vector3 gripPoint, Vector3 palmNormal);

}  // namespace OstrelKethra::Client::ShapeFingers
