#include "avatar/AvatarFixture.h"
#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using AvatarStates::H;
using AvatarLayersTest = AvatarTest;

TEST_F(AvatarLayersTest, AnAimTurnedFiftyDegreesLeavesTheFeetAndSixtyStartsATurn) {
    PlayerAvatar& leaves = Spawn(1);
    Drive(10);
    Body.Yaw = 50.0f;
    Drive(30);
    EXPECT_FALSE(leaves.Facing().Turning());
    EXPECT_NEAR(leaves.Facing().Yaw, 0.0f, 1e-4f);
    EXPECT_NEAR(leaves.BodyYaw(), -50.0f, 1e-3f);

    PlayerAvatar& turns = Spawn(2);
    Body.Yaw = 0.0f;
    Drive(10);
    Body.Yaw = 60.0f;
    Drive();
    ASSERT_TRUE(turns.Facing().Turning());
    EXPECT_EQ(turns.Base().Shot, H("TurnRight"));
    EXPECT_NEAR(turns.Facing().TurnDur, 0.45f + 0.3f * 20.0f / 70.0f, 1e-4f);
    Drive(40);
    EXPECT_FALSE(turns.Facing().Turning());
    EXPECT_NEAR(turns.Facing().Yaw, 60.0f, 0.01f);
}

TEST_F(AvatarLayersTest, ThreeBareHandedAttacksPlayJabPunchAndHook) {
    PlayerAvatar& avatar = Spawn();
    Drive();
    for (const char* state : {"Jab", "Punch", "Hook"}) {
        avatar.OnAttack();
        EXPECT_EQ(avatar.Upper().Upper, H(state)) << state;
        EXPECT_TRUE(avatar.Upper().ArmsFree);
        Drive(60);
    }
}

TEST_F(AvatarLayersTest, TheCrossbowIsSpentByItsLaunchAsByAShot) {
    const struct {
        const char* Event;
        void (PlayerAvatar::*Handler)();
    } events[] = {{"launch", &PlayerAvatar::OnLaunch}, {"shot", &PlayerAvatar::OnShot}};
    int id = 1;
    for (const auto& event : events) {
        PlayerAvatar& avatar = Spawn(id++);
        Body.Held = ItemId::Crossbow;
        Drive();
        EXPECT_FALSE(avatar.Upper().XbowSpent) << event.Event;
        (avatar.*event.Handler)();
        EXPECT_TRUE(avatar.Upper().XbowSpent) << event.Event;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
