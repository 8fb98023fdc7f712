#include "hands/solver/HandContact.h"

#include <gtest/gtest.h>

#include "platform/render/RenderStats.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using Platform::MemoryStats;

class HandContactTest : public SceneTest {};

// A hand's solves run on the workers again and again as it moves along its item: once a thread has solved a hand, the
// next solve there finds its room kept, whichever fingers lay down, closed round or were crossed by the thumb.
TEST_F(HandContactTest, ASolveAfterTheFirstOnAThreadAllocatesNothing) {
    HandRig rig(SpawnCharacter(), false);
    ASSERT_TRUE(rig.Valid);
    HandPose pose(rig);
    pose.Snapshot();
    const Vector3 bar = rig.Hand->Position() + rig.PalmNormalW() * 0.02f;
    GripTarget target;
    target.Capsules.reserve(HandRig::Count + 1);
    target.Capsules.push_back({bar - rig.AcrossW() * 0.06f, bar + rig.AcrossW() * 0.06f, 0.015f});

    for (const IndexMode index : {IndexMode::Wrap, IndexMode::Rest, IndexMode::Trigger}) {
        const GripRequest request{.Index = index, .Point = bar};
        HandContact::Solve(pose, target, request);
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        HandContact::Solve(pose, target, request);
        EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0) << static_cast<int>(index);
    }
}

// A solve starts from the open hand: however the fingers of the pose it is handed lie, it ends alike.
TEST_F(HandContactTest, ASolveEndsAlikeWhateverPoseTheFingersStartIn) {
    HandRig rig(SpawnCharacter(), false);
    ASSERT_TRUE(rig.Valid);
    HandPose pose(rig);
    const Vector3 bar = rig.Hand->Position() + rig.AlongW() * rig.PalmLengthW() + rig.PalmNormalW() * 0.03f;
    GripTarget target;
    target.Capsules.push_back({bar - rig.AcrossW() * 0.06f, bar + rig.AcrossW() * 0.06f, 0.015f});
    pose.Snapshot();
    const HandAngles fresh = HandContact::Solve(pose, target, {});
    pose.Snapshot();
    for (int finger = 0; finger < Finger::Count; ++finger) pose.SetFinger(finger, {40.0f, 60.0f, 40.0f}, 5.0f);

    EXPECT_EQ(HandContact::Solve(pose, target, {}).Flex, fresh.Flex);
}

}  // namespace
}  // namespace OstrelKethra::Testing
