/*
 * Checks what a melee swing meets first and how the swing's own clock runs. The fixture sets
 * players and walls along +z from the own player and sends a strike from the eye, so the nearest
 * thing within range decides the result. The two plain tests at the end need no world: they check
 * the length of a swing and the moment of its blow.
 */
#include <gtest/gtest.h>

#include "net/client/remote/RemotePlayer.h"
#include "shared/combat/Melee.h"
#include "worldview/WorldViewFixture.h"
#include "worldview/held/OwnSwing.h"
#include "worldview/held/StrikeTarget.h"

namespace OstrelKethra::Client {
namespace {

class StrikeTargetTest : public WorldViewFixture {
protected:
    static constexpr int OtherId = 9;

    // Another player straight ahead of the eye, along +z.
    RemotePlayer& PlayerAhead(float distance, bool crouched) {
        auto player = std::make_shared<RemotePlayer>();
        player->Id = OtherId;
        player->Visible = true;
        player->Crouched = crouched;
        const Vec3 feet = Server.Client.RenderPos();
        player->X = feet.X;
        player->Y = feet.Y;
        player->Z = feet.Z + distance;
        // Stored under one fixed id, so a second call replaces the earlier player. The map's share
        // keeps the returned reference valid.
        Server.Client.Players[OtherId] = player;
        return *player;
    }

    StrikeTarget Swing(Vec3 direction, float range = 2.5f) {
        return FindStrikeTarget(
            Server.Client,
            {.Origin = Server.Client.RenderEye(), .Direction = direction, .Range = range, .Item = ItemId::Hatchet});
    }

    void WallAhead(float distance) {
        Add({.Kind = StructureKind::Wall, .Pos = Server.Client.RenderPos() + Vec3(0.0f, 0.0f, distance)});
    }
};

TEST_F(StrikeTargetTest, APlayerInFrontOfAWallTakesTheBlow) {
    PlayerAhead(1.2f, false);
    WallAhead(2.0f);
    const StrikeTarget target = Swing({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(target.Hit);
    EXPECT_TRUE(target.Flesh);
    EXPECT_TRUE(target.Soft());
    // That is 0.75 m: the distance runs to the near side of the body, not to its middle at 1.2 m.
    EXPECT_NEAR(target.Distance, 1.2f - 0.45f, 0.01f);
}

TEST_F(StrikeTargetTest, AWallHidesThePlayerBehindIt) {
    WallAhead(1.0f);
    PlayerAhead(1.8f, false);
    const StrikeTarget target = Swing({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(target.Hit);
    EXPECT_FALSE(target.Flesh);
    EXPECT_FALSE(target.Soft());
}

TEST_F(StrikeTargetTest, ASwingOverACrouchingPlayerMisses) {
    // From the eye, 1.6 m up, down to 1.3 m over the other player's middle: above a crouch, within a stance.
    const Vec3 dip = Vec3(0.0f, -0.3f, 1.2f).Normalized();
    // The second round puts a standing player in place of the crouching one, so the same swing is
    // tried on both.
    for (const auto& [crouched, hits] : {std::pair{true, false}, {false, true}}) {
        PlayerAhead(1.2f, crouched);
        EXPECT_EQ(Swing(dip).Hit, hits) << crouched;
    }
}

TEST_F(StrikeTargetTest, NothingWithinReachIsAMiss) {
    PlayerAhead(4.0f, false);
    EXPECT_FALSE(Swing({0.0f, 0.0f, 1.0f}).Hit);
}

TEST(OwnSwingLength, BareHandsSwingByTheirOwnCooldownAndItemsByTheirs) {
    const float windup = Melee::Windup(ItemId::None);
    // The clamp leaves between 0.25 s and 0.62 s after the blow: a windup of 0.2 s would keep 0.57
    // s, one of 0.4 s would stretch it to 0.65 s.
    EXPECT_FLOAT_EQ(OwnSwing::MeleeLength(ItemId::None), Clamp(0.57f, windup + 0.25f, windup + 0.62f));
    EXPECT_FLOAT_EQ(OwnSwing::MeleeLength(ItemId::Hatchet), WorldView::SwingLength(ItemId::Hatchet));
}

TEST(OwnSwingClock, TheBlowComesOnceAtTheWindupAndTheSwingEndsAtItsLength) {
    OwnSwing swing;
    swing.Start({.Item = ItemId::Rock, .Style = SwingStyle::Chop, .Windup = 0.2f, .Length = 0.5f, .Strikes = true}, 7);
    int blows = 0;
    float blowAt = -1.0f;
    // Forty frames are 0.67 s, more than the 0.5 s swing; the cap ends the loop even if the swing
    // never does.
    for (int frame = 0; frame < 40 && swing.Running(); ++frame) {
        if (swing.Step(1.0f / 60.0f, ItemId::Rock, {})) {
            ++blows;
            blowAt = swing.T();
            swing.Connect(0.1f);
        }
    }
    EXPECT_EQ(blows, 1);
    // The twelfth step reaches 0.2 s, and the clock must read the windup there within float
    // rounding.
    EXPECT_FLOAT_EQ(blowAt, 0.2f);
    EXPECT_FALSE(swing.Running());
    EXPECT_TRUE(swing.Connected());
}

}  // namespace
}  // namespace OstrelKethra::Client
