/*
 * Runs blocks through a RadioFilter in place and checks the samples left behind: the hiss over
 * silence, the state kept between blocks, and the bounds on steady and loud input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/voice/RadioFilter.h"

namespace OstrelKethra::Client {
namespace {

TEST(RadioFilter, SilenceComesOutAsAFaintNegativeHiss) {
    RadioFilter radio;
    std::vector<float> block(640, 0.0f);
    radio.Process(block);
    for (const float sample : block) {
        EXPECT_LT(sample, 0.0f);
        EXPECT_GE(sample, -0.0054f);
    }
}

TEST(RadioFilter, AnEmptyBlockLeavesTheStateAlone) {
    RadioFilter used, fresh;
    used.Process({});
    std::vector<float> a(64, 0.3f), b(64, 0.3f);
    used.Process(a);
    fresh.Process(b);
    EXPECT_EQ(a, b) << "and every filter hisses alike";
}

TEST(RadioFilter, CutsDirectCurrentAndNeverExceedsItsCeiling) {
    RadioFilter radio;
    std::vector<float> constant(4000, 1.0f);
    radio.Process(constant);
    // Only the last sample is checked, because the filter needs time to settle after the jump from
    // 0 to 1.
    EXPECT_LT(std::abs(constant.back()), 0.01f);

    RadioFilter loud;
    std::vector<float> square(4000);
    // Eight samples at -1, then eight at 1, and so on.
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 8) % 2 ? 1.0f : -1.0f;
    loud.Process(square);
    for (const float sample : square) EXPECT_LE(std::abs(sample), 0.9f * 1.006f);
}

}  // namespace
}  // namespace OstrelKethra::Client
