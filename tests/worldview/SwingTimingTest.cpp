/*
 * Checks that a swing's length is 0.95 of the item's cooldown, held between 0.25 and 0.62 seconds
 * after the windup.
 */
#include <gtest/gtest.h>

#include "shared/combat/Melee.h"
#include "shared/core/Items.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

TEST(SwingTiming, ASwingRecoversAfterItsBlowWithinTheItemsCooldown) {
    EXPECT_FLOAT_EQ(WorldView::SwingLength(ItemId::None), 0.6f);
    EXPECT_FLOAT_EQ(WorldView::SwingLength(ItemId::Count), 0.6f);
    for (const ItemId item : {ItemId::Hatchet, ItemId::Rock, ItemId::HeavyAxe, ItemId::BoneKnife}) {
        const float windup = Melee::Windup(item);
        const float length = WorldView::SwingLength(item);
        EXPECT_GE(length, windup + 0.25f - 1e-5f);
        EXPECT_LE(length, windup + 0.62f + 1e-5f);
        // With a windup of 0.3, say, the range is 0.55 to 0.92: a cooldown of 0.8 gives 0.76 and
        // is kept, while 1.2 gives 1.14 and is held at 0.92.
        const float wanted = 0.95f * Items::Get(item).Cooldown;
        if (wanted > windup + 0.25f && wanted < windup + 0.62f) {
            EXPECT_FLOAT_EQ(length, wanted);
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
