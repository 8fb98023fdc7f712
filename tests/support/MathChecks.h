// Assertions on the platform's vectors and rotations: `EXPECT_TRUE(Near(actual, expected))`.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"

namespace OstrelKethra::Testing {

// The tolerance bounds the straight-line distance, not each axis: with 1e-4, errors of 8e-5 on two
// axes make about 1.13e-4 and fail. A NaN coordinate fails too, since no comparison with NaN
// holds.
inline testing::AssertionResult Near(Platform::Vector3 actual, Platform::Vector3 expected, float tolerance = 1e-4f) {
    if (Platform::Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.X, actual.Y, actual.Z,
                                                      expected.X, expected.Y, expected.Z);
}

inline testing::AssertionResult Near(Platform::Quaternion actual, Platform::Quaternion expected,
                                     float degrees = 0.05f) {
    // One angle stands for the whole difference, so the tolerance is in degrees and not per
    // component.
    const float angle = Platform::Quaternion::Angle(actual, expected);
    return angle <= degrees ? testing::AssertionSuccess() : testing::AssertionFailure() << angle << " degrees apart";
}

}  // namespace OstrelKethra::Testing
