#include "platform/math/HalfFloat.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace OstrelKethra::Platform {
namespace {

struct HalfCase {
    float Value;
    std::uint16_t Half;
};

TEST(HalfFloat, RoundsToTheNearestHalfWithTiesToEven) {
    const float subnormalStep = std::ldexp(1.0f, -24);
    const HalfCase cases[] = {
        {0.0f, 0x0000},
        {-0.0f, 0x8000},
        {1.0f, 0x3C00},
        {-2.0f, 0xC000},
        {0.5f, 0x3800},
        {1.0f / 3.0f, 0x3555},                       // 0.333251953 is the nearer of the two halves around it.
        {1.0f + std::ldexp(1.0f, -11), 0x3C00},      // Halfway between 1 and the next half: to the even one, 1.
        {1.0f + 3 * std::ldexp(1.0f, -11), 0x3C02},  // Halfway above an odd one: up to the even.
        {2047.0f / 2048.0f * 2.0f, 0x3FFF},
        {65504.0f, 0x7BFF},
        {65519.0f, 0x7BFF},
        {65520.0f, 0x7C00},
        {-1e9f, 0xFC00},
        {std::numeric_limits<float>::infinity(), 0x7C00},
        {std::ldexp(1.0f, -14), 0x0400},  // The smallest normal half.
        {subnormalStep, 0x0001},
        {0.5f * subnormalStep, 0x0000},  // Halfway to the first step: to zero, the even one.
        {0.75f * subnormalStep, 0x0001},
        {1.5f * subnormalStep, 0x0002},
        {2.5f * subnormalStep, 0x0002},
        {std::ldexp(1.0f, -14) - 0.5f * subnormalStep, 0x0400},  // Rounds up into the normal halves.
        {1e-30f, 0x0000},
    };
    for (const HalfCase& testCase : cases) EXPECT_EQ(HalfOf(testCase.Value), testCase.Half) << testCase.Value;
}

TEST(HalfFloat, NanStaysNan) {
    const std::uint16_t half = HalfOf(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(half & 0x7C00, 0x7C00);
    EXPECT_NE(half & 0x03FF, 0);
}

}  // namespace
}  // namespace OstrelKethra::Platform
