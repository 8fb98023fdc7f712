/*
 * Runs the player's motor tick by tick over simple made-up ground and checks where the player ends
 * up when walking, jumping, sliding, crouching, flying and swimming. Each run starts from a given
 * state and holds one command for a number of ticks; its result can be the start of the next run.
 */
#include "shared/world/motion/PlayerMotor.h"

#include <gtest/gtest.h>

#include "shared/world/motion/Swim.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int Second = GameConfig::TickRate;
constexpr InputCmd WalkEast{.MoveZ = 1, .Yaw = 90};

MotorState StandingAt(float x, float y) {
    return {.X = x, .Y = y, .Grounded = true};
}

// Takes the state by value, so the caller's copy stays as it was and several runs can start from
// it.
MotorState After(int ticks, MotorState state, const InputCmd& cmd, const BareWorld& ground) {
    for (int tick = 0; tick < ticks; ++tick) PlayerMotor::Step(state, cmd, GameConfig::TickDt, ground.World);
    return state;
}

TEST(PlayerMotor, MovesAtTheSpeedOfItsGait) {
    const BareWorld ground;
    // After one second the distance covered equals the speed. A diagonal is no faster than a
    // straight line, half a push gives half the speed, sprinting works forwards only, and
    // crouching overrides it.
    const std::pair<InputCmd, float> cases[] = {
        {{.MoveZ = 1}, 4.5f},
        {{.MoveX = 1, .MoveZ = 1}, 4.5f},
        {{.MoveX = 0.5f}, 2.25f},
        {{.MoveZ = 1, .Sprint = true}, 7.0f},
        {{.MoveZ = -1, .Sprint = true}, 4.5f},
        {{.MoveZ = 1, .Sprint = true, .Crouch = true}, 2.2f},
    };
    for (const auto& [cmd, speed] : cases)
        EXPECT_NEAR(After(Second, StandingAt(0, 0), cmd, ground).Feet().Length(), speed, 1e-4f);
    EXPECT_NEAR(After(Second, StandingAt(0, 0), {.MoveX = 1, .Yaw = 90}, ground).Z, -4.5f, 1e-4f);
    // At 4.5 m/s the player would reach 402.5, but is held at 399.
    EXPECT_EQ(After(Second, StandingAt(398, 0), WalkEast, ground).X, 399.0f);
    // Wading through 1 m of water slows the walk to 4.5 * 0.591, about 2.66 m/s.
    EXPECT_NEAR(After(Second, StandingAt(0, -1), WalkEast, BareWorld(-1)).X, 4.5f * (1 - 0.45f / 1.1f), 1e-4f);
}

TEST(PlayerMotor, JumpsAndLands) {
    const BareWorld ground;
    const MotorState rising = After(1, StandingAt(0, 0), {.Jump = true}, ground);
    EXPECT_FLOAT_EQ(rising.VelY, 5.85f);
    // 5.85 * 0.05: the height moves by the velocity already updated in this tick.
    EXPECT_FLOAT_EQ(rising.Y, 0.2925f);
    EXPECT_FALSE(rising.Grounded);
    // The whole state is compared, so landing must also clear what the jump left behind.
    EXPECT_EQ(After(Second, rising, {}, ground), StandingAt(0, 0));
}

TEST(PlayerMotor, StepsDownALowLedgeAndFallsOffAHighOne) {
    for (const float height : {0.3f, 0.5f}) {
        BareWorld ground;
        ground.AddBox({-2, 0, 0, height, -1, 1})->Platform = true;
        // One tick covers 4.5 * 0.05 = 0.225 m, from -0.1 to 0.125, just past the edge at 0. The
        // 0.4 only tells the two heights apart; it isn't the motor's own limit.
        EXPECT_EQ(After(1, StandingAt(-0.1f, height), WalkEast, ground).Grounded, height < 0.4f);
    }
}

TEST(PlayerMotor, CannotClimbOrJumpOnACliff) {
    // Flat up to x = 0, then 1.5 m up for each metre along.
    const BareWorld ground([](float x, float) { return Max(0.0f, x * 1.5f); });
    EXPECT_LE(After(2 * Second, StandingAt(-2, 0), WalkEast, ground).X, 0.02f);
    const MotorState sliding = After(1, StandingAt(10, 15), {.Jump = true}, ground);
    EXPECT_TRUE(sliding.Grounded);
    // The jump is ignored and the player slides back 0.275 m in the tick.
    EXPECT_FLOAT_EQ(sliding.X, 10 - 5.5f * 0.05f);
}

TEST(PlayerMotor, StaysCrouchedUnderALowRoof) {
    BareWorld ground;
    ground.AddBox({0, 3, 1.3f, 1.5f, -1, 1});
    // Stops 0.35 m before the roof's edge, the half width of the body.
    EXPECT_FLOAT_EQ(After(Second, StandingAt(-1, 0), WalkEast, ground).X, -0.35f);
    const MotorState under = After(Second, StandingAt(-1, 0), {.MoveZ = 1, .Yaw = 90, .Crouch = true}, ground);
    const MotorState jumped = After(1, under, {.Jump = true}, ground);
    EXPECT_TRUE(jumped.Crouched);
    EXPECT_EQ(jumped.Y, 0.0f);
    // The command no longer crouches, but the player can only stand up once clear of the roof,
    // which ends at x = 3.
    EXPECT_FALSE(After(2 * Second, under, WalkEast, ground).Crouched);
}

TEST(PlayerMotor, FliesThroughEverythingWithinBounds) {
    const BareWorld ground;
    // A pitch of 90 looks straight down, and the ground at 0 doesn't stop the flight.
    EXPECT_NEAR(After(Second, {.Fly = true}, {.MoveZ = 1, .Pitch = 90}, ground).Y, -9.0f, 1e-4f);
    EXPECT_EQ(After(3 * Second, {.Fly = true}, {.Jump = true, .Sprint = true}, ground).Y, 400.0f);
}

TEST(PlayerMotor, RefusesUnusableCommands) {
    EXPECT_TRUE(PlayerMotor::IsSane({.Yaw = -720, .Pitch = 90}));
    // Yaw may be several turns but not huge, and pitch 90 is still accepted.
    for (const InputCmd& cmd :
         {InputCmd{.MoveX = NaN}, {.MoveZ = Infinity}, {.Yaw = NaN}, {.Yaw = 100000}, {.Pitch = -91}})
        EXPECT_FALSE(PlayerMotor::IsSane(cmd));
}

TEST(Swim, WadesOutSwimsAndWalksBack) {
    const BareWorld beach([](float x, float) { return x * -0.2f; });
    const MotorState swimmer = After(8 * Second, StandingAt(0, 0), WalkEast, beach);
    EXPECT_TRUE(swimmer.Swimming);
    EXPECT_NEAR(swimmer.Y, -Swim::FloatDepth, 0.03f);
    const MotorState ashore = After(10 * Second, swimmer, {.MoveZ = 1, .Yaw = -90}, beach);
    EXPECT_FALSE(ashore.Swimming);
    EXPECT_TRUE(ashore.Grounded);
}

TEST(Swim, DivesUsesUpBreathAndRecovers) {
    const BareWorld sea(-6);
    const MotorState floating{.Y = -Swim::FloatDepth, .Swimming = true};
    const MotorState diving = After(Second, floating, {.MoveZ = 1, .Pitch = 90, .Sprint = true}, sea);
    EXPECT_FLOAT_EQ(diving.VelY, -3.12f);
    // Even when looking straight down, a quarter of the forward speed is left.
    EXPECT_NEAR(diving.Z, 3.6f / 4, 1e-4f);

    // Long enough to run out of breath and to reach the floor at -6; neither may go any lower.
    const MotorState breathless = After(30 * Second, diving, {.Crouch = true}, sea);
    EXPECT_EQ(Swim::Breath(breathless), 0.0f);
    EXPECT_EQ(breathless.Y, -6.0f);
    // With no input the swimmer rises by itself and then stays at floating depth.
    const MotorState recovered = After(15 * Second, breathless, {}, sea);
    EXPECT_EQ(Swim::Breath(recovered), 1.0f);
    EXPECT_FLOAT_EQ(recovered.Y, -Swim::FloatDepth);
}

}  // namespace
}  // namespace OstrelKethra::Shared
