#include "firstperson/swing/SwingReach.h"

#include <gtest/gtest.h>

#include <array>

#include "support/MathChecks.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using Key = SwingPoses::Key;
using Surface = SwingReach::Surface;

// A stick held straight ahead by its butt at the grip, 0.5 m long, no pivot or item turn.
const SwingReach::Hold Straight{.Eye = {},
                                .Pivot = {0.0f, 0.0f, 0.0f},
                                .Grip = {0.1f, -0.2f, 0.3f},
                                .ItemTurn = Quaternion::Identity,
                                .GripPoint = {0.0f, 0.0f, 0.0f}};
const std::array<Vector3, 2> Stick{Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 0.5f}};

// A thrust that carries the stick 0.4 m forward from its wind-up to its blow.
SwingPoses::Swing Thrust() {
    SwingPoses::Swing swing;
    swing.Wind = Key{{0.0f, 0.0f, -0.1f}, {}, {}};
    swing.Hit = Key{{0.0f, 0.0f, 0.3f}, {}, {}};
    swing.Through = Key{{0.0f, 0.0f, 0.4f}, {}, {}};
    return swing;
}

Surface WallAt(float depth) {
    return {.Point = {0.0f, 0.0f, depth}, .Normal = {0.0f, 0.0f, -1.0f}, .Up = Vector3::Up};
}

TEST(SwingReach, AFaceHoldsWhatIsBehindItAndATrunkOnlyWhatIsWithinIt) {
    const Surface wall = WallAt(1.0f);
    EXPECT_TRUE(wall.Holds({3.0f, 0.0f, 0.99f}, 0.02f));
    EXPECT_FALSE(wall.Holds({0.0f, 0.0f, 0.97f}, 0.02f));

    Surface trunk = wall;
    trunk.Radius = 0.2f;  // Its axis stands 1.2 m ahead.
    EXPECT_TRUE(trunk.Holds({0.0f, 2.0f, 1.1f}, 0.0f));
    EXPECT_TRUE(trunk.Holds({0.15f, -1.0f, 1.1f}, 0.0f));
    EXPECT_FALSE(trunk.Holds({0.25f, 0.0f, 1.2f}, 0.0f));  // Beside it.
    EXPECT_FALSE(trunk.Holds({0.0f, 0.0f, 0.97f}, 0.02f));
}

TEST(SwingReach, ABlowStopsWhereTheItemFirstMeetsTheSurface) {
    const SwingPoses::Swing swing = Thrust();
    SwingReach reach;
    // Far enough off, the blow keeps its keys.
    EXPECT_EQ(&reach.Limit(swing, Straight, Stick, WallAt(2.0f)), &swing);

    // The tip travels from 0.7 to 1.1 m; a wall at 0.92 m stops it 2 cm short, which is 0.5 of the way.
    const SwingPoses::Swing& cut = reach.Limit(swing, Straight, Stick, WallAt(0.92f));
    EXPECT_NEAR(cut.Hit.Off.Z, 0.1f, 1e-3f);
    EXPECT_TRUE(Near(cut.Through.Off, cut.Hit.Off, 1e-6f));  // No follow-through into it.
    EXPECT_TRUE(Near(cut.Wind.Off, swing.Wind.Off, 1e-6f));
    EXPECT_FLOAT_EQ(cut.HitStop, swing.HitStop);
}

// Where a key puts the grip point and how it turns the item, in the eye's space, as the view model's chain does.
Pose HeldAt(const Key& key, const SwingReach::Hold& hold) {
    const Quaternion pivot = Quaternion::Euler(key.Pivot + hold.Lean);
    const Vector3 grip = hold.Pivot + pivot * (key.Off + hold.Grip - hold.Pivot);
    return {hold.Eye.TransformPoint(grip), hold.Eye.Rotation * pivot * Quaternion::Euler(key.Wrist) * hold.ItemTurn};
}

TEST(SwingReach, AStoneIsCarriedStraightToTheSurfaceAndArrivesTurnedAsTheBlowTurnsIt) {
    const std::array<Vector3, 2> stone{Vector3{0.0f, 0.0f, -0.03f}, Vector3{0.0f, 0.0f, 0.04f}};
    SwingReach::Hold hold = Straight;
    hold.Pivot = {0.25f, -0.45f, 0.05f};
    hold.Lean = {-16.0f, -4.0f, 3.0f};  // Away from a wall close in front.
    SwingPoses::Swing bash;
    bash.Wind = Key{{0.02f, 0.05f, -0.04f}, {-28.0f, 10.0f, -8.0f}, {-32.0f, 0.0f, 0.0f}};
    bash.Hit = Key{{-0.06f, -0.03f, 0.08f}, {44.0f, -18.0f, 12.0f}, {40.0f, 0.0f, 0.0f}};
    bash.Through = bash.Hit;

    SwingReach reach;
    const SwingPoses::Swing& carried = reach.Limit(bash, hold, stone, WallAt(0.45f));
    const Vector3 from = HeldAt(carried.Wind, hold).Position;
    const Pose to = HeldAt(carried.Hit, hold);
    EXPECT_TRUE(Near(to.Position, {0.0f, 0.0f, 0.45f - SwingReach::HandRadius - SwingReach::Clearance}, 1e-4f));
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        const Vector3 on = HeldAt(Key::Lerp(carried.Wind, carried.Hit, share), hold).Position;
        EXPECT_TRUE(Near(on, Vector3::Lerp(from, to.Position, share), 1e-4f)) << share;
    }
    const Quaternion keyed = HeldAt(bash.Hit, hold).Rotation;
    EXPECT_GT(std::abs(Quaternion::Dot(to.Rotation, keyed)), 0.9999f);
}

TEST(SwingReach, AnItemAlreadyAtTheSurfaceDrawsBackSoThatItsBlowStillTravels) {
    const SwingPoses::Swing swing = Thrust();
    SwingReach reach;
    // At the wind-up the tip is at 0.7 m, 0.07 m too deep for a wall at 0.65 m: it draws back by that and a stroke, and
    // the blow carries it a stroke forward to 2 cm short of the wall.
    const SwingPoses::Swing& drawn = reach.Limit(swing, Straight, Stick, WallAt(0.65f));
    EXPECT_NEAR(drawn.Wind.Off.Z, -0.1f - 0.07f - SwingReach::LeastStroke, 1e-3f);
    EXPECT_NEAR(drawn.Hit.Off.Z - drawn.Wind.Off.Z, SwingReach::LeastStroke, 1e-3f);

    // Drawn back no farther than the hand may go, the stroke is shorter.
    const SwingPoses::Swing& shorter = reach.Limit(swing, Straight, Stick, WallAt(0.6f));
    EXPECT_NEAR(shorter.Wind.Off.Z, -0.1f - SwingReach::MostDrawBack, 1e-3f);
    EXPECT_NEAR(shorter.Hit.Off.Z, -0.22f, 1e-3f);

    // Too close to clear even then: the blow still travels a stroke, and ends short of the keyed wind-up.
    const SwingPoses::Swing& stuck = reach.Limit(swing, Straight, Stick, WallAt(0.4f));
    EXPECT_NEAR(stuck.Wind.Off.Z, -0.1f - SwingReach::MostDrawBack, 1e-3f);
    EXPECT_NEAR(stuck.Hit.Off.Z, stuck.Wind.Off.Z + SwingReach::LeastStroke, 1e-3f);
    EXPECT_LT(stuck.Hit.Off.Z, swing.Wind.Off.Z);
}

TEST(SwingReach, TheHandTakesAStoneToTheSurfaceAsFarAsTheArmReaches) {
    const std::array<Vector3, 2> stone{Vector3{0.0f, 0.0f, -0.03f}, Vector3{0.0f, 0.0f, 0.04f}};
    SwingReach reach;
    const auto gripAt = [&](const SwingPoses::Swing& swing) { return Straight.Grip + swing.Hit.Off; };

    // The fist's front stops short of the bark by the clearance.
    const SwingPoses::Swing& near = reach.Limit(Thrust(), Straight, stone, WallAt(0.5f));
    EXPECT_TRUE(Near(gripAt(near), {0.0f, 0.0f, 0.5f - SwingReach::HandRadius - SwingReach::Clearance}, 1e-4f));

    // Beyond the arm's reach it goes out along the aim as far as it can.
    const SwingPoses::Swing& far = reach.Limit(Thrust(), Straight, stone, WallAt(1.5f));
    EXPECT_TRUE(Near(gripAt(far), {0.0f, 0.0f, SwingReach::HandReach}, 1e-4f));
}

}  // namespace
}  // namespace OstrelKethra::Testing
