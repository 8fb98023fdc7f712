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

// Solved again where it has come to rest, a hand may close another way than it shows, and rest worse: 4 mm nearer a bar
// under its fingers, their new closing leaves a segment 9 mm off where the one they show leaves none more than 5.
TEST_F(HandContactTest, AHandSolvedAgainKeepsTheAnswerItShowsUnlessTheNewOneRestsClearlyBetter) {
    HandRig rig(SpawnCharacter(), false);
    ASSERT_TRUE(rig.Valid);
    HandPose pose(rig);
    const Vector3 bar = rig.Hand->Position() + rig.AlongW() * rig.PalmLengthW() + rig.PalmNormalW() * 0.03f;
    GripTarget target;
    target.Capsules.push_back({bar - rig.AcrossW() * 0.06f, bar + rig.AcrossW() * 0.06f, 0.015f});
    const auto solveAt = [&](float towardsBar, const HandAngles* shown) {
        const Vector3 hand = rig.Hand->Position() + rig.PalmNormalW() * towardsBar;
        pose.SnapshotAt(Matrix4::TRS(hand, rig.Hand->Rotation()));
        return HandContact::Solve(pose, target, {}, shown);
    };
    const HandAngles shown = solveAt(0.0f, nullptr);

    EXPECT_EQ(solveAt(0.004f, &shown).Flex, shown.Flex) << "nearer the bar";
    EXPECT_NE(solveAt(-0.004f, &shown).Flex, shown.Flex) << "further off, where the new closing rests better";
}

}  // namespace
}  // namespace OstrelKethra::Testing
