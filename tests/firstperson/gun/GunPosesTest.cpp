/*
 * Checks where a gun is placed in the view: pushed clear of the eye, aimed with its sight on the
 * eye line, at rest between hip and aim, and tilted for a reload. The tests share one simple rig,
 * whose few points make the expected positions easy to work out by hand.
 */
#include "firstperson/gun/GunPoses.h"

#include <gtest/gtest.h>

#include "support/MathChecks.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

WeaponRig BoreRig() {
    WeaponRig rig;
    rig.Grip = {0.0f, -0.05f, 0.0f};
    rig.Muzzle = {0.0f, 0.0f, 0.5f};
    rig.SightRear = {0.0f, 0.03f, 0.05f};
    return rig;
}

TEST(GunPoses, AGunAlongTheEyeIsPushedRightAndDownByTheWholeClearance) {
    const WeaponRig rig = BoreRig();
    // The bounds take a centre and a full size, so the gun is 4 cm wide and its half width of 0.02
    // is the first part of the clearance.
    const Bounds body{{0.0f, 0.0f, 0.25f}, {0.04f, 0.08f, 0.5f}};
    const Vector3 push = GunPoses::ClearOfEye(body, rig, {Vector3::Zero, Quaternion::Identity});
    const float clearance = 0.02f + GunPoses::EyeClearance;
    EXPECT_NEAR(push.Length(), clearance, 1e-4f);
    EXPECT_GT(push.X, 0.0f);
    EXPECT_LT(push.Y, 0.0f);
    // Well off to the side, nothing moves.
    EXPECT_EQ(GunPoses::ClearOfEye(body, rig, {{0.3f, -0.2f, 0.0f}, Quaternion::Identity}), Vector3::Zero);
}

TEST(GunPoses, TheAuthoredAimKeepsTheEyeBetweenFifteenAndSeventyCentimetres) {
    const WeaponRig rig = BoreRig();
    HandPoses::Entry entry;
    // The relief is the authored depth plus the rear sight's 0.05, held between 0.15 and 0.7: 0.05
    // gives 0.10 and is raised to 0.15, 0.4 gives 0.45 as it is, and 0.9 gives 0.95 and is cut to
    // 0.7.
    for (const auto& [depth, relief] : {std::pair{0.05f, 0.15f}, {0.4f, 0.45f}, {0.9f, 0.7f}}) {
        entry.Aim.ItemPos = {0.0f, 0.0f, depth};
        EXPECT_NEAR(GunPoses::EyeReliefOf(rig, &entry), relief, 1e-5f) << depth;
    }
    EXPECT_FLOAT_EQ(GunPoses::EyeReliefOf(rig, nullptr), rig.EyeRelief);
}

TEST(GunPoses, TheAimedPosePutsTheRearSightOnTheEyeLine) {
    const WeaponRig rig = BoreRig();
    const GunPoses::AimedPose aimed = GunPoses::AdsOf(rig, nullptr, ItemId::None);
    EXPECT_NEAR(aimed.Position.Y + rig.SightRear.Y, 0.0f, 1e-6f);
    EXPECT_NEAR(aimed.Position.Z + rig.SightRear.Z, rig.EyeRelief, 1e-6f);
    const Pose halfway = GunPoses::RestPose(rig, nullptr, 0.5f);
    const GunPoses::EulerPose hip = GunPoses::HipOf(rig);
    EXPECT_TRUE(Near(halfway.Position, (hip.Position + aimed.Position) * 0.5f, 1e-5f));
}

TEST(GunPoses, ATiltOverrideReplacesTheOffsetsOfEveryStyleButKeepsTheAngles) {
    WeaponRig rig = BoreRig();
    // A zero override is still an override: it removes the offset, whereas an empty one leaves the
    // style's own.
    GunPoses::TiltPosOverride = Vector3::Zero;
    for (ReloadStyle style : {ReloadStyle::Magazine, ReloadStyle::Belt, ReloadStyle::Tube, ReloadStyle::Crossbow}) {
        rig.Style = style;
        Pose pose{Vector3::One, Quaternion::Identity};
        GunPoses::TiltFor(rig, false, 1.0f, pose, false);
        EXPECT_EQ(pose.Position, Vector3::One);
        EXPECT_GT(Quaternion::Angle(pose.Rotation, Quaternion::Identity), 1.0f);
    }
    GunPoses::TiltPosOverride.reset();
}

}  // namespace
}  // namespace OstrelKethra::Testing
