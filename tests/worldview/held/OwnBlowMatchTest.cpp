/*
 * Checks how the server's word of a hit is paired with the blow the own client has already shown.
 * A swing is started, brought to its contact and judged at hand-picked times: `OnConfirmation`
 * takes the word as it arrives, and `Settle` is asked again later while a word waits. The verdict
 * depends on the swing's state and on the age of the hit or of the word.
 */
#include <gtest/gtest.h>

#include "shared/combat/Melee.h"
#include "worldview/held/OwnBlowMatch.h"
#include "worldview/held/OwnSwing.h"

namespace OstrelKethra::Client {
namespace {

using Verdict = OwnBlowMatch::Verdict;

constexpr float Windup = 0.3f;
constexpr float Length = 0.8f;

class OwnBlowMatchTest : public ::testing::Test {
protected:
    void StartSwing() {
        _swing.Start({.Item = ItemId::None, .Windup = Windup, .Length = Length, .Strikes = true, .Range = 2.0f}, 1);
    }

    // Runs the swing to its blow; a hit is shown by the own client at `now`.
    void ReachContact(bool hit, float now) {
        // One step of the whole windup lands exactly on the blow. A failed assertion leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(_swing.Step(Windup, ItemId::None, {}));
        if (hit)
            _swing.PredictedHitAt = now;
        else
            _swing.Miss();
    }

    OwnSwing _swing;
    OwnBlowMatch _match;
};

TEST_F(OwnBlowMatchTest, WordAfterTheContactConfirmsItOnce) {
    StartSwing();
    ReachContact(true, 5.0f);
    EXPECT_EQ(_match.OnConfirmation(_swing, 5.3f), Verdict::Confirm);
    EXPECT_EQ(_match.OnConfirmation(_swing, 6.2f), Verdict::Show);  // Past the window.
}

TEST_F(OwnBlowMatchTest, WordBeforeTheContactWaitsAndIsConfirmedByIt) {
    StartSwing();
    EXPECT_EQ(_match.OnConfirmation(_swing, 5.0f), Verdict::Wait);
    EXPECT_EQ(_match.Settle(_swing, 5.05f), Verdict::Wait);
    ReachContact(true, 5.1f);
    EXPECT_EQ(_match.Settle(_swing, 5.1f), Verdict::Confirm);
    EXPECT_FALSE(_match.Waiting());
}

TEST_F(OwnBlowMatchTest, EarlyWordOfEachSwingInARowIsShownOnce) {
    for (int blow = 0; blow < 3; ++blow) {
        // Swings follow each other by their full length, 0.8 s. The second word comes at 6.0, when
        // the first hit of 5.3 is only 0.7 s old, yet it must wait for its own contact and not
        // confirm the earlier one.
        const float start = 5.0f + 0.8f * static_cast<float>(blow);
        StartSwing();
        EXPECT_EQ(_match.OnConfirmation(_swing, start + 0.2f), Verdict::Wait) << blow;
        ReachContact(true, start + 0.3f);
        EXPECT_EQ(_match.Settle(_swing, start + 0.3f), Verdict::Confirm) << blow;
    }
}

TEST_F(OwnBlowMatchTest, EarlyWordIsShownInFullWhenTheContactMisses) {
    StartSwing();
    EXPECT_EQ(_match.OnConfirmation(_swing, 5.0f), Verdict::Wait);
    ReachContact(false, 5.1f);
    EXPECT_EQ(_match.Settle(_swing, 5.1f), Verdict::Show);
}

TEST_F(OwnBlowMatchTest, EarlyWordWaitsNoLongerThanTheWindow) {
    StartSwing();
    EXPECT_EQ(_match.OnConfirmation(_swing, 5.0f), Verdict::Wait);
    StartSwing();  // Restarted before its blow.
    // No contact ever came, and the word is 1.1 s old by now, so it is shown without one.
    EXPECT_EQ(_match.Settle(_swing, 6.1f), Verdict::Show);
}

TEST_F(OwnBlowMatchTest, WordOutsideASwingIsShownInFull) {
    EXPECT_EQ(_match.OnConfirmation(_swing, 5.0f), Verdict::Show);
}

}  // namespace
}  // namespace OstrelKethra::Client
