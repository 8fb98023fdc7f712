#include <gtest/gtest.h>

#include "firstperson/ViewModel.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class SightLineTest : public SceneTest {
protected:
    SightLineTest() { eye->SetPosition({0, 1.6f, 0}); }
    Node* eye = Node::Create("Eye");
    const Vector3 shoulder{0.2f, 1.4f, 0.0f};
};

TEST_F(SightLineTest, AReachableTargetStaysWhereItIs) {
    EXPECT_TRUE(Near(ViewModel::OnSightLine(*eye, {0, -0.1f, 0.4f}, shoulder, 0.6f), {0, 1.5f, 0.4f}, 1e-5f));
}

TEST_F(SightLineTest, AFarTargetComesBackToTheFarthestReachablePointOfTheSightLine) {
    const Vector3 on = ViewModel::OnSightLine(*eye, {0, 0, 2.0f}, shoulder, 0.6f);
    EXPECT_NEAR(Vector3::Distance(on, shoulder), 0.6f, 1e-3f);
    EXPECT_NEAR(on.X, 0.0f, 1e-5f);
    EXPECT_NEAR(on.Y, 1.6f, 1e-5f);
}

TEST_F(SightLineTest, AnUnreachableSightLineGivesItsPointNearestTheShoulder) {
    const Vector3 on = ViewModel::OnSightLine(*eye, {0, 0, 2.0f}, {1.0f, 1.6f, 0.5f}, 0.2f);
    EXPECT_TRUE(Near(on, {0, 1.6f, 0.5f}, 1e-4f));
}

TEST_F(SightLineTest, AHighTargetKeepsTheHandOutOfTheFace) {
    // The part of this sight line that the arm reaches ends a few centimetres in front of the eye.
    const Vector3 on = ViewModel::OnSightLine(*eye, {0, 1.0f, 1.0f}, shoulder, 0.5f);
    EXPECT_NEAR(Vector3::Distance(on, eye->Position()), 0.38f, 1e-4f);
    EXPECT_NEAR(on.Y - 1.6f, on.Z, 1e-5f);
}

TEST_F(SightLineTest, ATargetNearerThanAHandsFadeStaysReachable) {
    EXPECT_TRUE(Near(ViewModel::OnSightLine(*eye, {0, -0.05f, 0.2f}, shoulder, 0.6f), {0, 1.55f, 0.2f}, 1e-5f));
}

TEST_F(SightLineTest, APointingFingerLengthensTheReachAlongTheSightLine) {
    const Vector3 tip{0.0f, 0.02f, 0.09f};
    const Vector3 palm = ViewModel::PalmForFingertip(*eye, {0, 0, 2.0f}, shoulder, 0.6f, tip);
    EXPECT_NEAR(Vector3::Distance(palm, shoulder), 0.6f, 1e-3f);
    // The fingertip is on the sight line, beyond where the palm alone would have reached.
    const Vector3 fingertip = palm + tip;
    EXPECT_NEAR(fingertip.X, 0.0f, 1e-5f);
    EXPECT_NEAR(fingertip.Y, 1.6f, 1e-5f);
    EXPECT_GT(fingertip.Z, ViewModel::OnSightLine(*eye, {0, 0, 2.0f}, shoulder, 0.6f).Z + 0.05f);
    // Within reach, the fingertip lands on the target itself.
    EXPECT_TRUE(
        Near(ViewModel::PalmForFingertip(*eye, {0, -0.1f, 0.4f}, shoulder, 0.6f, tip) + tip, {0, 1.5f, 0.4f}, 1e-5f));
}

}  // namespace
}  // namespace OstrelKethra::Testing
