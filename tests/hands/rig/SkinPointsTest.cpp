#include <gtest/gtest.h>

#include "hands/diagnostics/GripMetrics.h"
#include "hands/rig/HandPose.h"
#include "hands/solver/FingerFit.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class SkinPointsTest : public SceneTest, public testing::WithParamInterface<float> {};

// The solver sees each segment where the drawn skin has it, however the joints bend: its clearance of a rod that lies
// along the curled fingers is the one that the grip check measures on the skinned mesh.
TEST_P(SkinPointsTest, ASegmentsClearanceIsTheDrawnSkins) {
    const HandRig rig(SpawnCharacter(), false);
    ASSERT_TRUE(rig.Valid);
    const float curl = GetParam();
    for (int joint = 0; joint < HandRig::Count; ++joint)
        rig.Set(joint, curl * HandRig::MaxOf(joint), HandRig::PhalanxOf(joint) == Phalanx::Proximal ? 4.0f : 0.0f);

    GripTarget target;
    for (int finger = Finger::Index; finger <= Finger::Thumb; ++finger) {
        const int tip = HandRig::Id(finger, Phalanx::Distal);
        const Vector3 beside = rig.B(tip) + rig.PalmNormalW() * 0.012f;
        target.Capsules.push_back(
            {rig.A(HandRig::Id(finger, Phalanx::Proximal)) + rig.PalmNormalW() * 0.012f, beside, 0.004f});
    }
    HandPose pose(rig);
    pose.Capture();
    const GripMetrics::Result drawn = GripMetrics::Measure(&rig, &target, std::nullopt);
    ASSERT_TRUE(drawn.Valid);
    int compared = 0;
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        if (drawn.Gap[joint] > 0.019f || HandRig::IsThumb(joint)) continue;  // Beyond the solver's reach.
        ++compared;
        EXPECT_NEAR(HandContact::SegContact(pose, target, joint), drawn.Gap[joint], 1e-4f) << HandRig::NameOf(joint);
    }
    EXPECT_GE(compared, 8);
}

INSTANTIATE_TEST_SUITE_P(Curls, SkinPointsTest, testing::Values(0.0f, 0.4f, 0.8f));

}  // namespace
}  // namespace OstrelKethra::Testing
