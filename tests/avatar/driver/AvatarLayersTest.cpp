#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/CollisionWorld.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using AvatarStates::H;

class AvatarLayersTest : public AvatarTest {
protected:
    // One frame of the body crouched and creeping `way` degrees of the world's compass at the crouch's speed.
    void Creep(float way) {
        const Vector3 step = Vector3::FromYaw(way) * (Shared::GameConfig::CrouchSpeed * Frame);
        Body.X += step.X;
        Body.Z += step.Z;
        Drive();
    }
};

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

// The steepest hillside that the motor walks up rises 1.11 m a metre: a walker there climbs and sinks as fast as a jump
// or a fall, yet only a body whose feet leave the ground plays the air's clips.
TEST_F(AvatarLayersTest, OnlyFeetOffTheGroundPlayTheJumpAndFallClipsOnTheSteepestWalkableHill) {
    constexpr float Rise = Shared::CollisionWorld::SteepSlope;
    const BareWorld hill([](float, float z) { return z * Rise; });
    const struct {
        const char* Name;
        float Speed;                   // Northwards, up the hill, m/s.
        float (*Lift)(float seconds);  // Of the feet over the ground.
        bool Airborne;
    } walks[] = {
        {"walking up", 4.5f, [](float) { return 0.0f; }, false},
        {"walking down", -4.5f, [](float) { return 0.0f; }, false},
        {"sprinting up", 7.0f, [](float) { return 0.0f; }, false},
        {"jumping on the way up", 4.5f, [](float t) { return Max(0.0f, 6.6f * t - 7.5f * t * t); }, true},
        {"dropping from a ledge", 0.0f, [](float t) { return Max(0.0f, 8.0f - 7.5f * t * t); }, true},
    };
    int id = 1;
    for (const auto& walk : walks) {
        PlayerAvatar& avatar = Spawn(id++);
        avatar.SetWorld(&hill.World);
        bool jumped = false, airborne = false;
        for (int frame = 0; frame < 60; ++frame) {
            const float seconds = static_cast<float>(frame) * Frame;
            Body.Z = walk.Speed * seconds;
            Body.Y = Body.Z * Rise + walk.Lift(seconds);
            Drive();
            airborne = airborne || avatar.Base().InAir;
            jumped = jumped || avatar.Base().Shot == H("JumpUp");
        }
        EXPECT_EQ(airborne, walk.Airborne) << walk.Name;
        EXPECT_EQ(jumped, walk.Airborne && walk.Speed > 0.0f) << walk.Name;
    }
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

// The view flicked right round in one frame, standing and walking diagonally ahead: the keys turn the way of travel
// with the view, so the walker's velocity runs down through a stop and back up the other way. The feet come round in
// steps a held foot can turn on its toe through, never back the way they came, and the walker's hips end on its new
// way of travel.
TEST_F(AvatarLayersTest, ABodyFlickedRightRoundBringsItsFeetRoundOneWayWithoutJumping) {
    constexpr float MostInAFrame = 30.0f;  // Degrees: 1800 a second.
    struct Way {
        float Speed, Off;  // m/s, and degrees of the way of travel right of the aim.
    };
    for (const Way way : {Way{0.0f, 0.0f}, Way{Shared::GameConfig::WalkSpeed, 45.0f}}) {
        PlayerAvatar& avatar = Spawn(1);
        const auto walk = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                const Vector3 step = Vector3::FromYaw(Body.Yaw + way.Off) * (way.Speed * Frame);
                Body.X += step.X;
                Body.Z += step.Z;
                Drive();
            }
        };
        walk(90);
        Body.Yaw = 180.0f;
        float turnedBy = 0.0f, last = avatar.Facing().Yaw;
        for (int frame = 0; frame < 60; ++frame) {
            walk(1);
            const float turn = DeltaAngle(last, avatar.Facing().Yaw);
            last = avatar.Facing().Yaw;
            EXPECT_LE(std::abs(turn), MostInAFrame + 1e-3f) << way.Speed << " m/s, frame " << frame;
            if (std::abs(turnedBy) > 1.0f) {
                EXPECT_GE(std::copysign(turn, turnedBy), -0.05f) << way.Speed << " m/s, frame " << frame << ": back";
            }
            turnedBy += turn;
        }
        if (way.Speed > 0.0f) {
            EXPECT_NEAR(DeltaAngle(avatar.Facing().Yaw, 180.0f + way.Off), 0.0f, 5.0f);
        }
        Despawn();
    }
}

// Another player crouched and creeping diagonally ahead whose view is flicked 135° round over one of the server's
// intervals: held within 70° of the new aim while its eased velocity still swung round, the body moved up to 56° aside
// of its hips at over 1 m/s, and a crouch's legs, which are not swung apart as they cross, crossed. Its hips keep to
// the way it moves until the velocity has come round.
TEST_F(AvatarLayersTest, ACrouchedBodyFlickedRoundKeepsItsHipsOnTheWayItMoves) {
    constexpr float Flick = 135.0f, Off = -45.0f;  // Degrees, the way of travel left of the aim.
    constexpr int DrawnOver = 6;                   // Frames between two of the server's samples.
    constexpr float MostAside = 10.0f;             // Degrees of the way of travel off the hips, moving on.
    PlayerAvatar& avatar = Spawn(1);
    Body.Crouched = true;
    const auto walk = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const Vector3 step = Vector3::FromYaw(Body.Yaw + Off) * (Shared::GameConfig::CrouchSpeed * Frame);
            Body.X += step.X;
            Body.Z += step.Z;
            Drive();
        }
    };
    walk(90);
    float aside = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame < DrawnOver) Body.Yaw += Flick / DrawnOver;
        walk(1);
        const Vector3 moving = avatar.Motion().Vel.Flat();
        if (moving.Length() < 1.0f) continue;
        aside = Max(aside, std::abs(Vector3::SignedAngle(avatar.Model()->Forward().Flat(), moving, Vector3::Up)));
    }
    EXPECT_LT(aside, MostAside);
}

// Another player crouched and creeping ahead whose view is flicked right round over one of the server's intervals: the
// body goes on its old way while the view is drawn round, then brakes and sets off the other way. Turned to the new
// way at once, its hips stood 60-90 degrees off the way it still moved at 1.5-2.2 m/s, and the clips' blend played a
// crouched diagonal, whose feet cross the body's line. Its hips keep to the way it brakes along until it slows.
TEST_F(AvatarLayersTest, ACrouchedBodyFlickedRightRoundKeepsItsHipsOnTheWayItBrakesAlong) {
    constexpr int DrawnOver = 6;        // Frames between two of the server's samples.
    constexpr float MostAside = 45.0f;  // Degrees of the way of travel off the hips, moving fast.
    constexpr float Fast = 1.0f;        // m/s.
    PlayerAvatar& avatar = Spawn(1);
    Body.Crouched = true;
    for (int frame = 0; frame < 90; ++frame) Creep(0.0f);
    float aside = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame < DrawnOver) Body.Yaw += 180.0f / DrawnOver;
        Creep(frame < DrawnOver ? 0.0f : 180.0f);
        const Vector3 moving = avatar.Motion().Vel.Flat();
        if (moving.Length() < Fast) continue;
        aside = Max(aside, std::abs(Vector3::SignedAngle(avatar.Model()->Forward().Flat(), moving, Vector3::Up)));
    }
    EXPECT_LT(aside, MostAside);
}

// The same body creeping diagonally to the left of its aim: as the view is drawn round to the right, it passes the back
// of the hips, which still keep to the way the body brakes along. Read afresh there, the hips' angle to the aim, which
// the spine twists the chest back by, flipped from 165 degrees one way to 165 the other, and the waist swung right
// round in a frame. The hips are pushed on ahead of the view instead.
TEST_F(AvatarLayersTest, AViewDrawnRoundPastTheBackOfACrouchedBodysHipsPushesThemOnAhead) {
    constexpr int DrawnOver = 6;
    constexpr float Off = -45.0f;          // Degrees, the way of travel left of the aim.
    constexpr float MostInAFrame = 45.0f;  // Degrees that the hips' angle to the aim changes by.
    PlayerAvatar& avatar = Spawn(1);
    Body.Crouched = true;
    for (int frame = 0; frame < 90; ++frame) Creep(Off);
    float last = avatar.BodyYaw(), most = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame < DrawnOver) Body.Yaw += 180.0f / DrawnOver;
        Creep(frame < DrawnOver ? Off : 180.0f + Off);
        most = Max(most, std::abs(avatar.BodyYaw() - last));
        last = avatar.BodyYaw();
    }
    EXPECT_LT(most, MostInAFrame);
}

// Crouched bodies whose keys change their way of travel at once, the aim held still. The eased velocity swings round to
// the new way through the ways between, and eased after it, the hips lagged: from diagonally ahead to the right to
// diagonally ahead to the left, or from diagonally back to the left to diagonally back to the right, the body went 40
// degrees aside of its hips' line, and from ahead to back-right 32-69 degrees off it at 1.1-1.6 m/s, so that the
// crouched clips played a diagonal, whose feet cross the body's line. The hips keep to the way the body moves.
TEST_F(AvatarLayersTest, ACrouchedBodyWhoseKeysChangeItsWayKeepsItsHipsOnTheWayItMoves) {
    constexpr float MostOffTheLine = 30.0f;  // Degrees of the way of travel off the hips' line, fore or aft.
    constexpr float Fast = 0.5f * Shared::GameConfig::CrouchSpeed;
    struct Change {
        float From, To;  // Degrees of the way of travel right of the aim.
    };
    for (const Change change : {Change{45.0f, -45.0f}, Change{0.0f, 135.0f}, Change{-135.0f, 135.0f}}) {
        PlayerAvatar& avatar = Spawn(1);
        Body.Crouched = true;
        for (int frame = 0; frame < 90; ++frame) Creep(change.From);
        float offTheLine = 0.0f;
        for (int frame = 0; frame < 40; ++frame) {
            Creep(change.To);
            const Vector3 moving = avatar.Motion().Vel.Flat();
            if (moving.Length() < Fast) continue;
            const float aside = std::abs(Vector3::SignedAngle(avatar.Model()->Forward().Flat(), moving, Vector3::Up));
            offTheLine = Max(offTheLine, Min(aside, 180.0f - aside));
        }
        EXPECT_LT(offTheLine, MostOffTheLine) << change.From << "° to " << change.To << "°";
        Despawn();
    }
}

// A get-up may be cut by walking off once it has run its least time, and a jump ends it at any time: the body then
// stands as the clip fades into the walk or the jump, and its arms take the item straight after, not once the whole
// clip would have run.
TEST_F(AvatarLayersTest, ABodyThatWalksOffOrJumpsAsItGetsUpTakesItsItemBeforeTheGetUpWouldHaveEnded) {
    constexpr float LeavesAt = 0.5f;  // Seconds into the get-up.
    constexpr float HeldBy = 1.5f;    // The least 0.8 s, the fade of 0.18 and the arms' 0.45, and a little more.
    enum class Leaves { StandingStill, WalkingOff, Jumping };
    const Shared::BareWorld ground;
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees the body wherever it goes, so that it is posed.
    for (const Leaves leaves : {Leaves::StandingStill, Leaves::WalkingOff, Leaves::Jumping}) {
        PlayerAvatar& avatar = Spawn(1);
        avatar.SetWorld(&ground.World);
        Body.Held = ItemId::AssaultRifle;
        Drive(30, Frame, true);
        Body.Knocked = true;
        Drive(120, Frame, true);
        Body.Knocked = false;
        float vy = Shared::GameConfig::JumpSpeed;
        for (int frame = 0; frame < static_cast<int>(HeldBy / Frame); ++frame) {
            const bool left = frame >= static_cast<int>(LeavesAt / Frame);
            if (left && leaves == Leaves::WalkingOff) Body.Z += Shared::GameConfig::WalkSpeed * Frame;
            if (left && leaves == Leaves::Jumping) {
                Body.Y = Max(0.0f, Body.Y + vy * Frame);
                vy += Shared::GameConfig::Gravity * Frame;
            }
            Drive(1, Frame, true);
        }
        const bool stoodStill = leaves == Leaves::StandingStill;
        EXPECT_EQ(avatar.TakingBack(), stoodStill) << static_cast<int>(leaves);
        EXPECT_EQ(avatar.HoldPose()->Results().SupportUsed, !stoodStill) << static_cast<int>(leaves);
        Despawn();
    }
    AvatarEquipment::HeldFactory = nullptr;
}

// A body knocked down in the air falls and lies as the knock-down's clip has it: once it gets up it plays its get-up,
// not a landing from the jump that the knock-down cut short.
TEST_F(AvatarLayersTest, ABodyKnockedDownInTheAirGetsUpRatherThanLanding) {
    constexpr int KnockedAfter = 10;  // Frames into the jump.
    constexpr int RisingFor = 30;     // Frames into the get-up, short of its least time.
    const Shared::BareWorld ground;
    PlayerAvatar& avatar = Spawn(1);
    avatar.SetWorld(&ground.World);
    Drive(30, Frame, true);
    float vy = Shared::GameConfig::JumpSpeed;
    for (int frame = 0; frame < KnockedAfter; ++frame) {
        Body.Y = Max(0.0f, Body.Y + vy * Frame);
        vy += Shared::GameConfig::Gravity * Frame;
        Drive(1, Frame, true);
    }
    ASSERT_TRUE(avatar.Base().InAir);
    Body.Knocked = true;
    for (int frame = 0; frame < 120; ++frame) {
        Body.Y = Max(0.0f, Body.Y + vy * Frame);
        vy = Body.Y > 0.0f ? vy + Shared::GameConfig::Gravity * Frame : 0.0f;
        Drive(1, Frame, true);
    }
    Body.Knocked = false;
    Drive(RisingFor, Frame, true);
    EXPECT_TRUE(avatar.Base().GettingUp());
    EXPECT_TRUE(avatar.TakingBack());
}

}  // namespace
}  // namespace OstrelKethra::Testing
