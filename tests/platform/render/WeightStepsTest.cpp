/*
 * Checks ToWeightSteps, which turns four float weights into 16-bit steps, from two sides. The
 * first test feeds it pseudo-random weights scaled to make one and asks that the steps sum to
 * exactly WholeWeight. The second pins down chosen inputs.
 */
#include "platform/render/gl/WeightSteps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace OstrelKethra::Platform {
namespace {

int SumOf(const WeightSteps& steps) {
    int sum = 0;
    for (const std::uint16_t step : steps) sum += step;
    return sum;
}

// Skinning at a few kilometres from the origin shows a sum short of one by even a step or two as torn joints.
TEST(WeightSteps, TheStepsOfWeightsThatMakeOneAddUpToAWhole) {
    std::uint32_t seed = 12345u;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result stays
        // below 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int vertex = 0; vertex < 2000; ++vertex) {
        std::array<float, 4> weights{next(), next(), next(), next()};
        const float sum = weights[0] + weights[1] + weights[2] + weights[3];
        for (float& weight : weights) weight /= sum;
        const WeightSteps steps = ToWeightSteps(weights);
        ASSERT_EQ(SumOf(steps), WholeWeight) << weights[0] << " " << weights[1] << " " << weights[2];
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i], weights[i] * static_cast<float>(WholeWeight), 2.5f);
    }
}

TEST(WeightSteps, OneBoneNoneAndWeightsOutOfRange) {
    struct Case {
        std::array<float, 4> Weights;
        WeightSteps Steps;
    };
    // For 0.7 and three of 0.1, each small weight rounds from 6553.5 up to 6554 and the largest
    // takes the rest: 65535 - 19662 = 45873. Two of 0.25 stay at 16384 each, since weights short
    // of one are not filled up.
    for (const Case& test : {
             Case{{1.0f, 0.0f, 0.0f, 0.0f}, {65535, 0, 0, 0}},
             Case{{0.0f, 0.0f, 0.0f, 0.0f}, {0, 0, 0, 0}},
             Case{{0.7f, 0.1f, 0.1f, 0.1f}, {45873, 6554, 6554, 6554}},
             Case{{1.5f, -0.2f, 0.0f, 0.0f}, {65535, 0, 0, 0}},
             Case{{0.25f, 0.25f, 0.0f, 0.0f}, {16384, 16384, 0, 0}},
         }) {
        EXPECT_EQ(ToWeightSteps(test.Weights), test.Steps) << test.Weights[0] << " " << test.Weights[1];
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform
