// EXPECT_TRUE(Near(actual, expected)) for the shared layer's vectors.
#pragma once

#include <gtest/gtest.h>

#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {

// Compares the straight-line distance between the two points, so the tolerance is a radius and not
// a limit for each axis. A distance equal to it passes.
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if ((actual - expected).Length() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToString() << " is not within " << tolerance << " of "
                                       << expected.ToString();
}

}  // namespace OstrelKethra::Shared
