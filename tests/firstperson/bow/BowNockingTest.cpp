/*
 * Checks how one nock progress from 0 to 1 is split into stages, and what the bow's drawing hand
 * does in each. Every case builds a fresh BowNocking from draw, nock and two flags and reads its
 * answers, so no state carries over and the tests can run in any order. The first test fixes where
 * the stages begin, and the last relies on those same bounds.
 */
#include "firstperson/bow/BowNocking.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

TEST(BowNocking, TheNockProgressRunsThroughItsStages) {
    struct Case {
        float Draw, Nock;
        bool NoArrows;
        NockStage Stage;
        float StageT, Slide, Quiver;
    };
    // The rows imply that Reach runs from 0 to 0.36, Bring to 0.66 and Slide to 1. So 0.83 is
    // (0.83 - 0.66) / 0.34 = 0.5 through Slide, with half of NockLaid left to go.
    const Case cases[] = {
        {0.0f, 1.0f, false, NockStage::OnString, 1.0f, 0.0f, 0.0f},
        {0.2f, 0.5f, false, NockStage::OnString, 1.0f, 0.0f, 0.0f},  // Drawing: the arrow is on.
        {0.0f, 0.1f, true, NockStage::OnString, 1.0f, 0.0f, 0.0f},   // Nothing to nock.
        {0.0f, 0.18f, false, NockStage::Reach, 0.5f, 0.0f, 0.5f},
        {0.0f, 0.36f, false, NockStage::Bring, 0.0f, BowNocking::NockLaid, 1.0f},
        {0.0f, 0.66f, false, NockStage::Slide, 0.0f, BowNocking::NockLaid, 0.0f},
        {0.0f, 0.83f, false, NockStage::Slide, 0.5f, BowNocking::NockLaid * 0.5f, 0.0f},
        {0.0f, 0.9999f, false, NockStage::Slide, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nock);
        const BowNocking nocking{c.Draw, c.Nock, true, c.NoArrows};
        EXPECT_EQ(nocking.NockStageNow(), c.Stage);
        EXPECT_NEAR(nocking.NockStageT(), c.StageT, 1e-3f);
        EXPECT_NEAR(nocking.NockSlide(), c.Slide, 1e-4f);
        EXPECT_NEAR(nocking.QuiverShare(), c.Quiver, 1e-3f);
    }
}

TEST(BowNocking, TheHandIsOnTheStringOnlyWithAnArrowNocked) {
    EXPECT_TRUE((BowNocking{0.0f, 1.0f, true, false}).HandOnString());
    EXPECT_FALSE((BowNocking{0.0f, 0.5f, true, false}).HandOnString());
    EXPECT_FALSE((BowNocking{0.5f, 1.0f, false, false}).HandOnString());
    // A draw past full counts as full: 1.4 shows exactly FpDrawScale, not 1.4 times it.
    EXPECT_NEAR((BowNocking{1.4f, 1.0f, true, false}).VisDraw(), BowNocking::FpDrawScale, 1e-6f);
}

TEST(BowNocking, TheDrawingHandArcsBackToTheQuiverAndHome) {
    EXPECT_EQ(BowNocking::QuiverOffset(0.0f), Vector3::Zero);
    const Vector3 atQuiver = BowNocking::QuiverOffset(1.0f);
    EXPECT_NEAR(atQuiver.X, 0.2f, 1e-5f);
    EXPECT_NEAR(atQuiver.Y, 0.26f, 1e-5f);
    EXPECT_NEAR(atQuiver.Z, -0.5f, 1e-5f);
    // Half way the hand rides above the straight line between the string and the quiver.
    const Vector3 half = BowNocking::QuiverOffset(0.5f);
    EXPECT_GT(half.Y, atQuiver.Y * 0.25f + 0.04f);
    // Bringing the arrow runs the same way back.
    const BowNocking reaching{0.0f, 0.09f, true, false};
    // Reaching, 0.09 / 0.36 is a quarter of the way out; bringing, three quarters of the 0.3 long
    // stage leaves a quarter still to return.
    const BowNocking bringing{0.0f, 0.36f + 0.3f * 0.75f, true, false};
    EXPECT_NEAR(reaching.QuiverShare(), bringing.QuiverShare(), 1e-5f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
