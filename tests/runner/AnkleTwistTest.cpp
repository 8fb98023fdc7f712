#include <gtest/gtest.h>

#include "runner/checks/AnkleTwist.h"

namespace OstrelKethra::Client {
namespace {

const Vector3 Hip{0.1f, 1.0f, 0.0f};
const Vector3 Forward{0.0f, 0.0f, 1.0f};

TEST(AnkleTwist, StraightLegMeasuresTheToeAgainstTheBodysForward) {
    const Vector3 knee{0.1f, 0.55f, 0.0f}, ankle{0.1f, 0.1f, 0.0f};
    const AnkleTwistResult square = AnkleTwist(Hip, knee, ankle, ankle + Vector3(0.0f, -0.05f, 0.15f), Forward);
    EXPECT_NEAR(square.Twist, 0.0f, 0.01f);
    EXPECT_EQ(square.KneeOff, 0.0f);
    const AnkleTwistResult turned = AnkleTwist(Hip, knee, ankle, ankle + Vector3(0.15f, -0.05f, 0.15f), Forward);
    EXPECT_NEAR(std::abs(turned.Twist), 45.0f, 0.5f);
    // A toe along the shin cannot be measured.
    EXPECT_EQ(AnkleTwist(Hip, knee, ankle, ankle + Vector3(0.0f, -0.2f, 0.01f), Forward).Twist, 0.0f);
}

TEST(AnkleTwist, AFootFollowingAKneeTurnedOutIsNotTwisted) {
    // The knee bends forward and out by 45 degrees; the toes point the same way.
    const Vector3 out = Vector3(0.7071f, 0.0f, 0.7071f);
    const Vector3 knee = Vector3(0.1f, 0.55f, 0.0f) + out * 0.2f, ankle{0.1f, 0.1f, 0.0f};
    const AnkleTwistResult result = AnkleTwist(Hip, knee, ankle, ankle + out * 0.15f, Forward);
    EXPECT_GT(result.Bend, 40.0f);
    EXPECT_NEAR(std::abs(result.KneeOff), 45.0f, 0.5f);
    EXPECT_NEAR(result.Twist, 0.0f, 2.0f);
}

}  // namespace
}  // namespace OstrelKethra::Client
