#include "avatar/AvatarFixture.h"
#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using HeldSwitchTest = AvatarTest;

// A body in sight puts one item away before it draws the next; one that changed what it holds while hidden (the own
// body in first person, a player out of view) shows the new item as it appears, not the old one put away: the own body
// held the stone for a quarter of a second after the view went back to third person with the spear in hand.
TEST_F(HeldSwitchTest, ABodyShownAgainHoldsWhatItTookWhileHidden) {
    PlayerAvatar& avatar = Spawn();
    Body.Held = ItemId::Rock;
    Drive(30);
    Body.Held = ItemId::Hatchet;
    Drive();
    EXPECT_EQ(avatar.Switch().Now, HeldSwitch::Phase::PuttingAway);
    EXPECT_EQ(avatar.Switch().Held, ItemId::Rock);
    Drive(60);
    ASSERT_EQ(avatar.Switch().Held, ItemId::Hatchet);

    avatar.SetVisible(false);
    Body.Held = ItemId::Spear;
    avatar.SetVisible(true);
    Drive();
    EXPECT_EQ(avatar.Switch().Held, ItemId::Spear);
    EXPECT_EQ(avatar.Switch().Now, HeldSwitch::Phase::Idle);
    EXPECT_EQ(avatar.Switch().Stow, 0.0f);
    EXPECT_EQ(avatar.Arms().HeldItem, ItemId::Spear);
}

}  // namespace
}  // namespace OstrelKethra::Testing
