/*
 * Checks the springs and poses that move the view and the gun: sway, gait, landing dips and
 * aiming. Several tests advance a state by small time steps, and each expects a result that
 * follows from speed and time.
 */
#include "shared/world/view/ViewMotion.h"

#include <gtest/gtest.h>

#include "shared/combat/GunSights.h"
#include "shared/world/view/BodyImpulse.h"
#include "shared/world/view/Gait.h"
#include "shared/world/view/GunPose.h"
#include "shared/world/view/LookSway.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float Frame = 1.0f / 60;

TEST(ViewSpring, DoesNotDependOnTheFrameRate) {
    for (const float zeta : {0.78f, 1.0f}) {
        ViewSpring coarse{1, 0};
        ViewSpring fine = coarse;
        // One step of 0.5 s must end where 30 frames of 1/60 s do.
        coarse.Step(0, 11, zeta, 0.5f);
        for (int frame = 0; frame < 30; ++frame) fine.Step(0, 11, zeta, Frame);
        EXPECT_NEAR(fine.X, coarse.X, 1e-5f);
        EXPECT_NEAR(fine.V, coarse.V, 1e-4f);
        // Only damping below 1 lets the spring swing past its target of 0.
        EXPECT_EQ(coarse.X < 0, zeta < 1) << "overshoot";
    }
}

TEST(LookSway, LagsATurnButIgnoresAJump) {
    LookSway sway;
    sway.Step(59, 10, Frame);
    // 120 degrees in one frame counts as a jump and leaves the sway at rest.
    sway.Step(179, 10, Frame);
    EXPECT_EQ(sway.Yaw.X, 0.0f);
    // From 179 to -179 is a turn of 2 degrees across the seam, not of 358. The pitch also changes
    // by 2, so both sways have the same size.
    sway.Step(-179, 12, Frame);
    EXPECT_LT(sway.Yaw.X, 0.0f);
    EXPECT_FLOAT_EQ(sway.Pitch.X, -sway.Yaw.X);
}

TEST(Gait, KeepsItsPhaseAndFadesInTheAir) {
    Gait gait;
    // Runs for the time one stride takes, which moves the phase on by pi.
    gait.Step(4.5f, true, ViewMotion::Stride(4.5f) / 4.5f);
    EXPECT_NEAR(gait.Phase, 3.14159f, 1e-4f);
    const Gait before = gait;
    gait.Step(4.5f, false, 0.1f);
    EXPECT_EQ(gait.Phase, before.Phase);
    // In the air the amount fades by exp(-7 * t); 0.1 s leaves about half.
    EXPECT_NEAR(gait.Amount, before.Amount * std::exp(-0.7f), 1e-6f);
}

TEST(BodyImpulse, DipsByTheSpeedOfTheFall) {
    for (const auto& [fall, dip] : {std::pair{20.0f, -0.63f}, {1.4f, 0.0f}}) {
        BodyImpulse impulse;
        impulse.Step(false, -fall, Frame);
        // The speed is already 0 on landing, so the dip must come from the previous step. The tiny
        // time step keeps the spring from changing the velocity before it's read.
        impulse.Step(true, 0, 1e-6f);
        EXPECT_NEAR(impulse.Y.V, dip, 1e-4f);
    }
}

TEST(GunPose, AimingLinesUpTheSightsWhateverTheStance) {
    const SightLine sights{0, 0.05f, -0.1f, 0.05f, 0.4f, 0.2f};
    GunPoseInput input;
    input.HipPos = {0.2f, -0.2f, 0.4f};
    input.HipEuler = {0, -20, 0};
    input.AdsPos = ViewMotion::AdsOrigin(sights, sights.EyeRelief);
    input.Aim = input.Crouch = input.Strafe = input.Time = 1;
    const GunPose::Result aimed = GunPose::Compose(input);
    EXPECT_LT(ViewMotion::SightError(sights, aimed.Position, aimed.Rotation), 0.05f);

    input.Aim = 0.5f;
    // Half way between the hip's -20 and the aimed 0.
    EXPECT_NEAR(GunPose::Compose(input).Rotation.Yaw(), -10, 0.2f);
    input.Sprint = 1;
    EXPECT_NEAR(GunPose::Compose(input).Rotation.Yaw(), -40, 1.0f);
}

TEST(ViewMotion, PullsAPointBackWithinReach) {
    // At x = 0.3 the reach of 0.7 leaves sqrt(0.49 - 0.09) = 0.632 of z, so 0.8 has to come back
    // by 0.168.
    EXPECT_NEAR(ViewMotion::ReachPull({0.3f, 0, 0.8f}, 0.7f), 0.168f, 1e-3f);
    EXPECT_EQ(ViewMotion::ReachPull({0.3f, 0, 0.5f}, 0.7f), 0.0f);
    // x alone is beyond the reach, so no pull is enough; the result stops at the whole z instead
    // of taking the root of a negative number.
    EXPECT_EQ(ViewMotion::ReachPull({1, 0, 0.5f}, 0.7f), 0.5f);
}

}  // namespace
}  // namespace OstrelKethra::Shared
