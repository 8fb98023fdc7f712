#include "hands/solver/SurfaceEase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"
#include "platform/render/RenderStats.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using namespace Client::HandContact;

constexpr float AnyTurn = std::numeric_limits<float>::infinity();

// The index finger closed onto a bar under the fingers is the answer; the ease comes at it from elsewhere.
class SurfaceEaseTest : public SceneTest {
protected:
    SurfaceEaseTest() : rig(SpawnCharacter(), false), pose(rig), ease(rig) {
        pose.Snapshot();
        constexpr float Radius = 0.008f;
        const Vector3 bar =
            rig.Hand->Position() + rig.AlongW() * (rig.PalmLengthW() + 0.02f) + rig.PalmNormalW() * (Radius + 0.023f);
        target.Capsules.push_back({bar - rig.AcrossW() * 0.08f, bar + rig.AcrossW() * 0.08f, Radius});
        const FingerAngles rest = CurlFinger(pose, target, Finger::Index, {});
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) goal.Flex[Joint(phalanx)] = rest.Flex[phalanx];
    }

    static int Joint(int phalanx) { return HandRig::Id(Finger::Index, phalanx); }

    float IndexClearance(const HandAngles& angles) {
        pose.Snapshot();
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
            pose.Set(Joint(phalanx), angles.Flex[Joint(phalanx)], angles.Side[Joint(phalanx)]);
        return FingerNear(pose, target, Finger::Index, Phalanx::Proximal);
    }

    HandRig rig;
    HandPose pose;
    SurfaceEase ease;
    GripTarget target;
    HandAngles goal;
};

TEST_F(SurfaceEaseTest, AFingerEasedIntoTheItemOpensUntilItRestsOnItAgain) {
    ASSERT_TRUE(rig.Valid);
    ASSERT_GE(IndexClearance(goal), -Closing::Tol);
    // On the way from another answer, the knuckle has gone past where the answer rests.
    HandAngles eased = goal;
    eased.Flex[Joint(Phalanx::Proximal)] += 25.0f;
    eased.Flex[Joint(Phalanx::Intermediate)] += 20.0f;
    ASSERT_LT(IndexClearance(eased), -0.003f);
    HandAngles before = eased;
    before.Flex[Joint(Phalanx::Proximal)] += 10.0f;

    ease.Keep(before, eased, goal, target, AnyTurn);
    const float clearance = IndexClearance(eased);
    EXPECT_GE(clearance, -Closing::Tol);
    EXPECT_LT(clearance, 0.005f) << "it opens only until it rests on the bar";
    EXPECT_GT(eased.Flex[Joint(Phalanx::Proximal)], 0.0f);
}

TEST_F(SurfaceEaseTest, AnEaseThatStaysOutOfTheItemGoesOnUntouched) {
    ASSERT_TRUE(rig.Valid);
    HandAngles eased = goal;
    eased.Flex[Joint(Phalanx::Proximal)] *= 0.5f;
    eased.Side[Joint(Phalanx::Proximal)] = 4.0f;
    const HandAngles before = eased;
    ease.Keep(before, eased, goal, target, AnyTurn);
    EXPECT_EQ(eased.Flex, before.Flex);
    EXPECT_EQ(eased.Side, before.Side);
}

// A finger whose own answer rests a little deep, as a squeezed grip does, may ease as deep as it and no deeper.
TEST_F(SurfaceEaseTest, AnAnswerThatRestsDeepLetsTheEaseGoAsDeep) {
    ASSERT_TRUE(rig.Valid);
    HandAngles deep = goal;
    deep.Flex[Joint(Phalanx::Proximal)] += 6.0f;
    const float answerClearance = IndexClearance(deep);
    ASSERT_LT(answerClearance, -Closing::Tol);
    HandAngles eased = deep;
    eased.Flex[Joint(Phalanx::Proximal)] += 20.0f;

    ease.Keep(eased, eased, deep, target, AnyTurn);
    EXPECT_GE(IndexClearance(eased), answerClearance - Closing::Tol);
    EXPECT_LT(IndexClearance(eased), answerClearance + 0.005f);
}

// Eased frame by frame from deep inside, the finger never lies in the bar and still arrives: lifting it off each frame
// must not hold it where every step towards the answer goes in again.
TEST_F(SurfaceEaseTest, AFingerEasedFromInsideTheItemRestsOnItEveryFrameAndArrives) {
    ASSERT_TRUE(rig.Valid);
    HandAngles applied = goal;
    applied.Flex[Joint(Phalanx::Proximal)] += 40.0f;
    applied.Flex[Joint(Phalanx::Intermediate)] -= 30.0f;
    applied.Side[Joint(Phalanx::Proximal)] = 8.0f;
    for (int frame = 0; frame < 120; ++frame) {
        HandAngles eased = applied;
        for (int joint = 0; joint < HandRig::Count; ++joint) {
            eased.Flex[joint] += (goal.Flex[joint] - eased.Flex[joint]) * 0.34f;
            eased.Side[joint] += (goal.Side[joint] - eased.Side[joint]) * 0.34f;
        }
        ease.Keep(applied, eased, goal, target, AnyTurn);
        EXPECT_GE(IndexClearance(eased), -Closing::Tol) << "frame " << frame;
        applied = eased;
    }
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        EXPECT_NEAR(applied.Flex[Joint(phalanx)], goal.Flex[Joint(phalanx)], 0.1f) << phalanx;
}

// Taken deep into the bar by a new answer, the finger comes out a few degrees a frame, its joints in step, instead of
// snapping out in one; it still rests on the bar once it is out, and arrives.
TEST_F(SurfaceEaseTest, AFingerThatMustComeFarOutTurnsNoFurtherInAFrameThanTheLimit) {
    ASSERT_TRUE(rig.Valid);
    constexpr float Limit = 5.0f;
    HandAngles applied = goal;
    applied.Flex[Joint(Phalanx::Proximal)] += 40.0f;
    applied.Flex[Joint(Phalanx::Intermediate)] += 30.0f;
    ASSERT_LT(IndexClearance(applied), -0.003f);
    bool out = false, heldBack = false;
    for (int frame = 0; frame < 120; ++frame) {
        HandAngles eased = applied;
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const int joint = Joint(phalanx);
            eased.Flex[joint] += Clamp(goal.Flex[joint] - eased.Flex[joint], -Limit, Limit);
        }
        HandAngles unlimited = eased;
        SurfaceEase(rig).Keep(applied, unlimited, goal, target, AnyTurn);
        ease.Keep(applied, eased, goal, target, Limit);
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const int joint = Joint(phalanx);
            EXPECT_LE(std::abs(eased.Flex[joint] - applied.Flex[joint]), Limit + 1e-3f) << "frame " << frame;
            heldBack |= std::abs(unlimited.Flex[joint] - applied.Flex[joint]) > Limit + 1.0f;
        }
        out |= IndexClearance(eased) >= -Closing::Tol;
        if (out) {
            EXPECT_GE(IndexClearance(eased), -Closing::Tol) << "frame " << frame;
        }
        applied = eased;
    }
    EXPECT_TRUE(heldBack) << "the surface asked for more than the limit at least once";
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        EXPECT_NEAR(applied.Flex[Joint(phalanx)], goal.Flex[Joint(phalanx)], 0.1f) << phalanx;
}

// The thumb eases among the other fingers laid out beside the target, in room the ease made when it was made: no frame
// allocates, not even the first in which a hand's thumb eases, with another hand's segments in the target as well.
TEST_F(SurfaceEaseTest, AThumbEasingAmongTheFingersAllocatesNothing) {
    ASSERT_TRUE(rig.Valid);
    target.BlockWith(rig);
    HandAngles thumbGoal = goal;
    thumbGoal.Flex[HandRig::Id(Finger::Thumb, Phalanx::Intermediate)] += 30.0f;
    HandAngles eased = goal;
    SurfaceEase fresh(rig);
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    fresh.Keep(goal, eased, thumbGoal, target, AnyTurn);
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
}

}  // namespace
}  // namespace OstrelKethra::Testing
