/*
 * Closes an index finger round a bar, lays a second rod through it and checks what
 * RefitCrossedFingers makes of the grip. The constructor leaves the closed finger in both the pose
 * and the hand's angles. Cross then reads the pose to place its rod, so it has to run before the
 * refit moves the finger.
 */
#include <gtest/gtest.h>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"
#include "hands/solver/HandContact.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using namespace Client::HandContact;

constexpr int Knuckle = HandRig::Id(Finger::Index, Phalanx::Proximal);

// An index finger closed round a bar across the palm, and then crossed by something else, as by the thumb.
class RefitTest : public SceneTest {
protected:
    RefitTest() : rig(SpawnCharacter(), false), pose(rig) {
        pose.Snapshot();
        const Vector3 bar = rig.Hand->Position() + rig.PalmNormalW() * 0.02f;
        // The bar's axis lies 20 mm off the hand's position and its radius is 15 mm, which leaves
        // 5 mm between them.
        target.Capsules.push_back({bar - rig.AcrossW() * 0.06f, bar + rig.AcrossW() * 0.06f, 0.015f});
        const FingerAngles first = CurlFinger(pose, target, Finger::Index, request);
        std::copy(first.Flex.begin(), first.Flex.end(), hand.Flex.begin() + Knuckle);
    }

    // A rod across the index finger, this share of the way along one of its segments.
    void Cross(int phalanx, float along) {
        const int joint = Knuckle + phalanx;
        const Vector3 at = Vector3::Lerp(pose.A(joint), pose.B(joint), along);
        // Centred on the segment's own line, the rod starts out inside the finger.
        target.Capsules.push_back({at - rig.AcrossW() * 0.03f, at + rig.AcrossW() * 0.03f, 0.008f});
    }

    float IndexFlex() const { return hand.Flex[Knuckle] + hand.Flex[Knuckle + 1]; }

    // Declared before the pose, which is constructed from it.
    HandRig rig;
    HandPose pose;
    GripTarget target;
    GripRequest request;
    HandAngles hand;
};

TEST_F(RefitTest, AFingerCrossedAtItsKnuckleKeepsItsGripInsteadOfStraightening) {
    ASSERT_TRUE(rig.Valid);
    const float curled = IndexFlex();
    ASSERT_GT(curled, 40.0f);
    Cross(Phalanx::Proximal, 0.15f);

    RefitCrossedFingers(pose, target, request, hand);
    EXPECT_FLOAT_EQ(IndexFlex(), curled);
    // Taken before SetFinger overwrites the pose with the returned angles.
    const std::array posed{pose.A(Knuckle + 1), pose.B(Knuckle + 2)};
    pose.SetFinger(Finger::Index, {hand.Flex[Knuckle], hand.Flex[Knuckle + 1], hand.Flex[Knuckle + 2]}, 0.0f);
    EXPECT_LT(Vector3::Distance(posed[0], pose.A(Knuckle + 1)), 1e-5f) << "the pose is left at the answer";
    EXPECT_LT(Vector3::Distance(posed[1], pose.B(Knuckle + 2)), 1e-5f);
}

TEST_F(RefitTest, AFingerCrossedAtItsTipOpensOnlyUntilItRestsOnWhatCrossesIt) {
    ASSERT_TRUE(rig.Valid);
    const float curled = IndexFlex();
    Cross(Phalanx::Distal, 0.6f);
    // Without this overlap the finger would have no reason to open.
    ASSERT_LT(FingerNear(pose, target, Finger::Index, Phalanx::Proximal), -Closing::Tol);

    RefitCrossedFingers(pose, target, request, hand);
    EXPECT_GE(FingerNear(pose, target, Finger::Index, Phalanx::Proximal), -Closing::Tol);
    EXPECT_LT(IndexFlex(), curled);
    // A curl of 80 must end between 40 and 80.
    EXPECT_GT(IndexFlex(), curled * 0.5f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
