// The planted feet of a body that is turned or moved at once, as a player who stops and swings round to face back the
// way they came, one who flicks the view round while walking on, or a body placed somewhere: the feet stand where the
// body now stands.
#include "avatar/pose/FootLock.h"

#include <array>

#include "avatar/driver/HipCarry.h"
#include "platform/scene/Time.h"

#include "avatar/AvatarFixture.h"
#include "avatar/PlantedSlide.h"
#include "avatar/pose/FlatFootAside.h"
#include "avatar/pose/KneeSteps.h"
#include "avatar/pose/KneeTurn.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/CollisionWorld.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using FootLockTest = AvatarTest;

constexpr float WalkSpeed = 1.4f;  // m/s.
constexpr float WalkSeconds = 1.0f;
constexpr float StandSeconds = 0.5f;
constexpr float SettleSeconds = 1.0f;  // For the feet to find the clip's places, and a turn on the spot to end.
constexpr float WatchSeconds = 1.5f;

int Frames(float seconds) {
    return static_cast<int>(seconds / AvatarTest::Frame);
}

struct Jump {
    const char* Name;
    float Turn;     // Degrees of yaw, at once.
    Vector3 Shift;  // Metres, at once.
};

struct Feet {
    float ToeUp = 0.0f;      // The highest a toe stood over the ground, in metres.
    float FootAside = 0.0f;  // The most a foot pointed away from the body's forward, in degrees.
};

void Watch(const PlayerAvatar& avatar, Feet& worst) {
    const AvatarRig& rig = avatar.Rig();
    const Vector3 forward = avatar.Model()->Forward().Flat();
    for (const auto& [foot, toe] : {std::pair{rig.FootL, rig.ToeL}, std::pair{rig.FootR, rig.ToeR}}) {
        worst.ToeUp = Max(worst.ToeUp, toe->Position().Y);
        worst.FootAside = Max(worst.FootAside, Vector3::Angle(forward, (toe->Position() - foot->Position()).Flat()));
    }
}

// A foot held through a short placement used to be set down again on its old spot on every frame that its leg could not
// reach it, hanging a quarter to a third of a metre up; one held through a quarter turn on the spot stayed turned 40°
// about its toe.
TEST_F(FootLockTest, FeetStandUnderABodyTurnedOrMovedAtOnceAfterItStops) {
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});  // So that the animation writes the bones.
    constexpr Jump Jumps[]{
        {"turned about", 180.0f, {}},
        {"turned a quarter", 90.0f, {}},
        {"moved a metre aside", 0.0f, {1.0f, 0.0f, 0.0f}},
        {"moved a metre and a half on", 0.0f, {0.0f, 0.0f, 1.5f}},
    };
    int id = 1;
    for (const Jump& jump : Jumps) {
        PlayerAvatar& avatar = Spawn(id++);
        avatar.SetWorld(&flat.World);
        Body.Held = ItemId::Pickaxe;
        for (int frame = 0; frame < Frames(WalkSeconds); ++frame) {
            Body.Z = WalkSpeed * static_cast<float>(frame) * Frame;
            Drive(1, Frame, true);
        }
        Drive(Frames(StandSeconds), Frame, true);
        ASSERT_GT(avatar.FootLocks().Weight(0) + avatar.FootLocks().Weight(1), 0.0f) << jump.Name;

        Body.Yaw += jump.Turn;
        Body.X += jump.Shift.X;
        Body.Z += jump.Shift.Z;
        Drive(Frames(SettleSeconds), Frame, true);
        Feet worst;
        for (int frame = 0; frame < Frames(WatchSeconds); ++frame) {
            Drive(1, Frame, true);
            Watch(avatar, worst);
        }
        EXPECT_LT(worst.ToeUp, 0.05f) << jump.Name;
        EXPECT_LT(worst.FootAside, 20.0f) << jump.Name;
    }
}

// Metres that a foot stands over the body's line toward the other foot's side, at the most of either foot: below 0
// where both keep to their own sides.
float Across(const PlayerAvatar& avatar) {
    const AvatarRig& rig = avatar.Rig();
    const Vector3 right = Vector3::Cross(Vector3::Up, avatar.Model()->Forward().Flat().Normalized());
    const Vector3 hips = rig.Hips->Position();
    return Max(Vector3::Dot(right, rig.FootL->Position() - hips), -Vector3::Dot(right, rig.FootR->Position() - hips));
}

// A body walking on whose view is flicked round turns by 50° in one frame, as far as its hips may stand off the aim:
// its planted feet were left where they stood, so that on that frame the one behind stood over the body's line. At any
// point of the stride they are carried round with the body, and step from there to the clip's places. Then, while its
// eased velocity swings round to the new way, the body reads for a moment as walking aside of its hips: taken for a
// sidestep, its feet were let cross, one up to 9 cm over the line; and on the diagonal a foot let go was turned about
// its toe again on top of the turn it had stood with, pointing 84° off the body's forward.
TEST_F(FootLockTest, FeetOfAWalkingBodyTurnedAtOnceKeepToTheirSides) {
    constexpr float Flick = 120.0f;
    constexpr float Strides[]{0.0f, 0.1f, 0.2f, 0.3f};  // Seconds walked on before the flick, past the first second.
    constexpr float Ways[]{0.0f, 45.0f};                // Degrees right of the aim: ahead, and the diagonal.
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    int id = 1;
    for (const float way : Ways) {
        for (const float stride : Strides) {
            PlayerAvatar& avatar = Spawn(id++);
            avatar.SetWorld(&flat.World);
            Body.Yaw = 0.0f;
            Vector3 at;
            const auto walk = [&](int frames) {
                for (int frame = 0; frame < frames; ++frame) {
                    at += Vector3::FromYaw(Body.Yaw + way) * Shared::GameConfig::WalkSpeed * Frame;
                    Body.X = at.X;
                    Body.Z = at.Z;
                    Drive(1, Frame, true);
                }
            };
            walk(Frames(WalkSeconds + stride));
            Body.Yaw += Flick;
            walk(1);
            const std::string name = fmt::format("{}° off the aim, {} s into the stride", way, stride);
            EXPECT_LE(Across(avatar), 0.0f) << name;
            float across = Across(avatar), aside = 0.0f;
            for (int frame = 0; frame < Frames(HipCarry::FlickSeconds); ++frame) {
                walk(1);
                across = Max(across, Across(avatar));
                aside = Max(aside, FlatFootAside(avatar));
            }
            EXPECT_LE(across, 0.0f) << name << ", swinging round";
            EXPECT_LT(aside, FootLock::MaxToeTurn) << name << ", swinging round";
        }
    }
}

// Walking ahead with the handgun and flicked 120° round at once, the body turned away from a planted foot just as its
// clip's toe passed back over the foot's spot, which the clip then slid on over the ground at 3-5 m/s: let go to step
// as high as its way to that toe was long then, 6 mm, the foot slid 19.7 cm within a centimetre of the ground. It did
// so at one phase of the chest's breath, on a game clock started with the walk, flicked a second and a half in; a few
// frames either side, the foot stepped clear.
TEST_F(FootLockTest, AFootTheBodyTurnsAwayFromAfterAFlickStepsClearOfTheGround) {
    constexpr float Flick = 120.0f;
    constexpr int Id = 33;           // Sets the phase of the breath with which the foot slid.
    constexpr int FlickedAt = 90;    // Frames into the walk.
    constexpr int WatchedFrom = 60;  // Once the walk has settled.
    constexpr int Nearby = 2;        // Frames either side of that flick.
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    for (int flickAt = FlickedAt - Nearby; flickAt <= FlickedAt + Nearby; ++flickAt) {
        Platform::Time::Restart();
        PlayerAvatar& avatar = Spawn(Id);
        avatar.SetWorld(&flat.World);
        Body.Held = ItemId::Pistol;
        PlantedSlide slide(flat.World, Frame);
        Vector3 at;
        for (int frame = 0; frame < WatchedFrom + Frames(WatchSeconds); ++frame) {
            if (frame == flickAt) Body.Yaw += Flick;
            Body.X = at.X;
            Body.Z = at.Z;
            Drive(1, Frame, true);
            at += Vector3::FromYaw(Body.Yaw) * Shared::GameConfig::WalkSpeed * Frame;
            if (frame >= WatchedFrom) slide.Sample(avatar);
        }
        EXPECT_LT(slide.Worst(), PlantedSlide::Limit) << "flicked " << flickAt << " frames in";
        Despawn();
    }
}

// A walk ahead or a sidestep flicked round is read for a while as what it was before the flick, however few frames a
// second the body is drawn at, and then as what it is again. Read on the flick's own frame, the eased velocity had
// already swung part of the way round: at 10 and 20 frames a second a walk ahead flicked 120° round read as a
// sidestep, and a foot crossed the body's line by up to 1.2 cm.
TEST_F(FootLockTest, AWalkFlickedRoundReadsAsItWasBeforeTheFlickAtAnyFrameRate) {
    struct Walk {
        float Way;  // Degrees right of the aim.
        bool Sidestep;
    };
    constexpr Walk Walks[]{{0.0f, false}, {45.0f, false}, {90.0f, true}};
    constexpr float FrameRates[]{10.0f, 20.0f, 60.0f, 144.0f};
    constexpr float Flick = 120.0f;
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    int id = 1;
    for (const float rate : FrameRates) {
        for (const Walk& walked : Walks) {
            PlayerAvatar& avatar = Spawn(id++);
            avatar.SetWorld(&flat.World);
            Body.Yaw = 0.0f;
            const float dt = 1.0f / rate;
            Vector3 at;
            const auto walk = [&](float seconds) {
                for (int frame = 0; frame < static_cast<int>(seconds * rate); ++frame) {
                    at += Vector3::FromYaw(Body.Yaw + walked.Way) * Shared::GameConfig::WalkSpeed * dt;
                    Body.X = at.X;
                    Body.Z = at.Z;
                    Drive(1, dt, true);
                }
            };
            walk(WalkSeconds);
            Body.Yaw += Flick;
            walk(dt);
            const std::string name = fmt::format("{}° off the aim at {} frames a second", walked.Way, rate);
            EXPECT_TRUE(avatar.Facing().Flicking()) << name;
            EXPECT_EQ(avatar.Facing().SidestepBeforeFlick(), walked.Sidestep) << name;
            float across = Across(avatar);
            for (int frame = 0; frame < static_cast<int>(HipCarry::FlickSeconds * rate); ++frame) {
                walk(dt);
                across = Max(across, Across(avatar));
            }
            EXPECT_TRUE(walked.Sidestep || across <= 0.0f) << name << ", " << across * 100.0f << " cm over the line";
            walk(2.0f * dt);
            EXPECT_FALSE(avatar.Facing().Flicking()) << name << ", after the flick";
        }
    }
}

// Walking diagonally ahead straight down the steepest slope, a foot set down where its leg could not reach its spot let
// go on that same frame, and eased back to its clip's turn from the turn it had stood with a stride before, 160° away:
// it spun round, pointing up to 127° off the body's forward.
TEST_F(FootLockTest, AFootLetGoOnTheFrameItIsSetDownEasesFromHowItIsShown) {
    constexpr float Rise = Shared::CollisionWorld::SteepSlope;
    constexpr float Facing = 180.0f;  // Downhill.
    constexpr float Way = 45.0f;      // Degrees right of the aim.
    const Shared::BareWorld hill([](float, float z) { return z * Rise; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&hill.World);
    Body.Held = ItemId::Smg;
    Body.Yaw = Facing;
    Vector3 at;
    float aside = 0.0f;
    for (int frame = 0; frame < Frames(SettleSeconds + WatchSeconds); ++frame) {
        at += Vector3::FromYaw(Facing + Way) * Shared::GameConfig::WalkSpeed * Frame;
        Body.X = at.X;
        Body.Y = at.Z * Rise;
        Body.Z = at.Z;
        Drive(1, Frame, true);
        if (frame >= Frames(SettleSeconds)) aside = Max(aside, FlatFootAside(avatar));
    }
    EXPECT_LT(aside, 20.0f);
}

// Another player crouched on the spot whose view is flicked a quarter or more round to the left, drawn over one of the
// server's intervals: the crouched turn in place steps the right foot off its spot, and the foot then eased back to its
// clip from the turn it had stood with in the world, which the body was still turning away from. It pointed up to 12°
// off the lower body's forward (the leg check allows 10 standing still); turning with the body as it steps, it stays
// within 10.
TEST_F(FootLockTest, AFootTheTurnInPlaceStepsOffItsSpotTurnsWithTheBody) {
    constexpr float StillLimit = 10.0f;  // Degrees: the leg check's for feet standing still.
    constexpr int DrawnOver = 6;         // Frames between two of the server's samples.
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    int id = 1;
    for (const float flick : {-90.0f, -135.0f}) {
        PlayerAvatar& avatar = Spawn(id++);
        avatar.SetWorld(&flat.World);
        Body.Yaw = 0.0f;
        Body.Crouched = true;
        Drive(Frames(SettleSeconds), Frame, true);
        float aside = 0.0f;
        for (int frame = 0; frame < Frames(WatchSeconds); ++frame) {
            if (frame < DrawnOver) Body.Yaw += flick / DrawnOver;
            Drive(1, Frame, true);
            aside = Max(aside, FlatFootAside(avatar));
        }
        EXPECT_LT(aside, StillLimit) << "flicked " << flick << "°";
    }
}

// Sprinting, a foot let go because its leg could no longer reach its spot stepped from that spot, which the body left
// behind at its own speed: the knee hung back and then caught up with the clip's step, 16 cm in one frame. It follows
// the clip's toe on its way back, as a foot that the clip lifts does.
TEST_F(FootLockTest, ASprintersFootThatItsLegCannotKeepOnItsSpotFollowsTheBodyOn) {
    const Shared::BareWorld flat([](float, float) { return 0.0f; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&flat.World);
    Body.Held = ItemId::Smg;
    KneeSteps knees;
    for (int frame = 0; frame < Frames(SettleSeconds + WatchSeconds); ++frame) {
        Body.Z += Shared::GameConfig::SprintSpeed * Frame;
        Drive(1, Frame, true);
        if (frame >= Frames(SettleSeconds)) knees.Watch(avatar);
    }
    EXPECT_LT(knees.Worst, 0.14f);
}

// Walking diagonally back while the view turns once a second, the body turns 6° a frame: a foot that its clip lifted
// off its spot eased back to the clip's turn from the turn it had stood with a pass before, and pointed those 6°
// further off the lower body's forward at every step, 11.3-11.5° at the most in each gait (the leg check reads this
// walk as straight, by the velocity that lags the turn, and allows the feet 10).
TEST_F(FootLockTest, AFootLiftedOffItsSpotAsTheBodyTurnsOnTurnsWithTheBody) {
    constexpr float Way = -135.0f;     // Degrees right of the aim.
    constexpr float Turning = 360.0f;  // Degrees a second, to the right.
    constexpr float StraightLimit = 10.0f;
    const Shared::BareWorld flat;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    for (int gait = 0; gait < PlayerAvatar::Gaits; ++gait) {
        int id = 1;
        while (PlayerAvatar::GaitOf(id) != gait) ++id;
        Platform::Time::Restart();
        PlayerAvatar& avatar = Spawn(id);
        avatar.SetWorld(&flat.World);
        Body.Held = ItemId::Pistol;
        Vector3 at;
        float aside = 0.0f;
        for (int frame = 0; frame < Frames(SettleSeconds + WatchSeconds); ++frame) {
            Body.Yaw += Turning * Frame;
            at += Vector3::FromYaw(Body.Yaw + Way) * Shared::GameConfig::WalkSpeed * Frame;
            Body.X = at.X;
            Body.Z = at.Z;
            Drive(1, Frame, true);
            if (frame >= Frames(SettleSeconds)) aside = Max(aside, FlatFootAside(avatar));
        }
        EXPECT_LT(aside, StraightLimit) << "gait " << gait;
        Despawn();
    }
}

// Walking or sprinting 72° off the aim, the hips turn 47° toward the way of travel and the legs walk 25° aside of them,
// not far enough to be a sidestep: the body passes over the foot it stands on at the end of the stride. Kept to its
// side, the foot turned about its toe as far as it may and was then carried the rest along the ground, so that a
// planted foot slid 5.5-6.2 cm walking and 6.7 sprinting. It lifts clear as it goes instead.
TEST_F(FootLockTest, AFootThatTheBodyPassesOverAtTheEndOfTheStrideLiftsClearOfTheGround) {
    struct Way {
        float Direction;  // Degrees right of the aim.
        float Speed;      // m/s.
    };
    constexpr Way Ways[]{{72.0f, Shared::GameConfig::WalkSpeed},
                         {-72.0f, Shared::GameConfig::WalkSpeed},
                         {72.0f, Shared::GameConfig::SprintSpeed},
                         {-72.0f, Shared::GameConfig::SprintSpeed}};
    const Shared::BareWorld flat([](float, float) { return 0.0f; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    for (const Way& way : Ways) {
        for (int gait = 0; gait < PlayerAvatar::Gaits; ++gait) {
            int id = 1;
            while (PlayerAvatar::GaitOf(id) != gait) ++id;
            Platform::Time::Restart();
            PlayerAvatar& avatar = Spawn(id);
            avatar.SetWorld(&flat.World);
            Body.Held = ItemId::Pistol;
            PlantedSlide slide(flat.World, Frame);
            for (int frame = 0; frame < Frames(SettleSeconds + WatchSeconds); ++frame) {
                const Vector3 step = Vector3::FromYaw(way.Direction) * way.Speed * Frame;
                Body.X += step.X;
                Body.Z += step.Z;
                Drive(1, Frame, true);
                if (frame >= Frames(SettleSeconds)) slide.Sample(avatar);
            }
            EXPECT_LE(slide.Worst(), PlantedSlide::Limit)
                << way.Direction << "° at " << way.Speed << " m/s, gait " << gait;
            Despawn();
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing

namespace OstrelKethra::Testing {
namespace {

// Crouched diagonally down the steepest slope, the foot behind the body on the uphill side stands nearly as high as
// the hip: held on its spot while the body went on, its leg folded to 160 degrees, and on its way back to the clip the
// ankle passed within a hand's width of the hip, so the knee swung round with the line between them, 55 cm in a frame.
TEST_F(FootLockTest, ACrouchedKneeDoesNotLeapAsItsUphillFootLeavesItsSpotDownTheSteepestSlope) {
    constexpr float Rise = Shared::CollisionWorld::SteepSlope;
    constexpr float Facing = -135.0f;  // Diagonally downhill, the right foot on the uphill side.
    const Shared::BareWorld hill([](float, float z) { return z * Rise; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&hill.World);
    Body.Held = ItemId::Smg;
    Body.Yaw = Facing;
    Body.Crouched = true;
    KneeSteps knees;
    for (int frame = 0; frame < Frames(SettleSeconds + WatchSeconds); ++frame) {
        const Vector3 at = Vector3::FromYaw(Facing) * (Shared::GameConfig::CrouchSpeed * Frame * frame);
        Body.X = at.X;
        Body.Y = at.Z * Rise;
        Body.Z = at.Z;
        Drive(1, Frame, true);
        if (frame >= Frames(SettleSeconds)) knees.Watch(avatar);
    }
    EXPECT_LT(knees.Worst, 0.2f);
}

// Crouched aside across the steepest slope, the uphill foot sweeps in front of the hip at hip height, and seen along
// the leg's line the way to turn the knee toward swung from the body's one side to its other within a frame or two:
// the knee went round with it, half a metre in a frame. The most a knee turns about its line in a frame, at a thigh's
// length from it, gives the limit.
TEST_F(FootLockTest, ACrouchedKneeTurnsRoundItsLegAsItsUphillFootSweepsPastTheHipAsideAcrossTheSteepestSlope) {
    constexpr float Rise = Shared::CollisionWorld::SteepSlope;
    constexpr float Facing = -45.0f;     // Left of uphill, moving to the left: diagonally downhill.
    constexpr float Direction = -90.0f;  // Of the motion, right of the aim.
    const Shared::BareWorld hill([](float, float z) { return z * Rise; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&hill.World);
    const AvatarRig& rig = avatar.Rig();
    const float thigh = Vector3::Distance(rig.ThighR->Position(), rig.ShinR->Position());
    Body.Held = ItemId::Smg;
    Body.Yaw = Facing;
    Body.Crouched = true;
    KneeSteps knees;
    for (int frame = 0; frame < Frames(SettleSeconds + WatchSeconds); ++frame) {
        const Vector3 at = Vector3::FromYaw(Facing + Direction) *
                           (Shared::GameConfig::CrouchSpeed * Frame * static_cast<float>(frame));
        Body.X = at.X;
        Body.Y = at.Z * Rise;
        Body.Z = at.Z;
        Drive(1, Frame, true);
        if (frame >= Frames(SettleSeconds)) knees.Watch(avatar);
    }
    EXPECT_LT(knees.Worst, 2.0f * thigh * SinDeg(0.5f * KneeTurn::MaxTurn));
}

}  // namespace
}  // namespace OstrelKethra::Testing
