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
        float StageT, Slide;
    };
    const Case cases[] = {
        {0.0f, 1.0f, false, NockStage::OnString, 1.0f, 0.0f},
        {0.2f, 0.5f, false, NockStage::OnString, 1.0f, 0.0f},  // Drawing: the arrow is on.
        {0.0f, 0.1f, true, NockStage::OnString, 1.0f, 0.0f},   // Nothing to nock.
        {0.0f, 0.18f, false, NockStage::Reach, 0.5f, 0.0f},
        {0.0f, 0.36f, false, NockStage::Bring, 0.0f, BowNocking::NockLaid},
        {0.0f, 0.66f, false, NockStage::Slide, 0.0f, BowNocking::NockLaid},
        {0.0f, 0.83f, false, NockStage::Slide, 0.5f, BowNocking::NockLaid * 0.5f},
        {0.0f, 0.9999f, false, NockStage::Slide, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nock);
        const BowNocking nocking{c.Draw, c.Nock, true, c.NoArrows};
        EXPECT_EQ(nocking.NockStageNow(), c.Stage);
        EXPECT_NEAR(nocking.NockStageT(), c.StageT, 1e-3f);
        EXPECT_NEAR(nocking.NockSlide(), c.Slide, 1e-4f);
    }
}

TEST(BowNocking, TheHandIsOnTheStringOnlyWithAnArrowNocked) {
    EXPECT_TRUE((BowNocking{0.0f, 1.0f, true, false}).HandOnString());
    EXPECT_FALSE((BowNocking{0.0f, 0.5f, true, false}).HandOnString());
    EXPECT_FALSE((BowNocking{0.5f, 1.0f, false, false}).HandOnString());
    EXPECT_NEAR((BowNocking{1.4f, 1.0f, true, false}).VisDraw(), BowNocking::FpDrawScale, 1e-6f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
