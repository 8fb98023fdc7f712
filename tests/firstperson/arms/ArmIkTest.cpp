#include "firstperson/arms/ViewArms.h"

#include "EyeArmsTest.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vector3 GripNearEye{0.01f, -0.1f, 0.32f};

class ArmIkTest : public EyeArmsTest {
protected:
    ArmIkTest() : arms(FittedArms()) {}

    // The right elbow in the eye's space, after the hand reached the grip with the elbow hinted there.
    Vector3 ElbowHintedAt(Vector3 hint) const {
        arms->ElbowHintNeutral = 0.0f;
        const Pose grip = ViewArms::GripPose(GripNearEye, Vector3::Forward, hint);
        arms->SetHandsShaped({.Grip = grip, .Elbow = hint}, {});
        return arms->Joints(false).Elbow;
    }

    ViewArms* arms = nullptr;
};

// An elbow at the eye would put the forearm through the near plane, where the camera cuts the skin open.
TEST_F(ArmIkTest, AnElbowHintedAtTheEyeIsSwungDownOutOfTheCamera) {
    if (!arms) GTEST_SKIP() << "no character arms";
    const Vector3 elbow = ElbowHintedAt({0.0f, -0.02f, 0.0f});
    EXPECT_TRUE(elbow.Y <= -0.139f || elbow.Length() >= 0.199f) << elbow.X << " " << elbow.Y << " " << elbow.Z;
    // And no further than that: it stays as near the hint as it may.
    EXPECT_TRUE(elbow.Y >= -0.15f || elbow.Length() <= 0.21f) << elbow.X << " " << elbow.Y << " " << elbow.Z;
}

}  // namespace
}  // namespace OstrelKethra::Client
