#include "avatar/arms/RecentWallBlock.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Testing {
namespace {

using Client::RecentWallBlock;
constexpr float Frame = 1.0f / 60.0f;

// A wall found on one frame and missed on the next few: the block holds, with its low share, until the block found
// has been missed for longer than it is held, then follows the next largest found since.
TEST(RecentWallBlockTest, ABlockHoldsUntilItIsOlderThanTheHoldThenTheNextLargestSinceTakesOver) {
    RecentWallBlock recent;
    recent.Take({1.0f, 0.25f}, Frame);
    const int held = static_cast<int>(RecentWallBlock::HeldFor / Frame);
    for (int frame = 1; frame < held; ++frame) {
        const RecentWallBlock::Sample now = recent.Take({frame == 5 ? 0.5f : 0.0f, 0.0f}, Frame);
        EXPECT_FLOAT_EQ(now.Block, 1.0f) << frame;
        EXPECT_FLOAT_EQ(now.Low, 0.25f) << frame;
    }
    // The frame at the end of the hold may fall either side of it.
    recent.Take({0.0f, 0.0f}, Frame);
    EXPECT_FLOAT_EQ(recent.Take({0.0f, 0.0f}, Frame).Block, 0.5f);
    for (int frame = 0; frame < 4; ++frame) recent.Take({0.0f, 0.0f}, Frame);
    EXPECT_FLOAT_EQ(recent.Take({0.0f, 0.0f}, Frame).Block, 0.0f);
}

// A larger block takes over at once; a frame of no length or a long one forgets what came before.
TEST(RecentWallBlockTest, ALargerBlockOrAFrameThatSnapsTakesOverAtOnce) {
    RecentWallBlock recent;
    recent.Take({0.4f, 0.0f}, Frame);
    EXPECT_FLOAT_EQ(recent.Take({0.9f, 0.9f}, Frame).Low, 0.9f);
    for (const float snap : {0.0f, 1.0f}) {
        recent.Take({0.9f, 0.0f}, Frame);
        EXPECT_FLOAT_EQ(recent.Take({0.2f, 0.1f}, snap).Block, 0.2f) << snap;
    }
}

// At a frame rate high enough to fill what it keeps, the block still holds as long.
TEST(RecentWallBlockTest, ManyFallingBlocksAtAHighFrameRateStillHoldTheLargest) {
    RecentWallBlock recent;
    const float frame = 1.0f / 1000.0f;
    float found = 1.0f;
    for (int i = 0; i < 100; ++i, found -= 0.001f) EXPECT_FLOAT_EQ(recent.Take({found, 0.0f}, frame).Block, 1.0f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
