/*
 * Steps the eye's motion and the knock-down camera by hand, with fixed times, and checks the
 * heights, speed and tilt that come out. EyeMotion carries state from one step to the next, so its
 * tests feed it frames in order and judge the later ones by the earlier. KnockCamera is told of a
 * blow once and then changes the poses handed to it.
 */
#include <gtest/gtest.h>

#include "worldview/camera/EyeMotion.h"
#include "worldview/camera/KnockCamera.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Frame = 1.0f / 240.0f;

TEST(EyeMotion, TheLandingDipGrowsWithTheFallUpToACap) {
    // At the first pair's ratio a fall at 12 would dip 0.216, so the expected 0.16 shows the cap
    // at work.
    for (const auto& [fallSpeed, depth] : {std::pair{-5.0f, 0.09f}, {-12.0f, 0.16f}}) {
        EyeMotion eye;
        // This step is in the air; the first default step after it is the landing.
        eye.Step({.Feet{}, .Grounded = false, .VerticalSpeed = fallSpeed}, Frame);
        float lowest = Infinity;
        // The dip comes and goes within this second of frames, so the lowest height is kept, not
        // the last.
        for (int i = 0; i < 240; ++i) lowest = Min(lowest, eye.Step({}, Frame).Y);
        EXPECT_NEAR(GameConfig::EyeHeight - lowest, depth, 0.001f);
        EXPECT_NEAR(eye.LandingDip(), 0.0f, 1e-6f);
    }
}

TEST(EyeMotion, OnlyStairSizedStepsAreSmoothed) {
    // A smoothed step leaves the eye near its old height after one frame, while any other moves it
    // by the whole rise at once.
    for (const auto& [rise, smoothed] : {std::pair{0.1f, false}, {0.3f, true}, {1.5f, false}, {-0.3f, false}}) {
        const float height = EyeMotion().Step({.Feet{0.0f, rise, 0.0f}}, Frame).Y - GameConfig::EyeHeight;
        EXPECT_NEAR(height, smoothed ? 0.0f : rise, 0.02f) << rise;
    }
}

TEST(EyeMotion, ATeleportIsNoSpeed) {
    EyeMotion eye;
    for (int i = 1; i <= 240; ++i) eye.Step({.Feet{4.0f * Frame * static_cast<float>(i), 0.0f, 0.0f}}, Frame);
    // A jump of 96 in one frame would read as 23040 per second if it counted.
    eye.Step({.Feet{100.0f, 0.0f, 0.0f}}, Frame);
    EXPECT_NEAR(eye.Speed(), 4.0f, 0.01f);
}

TEST(KnockCamera, SinksAndRollsWithTheBlowAndComesBack) {
    for (const float side : {1.0f, -1.0f}) {
        KnockCamera knock;
        knock.Knock(Vector3::Right * side, 0.0f);
        Pose down{{0.0f, 1.6f, 0.0f}, {}}, up = down;
        knock.Apply(down, 0.5f, 1.6f, 0.2f);
        EXPECT_NEAR(down.Position.Y, 0.32f, 0.001f);
        // Multiplying by the side lets one check cover both directions of the blow.
        EXPECT_GT(down.Rotation.Up().X * side, 0.5f);
        knock.Apply(up, std::nullopt, 1.6f, 0.4f);
        EXPECT_EQ(up.Position.Y, 1.6f);
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
