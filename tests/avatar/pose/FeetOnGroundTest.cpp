#include "avatar/pose/FeetOnGround.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <optional>

#include "avatar/AvatarFixture.h"
#include "avatar/pose/FootLock.h"
#include "avatar/pose/Limb.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/CollisionWorld.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
constexpr float SteepestRise =
    Shared::CollisionWorld::SteepSlope;  // Metres a metre: the steepest ground the motor walks.

// How a standing body's legs stood while it turned a full turn a second on the spot for a second, its feet free.
struct TurnedOnTheSpot {
    float Trail = 0.0f;       // Metres, at the most, between a leg's ground and the ground under its foot.
    float GroundStep = 0.0f;  // Metres that the ground under a foot changed in a frame, at the most.
    float LegStep = 0.0f;     // The same for a leg's ground.
};

class FeetOnGroundTest : public AvatarTest {
protected:
    TurnedOnTheSpot TurnOnTheSpot(const Shared::BareWorld& ground);
};

TurnedOnTheSpot FeetOnGroundTest::TurnOnTheSpot(const Shared::BareWorld& ground) {
    constexpr float TurnRate = 360.0f;  // Degrees a second.
    struct Unheld {
        Unheld() { FootLock::Lock = false; }
        ~Unheld() { FootLock::Lock = true; }
    } unheld;
    AddCamera({0.0f, 120.0f, 0.1f}, {});  // So that the animation writes the bones.
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&ground.World);
    const AvatarRig& rig = avatar.Rig();
    const FeetOnGround& feet = avatar.Feet();
    TurnedOnTheSpot turned;
    std::optional<std::array<float, 4>> last;  // The grounds under the feet and the legs' grounds.
    for (int frame = 0; frame < 120; ++frame) {
        Body.Yaw = TurnRate * static_cast<float>(frame) * Frame;
        Drive(1, Frame, true);
        if (frame < 60) continue;
        Vector3 normal;
        const std::array now{feet.GroundUnder(rig.FootL->Position(), normal),
                             feet.GroundUnder(rig.FootR->Position(), normal), feet.StandL, feet.StandR};
        turned.Trail = Max(turned.Trail, std::abs(now[2] - now[0]), std::abs(now[3] - now[1]));
        if (last) {
            turned.GroundStep = Max(turned.GroundStep, std::abs(now[0] - (*last)[0]), std::abs(now[1] - (*last)[1]));
            turned.LegStep = Max(turned.LegStep, std::abs(now[2] - (*last)[2]), std::abs(now[3] - (*last)[3]));
        }
        last = now;
    }
    return turned;
}

// Terrain 0.2 m below the root, and a platform level with it under the right foot only.
struct LeftFootOverLowerGround : Shared::BareWorld {
    LeftFootOverLowerGround() : BareWorld(-0.2f) { AddBox({0.0f, 2.0f, -1.0f, 0.0f, -2.0f, 2.0f})->Platform = true; }
};

struct Planted {
    float HipsDrop;
    float RightFootRise;
};

Planted PlantFor(PlayerAvatar& avatar, int passes) {
    Platform::Animator& animator = *avatar.Animator();
    const AvatarRig& rig = avatar.Rig();
    animator.Evaluate(0.0f);
    const float hips = rig.Hips->Position().Y;
    const float footR = rig.FootR->Position().Y;
    for (int i = 0; i < passes; ++i) {
        animator.Evaluate(0.0f);
        avatar.PostPose(AvatarTest::Frame);
    }
    return {hips - rig.Hips->Position().Y, rig.FootR->Position().Y - footR};
}

TEST_F(FeetOnGroundTest, AFootOverGroundLowerByTwentyCentimetresDropsTheHipsByAsMuch) {
    const LeftFootOverLowerGround ground;
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&ground.World);
    Drive();

    const Planted standing = PlantFor(avatar, 120);
    EXPECT_NEAR(avatar.Feet().Pelvis, -0.2f, 1e-3f);
    EXPECT_NEAR(standing.HipsDrop, 0.2f, 2e-3f);
    EXPECT_NEAR(standing.RightFootRise, 0.0f, 5e-3f);  // The right leg bends to keep its foot on the platform.

    Body.Crouched = true;
    Drive();
    PlantFor(avatar, 120);
    EXPECT_NEAR(avatar.Feet().Pelvis, -0.16f, 1e-3f);
}

// A standing body's legs stand nearly straight, and a foot whose ground lies a few millimetres above the ground that
// drops the hips stands as high whichever those millimetres are: a nearly straight leg is drawn in to ease its reach,
// and where it was bent only for a raise of more than 3 mm, the foot stood 3.1 cm higher over ground 4 mm up than
// over ground 3 mm up. Turning on the spot over a steep rock's flank, where the lower foot's ground hovers about the
// hips' drop, the leg went in and out so from one frame to the next, and its knee 7 cm to and fro.
TEST_F(FeetOnGroundTest, AStandingFootStandsAsHighOverGroundAMillimetreHigher) {
    struct Unheld {
        Unheld() { FootLock::Lock = false; }
        ~Unheld() { FootLock::Lock = true; }
    } unheld;
    constexpr float Lower = -0.2f;        // Metres under the root of the ground under the left foot.
    constexpr float Millimetre = 0.001f;  // Between the grounds under the right foot.
    constexpr float MostStep = 0.002f;    // Metres that the right foot stands higher over ground a millimetre higher.
    std::optional<float> last;
    for (int step = 1; step <= 8; ++step) {
        const float higher = Millimetre * static_cast<float>(step);
        Shared::BareWorld ground(Lower);
        ground.AddBox({0.0f, 2.0f, -1.0f, Lower + higher, -2.0f, 2.0f})->Platform = true;
        PlayerAvatar& avatar = Spawn();
        avatar.SetWorld(&ground.World);
        Drive();
        const float rise = PlantFor(avatar, 120).RightFootRise;
        if (last) {
            EXPECT_LT(std::abs(rise - *last), MostStep) << higher;
        }
        last = rise;
        Despawn();
    }
}

// Walking down a slope the lower foot changes at every step; the hips keep to the ground of the whole stride instead
// of bobbing after each foot (they swung 2.2 cm at every step when they followed the lower foot).
TEST_F(FeetOnGroundTest, AWalkersHipsKeepASteadyDropDownASlope) {
    constexpr float Rise = 0.45f;
    const Shared::BareWorld slope([](float, float z) { return z * Rise; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});  // So that the animation writes the bones.
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&slope.World);
    float lowest = 0.0f, highest = -1.0f;
    for (int frame = 0; frame < 180; ++frame) {
        Body.Z = -4.5f * static_cast<float>(frame) * Frame;  // Backwards, with the aim up the slope.
        Body.Y = Body.Z * Rise;
        Drive(1, Frame, true);
        if (frame < 120) continue;
        lowest = Min(lowest, avatar.Feet().Pelvis);
        highest = Max(highest, avatar.Feet().Pelvis);
    }
    EXPECT_LT(highest, -0.03f);
    EXPECT_LT(highest - lowest, 0.01f);
}

// Walking or sprinting down a hillside, a foot on the ground stays on it. Each foot's ground is eased toward the ground
// under it relative to the root, which falls as the body walks down: a foot standing still trailed the ground rising
// toward the root, and facing down the slope a planted toe sank 10 and 12 cm into the middling slope walking and
// sprinting, 26 and 33 cm into the steepest; walking backwards or aside down them, the heels sank 7-9 and 21-26 cm.
// Down the steepest slope a planted toe still lies 2.4-2.7 cm deeper than on flat ground, since the ankle stands its
// height over the ground straight up, not square to the slope, and walking backwards down it a heel comes 1.6 cm lower
// than on flat ground. Facing up or across the slope the toes are not held here: whatever the ground's easing, their
// pitch on the ground leaves them in it.
TEST_F(FeetOnGroundTest, AFootOnTheGroundStaysOnItWalkingAndSprintingDownAHillside) {
    struct Hillside {
        float Rise;
        float Below;  // Metres, at most, that the lowest toe or heel lies below the lowest on flat ground.
    };
    constexpr Hillside Hillsides[]{{0.45f, 0.01f}, {SteepestRise, 0.03f}};
    struct Facing {
        float Yaw;  // The slope falls toward -z.
        bool Toes;  // Whether the toes are held to the ground too, not only the heels.
    };
    constexpr Facing Facings[]{{180.0f, true}, {0.0f, false}, {90.0f, false}};
    struct Lowest {
        float Toe = 1.0f, Heel = 1.0f;  // Metres over their rest height, and the foot bone's over the ground.
    };
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    int id = 1;
    const auto lowestOf = [&](float rise, float yaw, float speed) {
        const Shared::BareWorld slope([rise](float, float z) { return z * rise; });
        PlayerAvatar& avatar = Spawn(id++);
        avatar.SetWorld(&slope.World);
        Body.Yaw = yaw;
        Lowest lowest;
        for (int frame = 0; frame < 150; ++frame) {
            Body.Z = -speed * static_cast<float>(frame) * Frame;
            Body.Y = Body.Z * rise;
            Drive(1, Frame, true);
            if (frame < 60) continue;
            for (const bool left : {true, false}) {
                float toe = 0.0f;
                avatar.Feet().FootPitch(left, toe);
                const Vector3 heel = (left ? avatar.Rig().FootL : avatar.Rig().FootR)->Position();
                lowest.Toe = Min(lowest.Toe, toe);
                lowest.Heel = Min(lowest.Heel, heel.Y - FeetOnGround::SupportUnder(slope.World, heel));
            }
        }
        return lowest;
    };
    for (const float speed : {Shared::GameConfig::WalkSpeed, Shared::GameConfig::SprintSpeed}) {
        for (const Facing& facing : Facings) {
            const Lowest flat = lowestOf(0.0f, facing.Yaw, speed);
            if (facing.Toes) {
                EXPECT_GT(flat.Toe, -0.02f) << facing.Yaw << " " << speed;
            }
            for (const Hillside& hillside : Hillsides) {
                const Lowest lowest = lowestOf(hillside.Rise, facing.Yaw, speed);
                const auto where = fmt::format("rise {} facing {} at {} m/s", hillside.Rise, facing.Yaw, speed);
                EXPECT_GT(lowest.Heel, flat.Heel - hillside.Below)
                    << where << ": heel " << lowest.Heel << " on flat " << flat.Heel;
                if (!facing.Toes) continue;
                EXPECT_GT(lowest.Toe, flat.Toe - hillside.Below)
                    << where << ": toe " << lowest.Toe << " on flat " << flat.Toe;
            }
        }
    }
}

// Down the steepest slope, backwards and to the side, the lower foot's ground jumps by a third of a metre at every
// step; eased once on its way to the hips, it still moved them 0.6 mm a frame on average, back and forth with the
// stride.
TEST_F(FeetOnGroundTest, AWalkersHipsHardlyMoveWithTheStrideDownTheSteepestSlope) {
    constexpr float Rise = SteepestRise;
    const Shared::BareWorld slope([](float, float z) { return z * Rise; });
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&slope.World);
    const Vector3 velocity = Vector3::FromYaw(-135.0f) * 4.5f;
    float moved = 0.0f, last = 0.0f;
    int steps = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const Vector3 flat = velocity * (static_cast<float>(frame) * Frame);
        Body.X = flat.X;
        Body.Z = flat.Z;
        Body.Y = flat.Z * Rise;
        Drive(1, Frame, true);
        if (frame >= 60) {
            moved += std::abs(avatar.Feet().Pelvis - last);
            ++steps;
        }
        last = avatar.Feet().Pelvis;
    }
    EXPECT_LT(moved / static_cast<float>(steps), 0.00045f);
}

// Standing facing down a hillside or diagonally down it, each foot lies on the ground as it lies on flat ground. The
// leg alignment lays a planted toe along the slope before the feet are planted, and the planting then tilted it by the
// whole slope again: up to 15 degrees into the middling slope, and past straight down on the steepest. The feet are
// not held on their spots here: held, a standing body's straight legs lift the heels a little, on flat ground too.
TEST_F(FeetOnGroundTest, AStandingBodysFeetLieOnTheSlopeFacingDownIt) {
    constexpr float Flat = 8.0f;  // Degrees off the ground at which the leg check fails a foot.
    struct Unheld {
        Unheld() { FootLock::Lock = false; }
        ~Unheld() { FootLock::Lock = true; }
    } unheld;
    AddCamera({0.0f, 120.0f, 0.1f}, {});  // So that the animation writes the bones.
    int id = 1;
    for (const float rise : {0.45f, SteepestRise}) {
        const Shared::BareWorld slope([rise](float, float z) { return z * rise; });
        for (const float facing : {180.0f, 135.0f, -135.0f}) {
            PlayerAvatar& avatar = Spawn(id++);
            avatar.SetWorld(&slope.World);
            Body.Yaw = facing;
            Drive(60, Frame, true);
            for (const bool left : {true, false}) {
                float height = 0.0f;
                const float pitch = avatar.Feet().FootPitch(left, height);
                EXPECT_LT(std::abs(pitch), Flat) << rise << " " << facing << " " << left;
                EXPECT_LT(height, 0.03f) << rise << " " << facing << " " << left;
            }
        }
    }
}

// Turning on the spot, a body's clip steps its feet round under it over ground that rises and falls under them as fast
// as the turn takes them across the slope; each leg stands on the ground under its foot on every frame. Eased after it,
// the ground that a leg was set onto trailed the ground under its foot by up to 10.9 cm on the steepest slope, and a
// foot stepping round stood as far in the hillside or over it.
TEST_F(FeetOnGroundTest, AStandingBodyTurningOnAHillsideStandsEachLegOnTheGroundUnderItsFoot) {
    constexpr float Within = 0.01f;  // Metres: the planting may draw a straight leg's foot in a little along it.
    const Shared::BareWorld slope([](float, float z) { return z * SteepestRise; });
    EXPECT_LT(TurnOnTheSpot(slope).Trail, Within);
}

// Turning on the spot with one foot on a platform and the other on ground a step lower, each foot passes the step's
// edge, and the ground under it jumps by the step's height: the leg's ground eases after it rather than jumping with
// it. Taken at once, the leg jumped and the knee moved up to 30 cm in a frame.
TEST_F(FeetOnGroundTest, AStandingBodyTurningAtTheEdgeOfAStepEasesEachLegOntoTheGroundBeyondIt) {
    constexpr float Step = 0.25f;
    Shared::BareWorld ground(-Step);
    ground.AddBox({0.0f, 2.0f, -1.0f, 0.0f, -2.0f, 2.0f})->Platform = true;
    const TurnedOnTheSpot turned = TurnOnTheSpot(ground);
    EXPECT_GT(turned.GroundStep, Step * 0.9f);
    EXPECT_LT(turned.LegStep, Step * 0.5f);
}

// On a hillside, facing up it, across it or down it, the leg check reads a standing toe as on the ground and the same
// toe lifted 10 cm as in the air: its height is taken over the ground under it. Taken over the root, a standing toe
// read 4-14 cm in the air wherever it stood above the root, and one lifted 10 cm on the downhill side of the steepest
// slope read 1-7 cm under the ground, as a toe swinging down to land there read long before it landed.
TEST_F(FeetOnGroundTest, TheLegCheckReadsAToeAsOnTheGroundByItsHeightOverTheGroundUnderIt) {
    constexpr float OnTheGround = 0.03f;  // Metres over its rest height under which the leg check reads a toe so.
    constexpr float Lift = 0.1f;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    int id = 1;
    for (const float rise : {0.45f, SteepestRise}) {
        const Shared::BareWorld slope([rise](float, float z) { return z * rise; });
        for (const float facing : {0.0f, 90.0f, -90.0f, 180.0f}) {
            PlayerAvatar& avatar = Spawn(id++);
            avatar.SetWorld(&slope.World);
            Body.Yaw = facing;
            Drive(60, Frame, true);
            for (const bool left : {true, false}) {
                float standing = 0.0f, lifted = 0.0f;
                avatar.Feet().FootPitch(left, standing);
                (left ? avatar.Rig().FootL : avatar.Rig().FootR)->Translate(Vector3::Up * Lift);
                avatar.Feet().FootPitch(left, lifted);
                EXPECT_LT(standing, OnTheGround) << rise << " " << facing << " " << left;
                EXPECT_GT(lifted, OnTheGround) << rise << " " << facing << " " << left;
            }
        }
    }
}

TEST_F(FeetOnGroundTest, GroundOutOfReachCountsAsLevel) {
    const Shared::BareWorld hole(-0.7f);
    PlayerAvatar& avatar = Spawn();
    avatar.SetWorld(&hole.World);
    Drive();
    EXPECT_NEAR(PlantFor(avatar, 60).HipsDrop, 0.0f, 1e-5f);
    EXPECT_EQ(avatar.Feet().Pelvis, 0.0f);
}

// Ground deep below the root is out of reach over a ledge, but not where it carries on the slope of the floor under the
// body's middle, as a steep rock's flank does under a body that the motor stands on it, 0.42 m over the rock there.
TEST(FeetOnGroundReachTest, GroundThatCarriesOnTheFloorsSlopeIsWithinReachAndALedgeIsNot) {
    constexpr float Rise = 1.3f, RootOver = 0.42f, LedgeDrop = 1.0f;
    const Shared::BareWorld flank([](float, float z) { return z * Rise; });
    // The same flank, gone down a ledge from the floor under the body.
    const Shared::BareWorld ledge([](float, float z) { return z * Rise - LedgeDrop; });
    const FeetOnGround::Floor floor{-RootOver, 0.0f, Rise, {0.0f, RootOver, 0.0f}};
    const Vector3 downhill{0.0f, 0.0f, -0.5f};
    Vector3 normal;
    EXPECT_NEAR(FeetOnGround::Ground(flank.World, downhill, RootOver, floor, normal), -0.5f * Rise - RootOver, 1e-4f);
    EXPECT_LT(normal.Y, 0.7f);
    EXPECT_EQ(FeetOnGround::Ground(ledge.World, downhill, RootOver, floor, normal), 0.0f);
    EXPECT_EQ(normal, Vector3::Up);
    // On level ground the floor is level with the root.
    const Shared::BareWorld hole(-0.7f);
    EXPECT_EQ(FeetOnGround::Ground(hole.World, downhill, 0.0f, FeetOnGround::FloorUnder(hole.World, {}), normal), 0.0f);
}

// A steep rock's flank over terrain far below.
struct RockFlank : Shared::BareWorld {
    static constexpr float Rise = 1.3f;

    RockFlank() : BareWorld(-5000.0f) { Add(Shared::RockFlank(Rise)); }

    // Where the motor stands a body: on the highest rock under its foot circle, over the rock under its middle.
    float Standing() const {
        return World.Ground(0.0f, 0.0f, 10.0f, Shared::GameConfig::PlayerRadius, Shared::CollisionWorld::DomeStep)
            .Height;
    }
};

// Standing on a steep rock's flank, where the motor stands the root over the rock, facing up it, along it or down it,
// both heels stand on the rock: the hips come down to the rock first and then as far as the lower foot needs. Kept to
// 0.4 m below the root, the downhill foot facing along the flank hung over the rock.
TEST_F(FeetOnGroundTest, AStandingBodysHeelsStandOnARocksSteepFlank) {
    constexpr float OnTheRock = 0.03f;  // Metres over the rock beyond the rest height.
    constexpr float Ankle = 0.09f;      // The foot bone's rest height over the sole.
    struct Unheld {
        Unheld() { FootLock::Lock = false; }
        ~Unheld() { FootLock::Lock = true; }
    } unheld;
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    const RockFlank rock;
    EXPECT_GT(rock.Standing(), 0.4f);
    int id = 1;
    for (const float facing : {0.0f, 90.0f, -90.0f, 180.0f}) {
        PlayerAvatar& avatar = Spawn(id++);
        avatar.SetWorld(&rock.World);
        Body.Y = rock.Standing();
        Body.Yaw = facing;
        Drive(60, Frame, true);
        const AvatarRig& rig = avatar.Rig();
        EXPECT_LT(avatar.Feet().Pelvis, -FeetOnGround::MaxHipsDrop) << facing;
        for (const Node* heel : {rig.FootL.Get(), rig.FootR.Get()}) {
            const float over = heel->Position().Y - FeetOnGround::SupportUnder(rock.World, heel->Position());
            EXPECT_LT(std::abs(over - Ankle), OnTheRock) << facing << " " << heel->Name();
        }
    }
}

TEST_F(FeetOnGroundTest, TwoBoneStretchesTowardAnUnreachableTargetAndIgnoresAPoleAlongTheLimb) {
    Node* root = Node::Create("Thigh");
    Node* mid = Node::Create("Shin", root);
    Node* end = Node::Create("Foot", mid);
    mid->SetLocalPosition({0.0f, -0.4f, 0.05f});
    end->SetLocalPosition({0.0f, -0.4f, -0.05f});
    const float length = Vector3::Distance({}, mid->Position()) + Vector3::Distance(mid->Position(), end->Position());

    TwoBone(root, mid, end, {0.0f, -3.0f, 0.0f}, Vector3::Forward);
    EXPECT_NEAR(end->Position().Length(), length * 0.999f, 1e-4f);
    EXPECT_NEAR(end->Position().Normalized().Y, -1.0f, 1e-4f);

    const Vector3 before = end->Position();
    TwoBone(root, mid, end, {0.3f, -0.3f, 0.0f}, Vector3{0.3f, -0.3f, 0.0f});
    EXPECT_EQ(end->Position(), before);
}

// A foot laid onto a hillside keeps its heading in plan, pointing up, across or down it; turning its up onto the
// slope's normal alone swung a resting foot, its toe 27 degrees under its ankle, 45 degrees across the steepest slope
// round by 5 degrees.
TEST(FeetOnGroundSlopeTest, AFootLaidOntoASlopeKeepsItsHeading) {
    const Vector3 normal = Vector3{0.0f, 1.0f, -SteepestRise}.Normalized();  // Rising northwards.
    const auto headingOf = [](Vector3 line) { return std::atan2(line.X, line.Z) * RadToDeg; };
    const Vector3 acrossAndDown = Vector3{1.0f, -0.71f, 1.0f};
    const float plainSwing = headingOf(Quaternion::FromTo(Vector3::Up, normal) * acrossAndDown) - 45.0f;
    EXPECT_GT(std::abs(plainSwing), 4.5f);
    for (const Vector3 toeLine :
         {acrossAndDown, Vector3{0.0f, -0.5f, 1.0f}, Vector3{-1.0f, -0.4f, 0.2f}, Vector3{0.6f, -0.5f, -1.0f}}) {
        const Quaternion turn = FeetOnGround::OntoSlope(normal, toeLine);
        EXPECT_LT(Vector3::Angle(turn * Vector3::Up, normal), 0.05f);
        EXPECT_NEAR(headingOf(turn * toeLine), headingOf(toeLine), 0.1f) << toeLine.X << " " << toeLine.Z;
    }
}

// The pitch of a toe line in degrees, positive up.
float PitchOf(Vector3 line) {
    return AsinDeg(line.Normalized().Y);
}

// A line from the ankle to the toe, heading `heading` degrees round from north and pitched `pitch` degrees.
Vector3 ToeLine(float heading, float pitch) {
    return Vector3::FromYaw(heading) * CosDeg(pitch) + Vector3::Up * SinDeg(pitch);
}

// A foot laid along a hillside before it is planted ends as a resting foot laid onto it: tilted by the whole slope
// again, a foot laid down the steepest slope pointed its toe past straight down, and on the middling one it ended 14-20
// degrees steeper than the ground. A foot pitched only part of the way is tilted the rest of the way, and one pointing
// across the slope tilts across it.
TEST(FeetOnGroundSlopeTest, AFootAlreadyPitchedAlongTheSlopeIsTiltedOnlyByTheRest) {
    constexpr float Rest = -26.7f;  // The toe under the ankle, as the character's feet stand.
    for (const float rise : {0.45f, SteepestRise}) {
        const Vector3 normal = Vector3{0.0f, 1.0f, -rise}.Normalized();  // Rising northwards.
        for (const float heading : {180.0f, 135.0f, -135.0f, 90.0f, 0.0f, 45.0f}) {
            const float slope = FeetOnGround::RiseAlong(normal, Vector3::FromYaw(heading));
            const Vector3 rest = ToeLine(heading, Rest);
            const Vector3 lying = FeetOnGround::OntoSlope(normal, rest) * rest;
            for (const float share : {0.0f, 0.5f, 1.0f}) {
                const Vector3 line = ToeLine(heading, Rest + slope * share);
                const Vector3 laid = FeetOnGround::RestOfSlope(normal, line, Rest) * line;
                EXPECT_NEAR(PitchOf(laid), PitchOf(lying), 0.2f) << rise << " " << heading << " " << share;
                EXPECT_NEAR(Vector3::SignedAngle(line.Flat(), laid.Flat(), Vector3::Up), 0.0f, 0.1f)
                    << rise << " " << heading << " " << share;
            }
        }
    }
}

// A foot across the steepest slope whose heel the clip lifts points its toe further under its ankle than any turn about
// the slope's normal can bring back to its heading in plan. Laid onto the slope by the tilt alone from there on, its
// heading swung round by 31 degrees the moment its toe went past 42 degrees under its ankle, and walking aside down
// that slope the feet read 34 degrees off the body's forward. It now turns as near to its heading as it can, less than
// the tilt alone would turn it, and without a jump as its toe goes down.
TEST(FeetOnGroundSlopeTest, AFootTooSteepToKeepItsHeadingAcrossASlopeTurnsAsNearToItAsItCan) {
    const Vector3 normal = Vector3{0.0f, 1.0f, -SteepestRise}.Normalized();
    const auto headingOff = [](Vector3 line, Vector3 laid) {
        return Vector3::SignedAngle(line.Flat(), laid.Flat(), Vector3::Up);
    };
    // Past the pitch where no turn brings it back, the turn grows as the root of how far the toe has gone past: the
    // steps are fine enough that this rise never reads as a jump, wherever that pitch falls between them.
    std::optional<float> last;
    for (float pitch = -20.0f; pitch >= -70.0f; pitch -= 0.1f) {
        const Vector3 line = ToeLine(90.0f, pitch);
        const Quaternion turn = FeetOnGround::OntoSlope(normal, line);
        EXPECT_LT(Vector3::Angle(turn * Vector3::Up, normal), 0.05f);
        const float off = headingOff(line, turn * line);
        const float tiltedOff = headingOff(line, Quaternion::FromTo(Vector3::Up, normal) * line);
        EXPECT_LE(std::abs(off), std::abs(tiltedOff) + 0.05f) << pitch;
        if (last) {
            EXPECT_LT(std::abs(off - *last), 5.0f) << pitch;
        }
        last = off;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
