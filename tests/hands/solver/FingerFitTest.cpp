#include <gtest/gtest.h>

#include "hands/solver/Closing.h"
#include "hands/solver/FingerFit.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using namespace Client::HandContact;

constexpr float OnTheBar = 0.004f;  // Either way from resting.

// A bar across the roots of the fingers, as thick as the case asks, just clear of the knuckles of the open hand.
class FingerFitTest : public SceneTest, public testing::WithParamInterface<float> {
protected:
    FingerFitTest() : rig(SpawnCharacter(), false), pose(rig) {
        pose.Snapshot();
        const float radius = GetParam();
        const Vector3 across = rig.AcrossW() * 0.08f;
        Vector3 bar =
            rig.Hand->Position() + rig.AlongW() * (rig.PalmLengthW() + 0.022f) + rig.PalmNormalW() * (radius + 0.005f);
        target.Capsules.push_back({bar - across, bar + across, radius});
        while (KnucklesClearance() < Stop) {
            bar += rig.PalmNormalW() * 0.0005f;
            target.Capsules.back() = {bar - across, bar + across, radius};
        }
    }

    float KnucklesClearance() const {
        float clearance = MaxFloat;
        for (int finger = Finger::Index; finger <= Finger::Little; ++finger)
            clearance = Min(clearance, SegContact(pose, target, HandRig::Id(finger, Phalanx::Proximal)));
        return clearance;
    }

    float GapOf(int finger, int phalanx) const { return SegContact(pose, target, HandRig::Id(finger, phalanx)) - Stop; }

    HandRig rig;
    HandPose pose;
    GripTarget target;
};

TEST_P(FingerFitTest, EverySegmentOfACurledFingerRestsOnTheBar) {
    ASSERT_TRUE(rig.Valid);
    for (const int finger : {Finger::Middle, Finger::Ring}) {
        CurlFinger(pose, target, finger, GripRequest{});
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            EXPECT_LT(GapOf(finger, phalanx), OnTheBar) << "finger " << finger << " phalanx " << phalanx;
            EXPECT_GT(GapOf(finger, phalanx), -OnTheBar) << "finger " << finger << " phalanx " << phalanx;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThinBars, FingerFitTest, testing::Values(0.011f, 0.013f));

// A thin bar out under the middle segments and clear of the open hand, which a finger that closes until it touches
// reaches with one segment while another stands off it. Where no fit lays every segment on it otherwise, a finger may
// press up to 1.5 mm further in than resting.
class FarBarTest : public SceneTest {};

TEST_F(FarBarTest, EveryFingerFindsAWayToRestEachSegmentOnIt) {
    HandRig rig(SpawnCharacter(), false);
    ASSERT_TRUE(rig.Valid);
    HandPose pose(rig);
    pose.Snapshot();
    constexpr float Radius = 0.008f;
    const Vector3 bar =
        rig.Hand->Position() + rig.AlongW() * (rig.PalmLengthW() + 0.02f) + rig.PalmNormalW() * (Radius + 0.023f);
    GripTarget target;
    target.Capsules.push_back({bar - rig.AcrossW() * 0.08f, bar + rig.AcrossW() * 0.08f, Radius});

    for (int finger = Finger::Index; finger <= Finger::Little; ++finger) {
        CurlFinger(pose, target, finger, GripRequest{});
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const float gap = SegContact(pose, target, HandRig::Id(finger, phalanx)) - Stop;
            EXPECT_LT(gap, 0.003f) << "finger " << finger << " phalanx " << phalanx;
            EXPECT_GT(gap, -0.0015f) << "finger " << finger << " phalanx " << phalanx;
        }
    }
}

// A resting index finger lays its middle segment on a bar beside its pad's point. The last polish weighs every segment
// alike, and must not lift that one off to bring the others nearer.
TEST_F(FarBarTest, ARestingIndexKeepsItsMiddleSegmentOnTheItem) {
    HandRig rig(SpawnCharacter(), false);
    ASSERT_TRUE(rig.Valid);
    HandPose pose(rig);
    pose.Snapshot();
    constexpr float Radius = 0.012f, Up = 0.025f;
    const Vector3 bar =
        rig.Hand->Position() + rig.AlongW() * (rig.PalmLengthW() + 0.05f) + rig.PalmNormalW() * (Radius + Up);
    GripTarget target;
    target.Capsules.push_back({bar - rig.AcrossW() * 0.08f, bar + rig.AcrossW() * 0.08f, Radius});
    const int middle = HandRig::Id(Finger::Index, Phalanx::Intermediate);
    const Vector3 point =
        Vector3::Lerp(pose.A(middle), pose.B(middle), 0.5f) + rig.PalmNormalW() * Up + rig.AcrossW() * 0.01f;

    FitIndex(pose, target, {.Index = IndexMode::Rest, .Point = point});
    const float gap = SegContact(pose, target, middle) - Stop;
    EXPECT_LT(gap, Closing::Tol);
    EXPECT_GT(gap, -Closing::Tol);
}

}  // namespace
}  // namespace OstrelKethra::Testing
