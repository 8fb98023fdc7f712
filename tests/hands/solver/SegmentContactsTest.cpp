#include <gtest/gtest.h>

#include <barrier>
#include <thread>
#include <vector>

#include "hands/solver/FingerFit.h"
#include "hands/solver/SegmentContacts.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using namespace Client::HandContact;

// Each finger closed joint by joint, so that a segment is measured again once only the bone beyond it, which carries
// some of its skin by the joint, has turned.
constexpr FingerFlex Curls[]{{0.0f, 0.0f, 0.0f},    {30.0f, 0.0f, 0.0f},  {30.0f, 40.0f, 0.0f},
                             {30.0f, 40.0f, 30.0f}, {0.0f, 40.0f, 30.0f}, {0.0f, 0.0f, 0.0f}};

class SegmentContactsTest : public SceneTest {
protected:
    SegmentContactsTest() : rig(SpawnCharacter(), false), pose(rig) {
        pose.Snapshot();
        target.Capsules.push_back(Bar(0.02f));
    }

    // Across the fingers' roots, so far out from the palm.
    GripCapsule Bar(float out) const {
        const Vector3 middle =
            rig.Hand->Position() + rig.AlongW() * (rig.PalmLengthW() + 0.02f) + rig.PalmNormalW() * out;
        return {middle - rig.AcrossW() * 0.08f, middle + rig.AcrossW() * 0.08f, 0.012f};
    }

    // Every segment's clearance at every curl of every finger.
    std::vector<float> Clearances() {
        std::vector<float> clearances;
        for (int finger = 0; finger < Finger::Count; ++finger) {
            for (const FingerFlex& curl : Curls) {
                pose.SetFinger(finger, curl, 0.0f);
                for (int joint = 0; joint < HandRig::Count; ++joint)
                    clearances.push_back(SegContact(pose, target, joint));
            }
        }
        return clearances;
    }

    HandRig rig;
    HandPose pose;
    GripTarget target;
};

// Asked again, after a bone that carries a segment's skin has turned, and with the capsules changed and changed back,
// a clearance kept through a solve reads to the bit as one measured outside any.
TEST_F(SegmentContactsTest, AClearanceKeptThroughASolveReadsAsOneMeasuredAfresh) {
    ASSERT_TRUE(rig.Valid);
    const std::vector<float> measured = Clearances();
    target.Capsules.push_back(Bar(0.035f));
    const std::vector<float> withAnother = Clearances();
    target.Capsules.pop_back();
    ASSERT_NE(measured, withAnother);

    const SegmentContacts kept(pose, target);
    EXPECT_EQ(Clearances(), measured);
    EXPECT_EQ(Clearances(), measured);
    target.Capsules.push_back(Bar(0.035f));
    EXPECT_EQ(Clearances(), withAnother);
    target.Capsules.pop_back();
    EXPECT_EQ(Clearances(), measured);
}

// However many solves run at once, those that end keep no more rooms than the fixed number of places for them; the
// rest are let go.
TEST_F(SegmentContactsTest, ManySolvesAtOnceKeepAtMostTheFixedNumberOfRooms) {
    ASSERT_TRUE(rig.Valid);
    constexpr int Solves = 3 * static_cast<int>(SegmentContacts::KeptRooms);
    std::barrier allHoldARoom(Solves + 1);
    std::barrier mayEnd(Solves + 1);
    std::vector<std::jthread> solves;
    for (int solve = 0; solve < Solves; ++solve) {
        solves.emplace_back([&] {
            HandPose own(rig, pose);
            {
                const SegmentContacts kept(own, target);
                allHoldARoom.arrive_and_wait();
                for (int joint = 0; joint < HandRig::Count; ++joint) SegContact(own, target, joint);
                mayEnd.arrive_and_wait();
            }
            for (int again = 0; again < 3; ++again) {
                const SegmentContacts kept(own, target);
                SegContact(own, target, 0);
            }
        });
    }
    allHoldARoom.arrive_and_wait();
    EXPECT_GE(SegmentContacts::Rooms(), Solves);
    mayEnd.arrive_and_wait();
    solves.clear();

    EXPECT_LE(SegmentContacts::Rooms(), static_cast<int>(SegmentContacts::KeptRooms));
}

}  // namespace
}  // namespace OstrelKethra::Testing
