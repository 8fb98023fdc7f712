#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

#include "hands/solver/HandContact.h"
#include "hands/solver/HandGrip.h"
#include "hands/surface/GripSurface.h"
#include "platform/scene/Time.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr GripRequest UnderTheForeEnd{.Thumb = ThumbMode::Along, .Corner = true};
constexpr int IndexTip = HandRig::Id(Finger::Index, Phalanx::Distal);
constexpr float HairAlongTheBarrel = 0.0001f;  // Metres, either way of where the two closings part.

// The second hand under the rifle's fore-end, as the first-person arms hold it. Its index finger fits about as well
// with its tip bent round the fore-end's edge or laid along it, and which way a fresh solve takes changes a fraction of
// a millimetre along the barrel.
class RestingClosingTest : public SceneTest {
protected:
    RestingClosingTest() : rig(SpawnCharacter(), true), pose(rig) {
        target.Surface = GripSurface::Build(GripSurface::TrianglesOf(ItemId::AssaultRifle));
        target.Space = Node::Create("Rifle");
        target.Refresh();
    }

    static Pose HandAt(float alongBarrel) {
        return {{-0.044052f, -0.020606f, 0.191711f + alongBarrel}, {-0.513509f, 0.309413f, 0.725306f, 0.338384f}};
    }

    HandAngles SolveAt(float alongBarrel) {
        const Pose hand = HandAt(alongBarrel);
        pose.SnapshotAt(Matrix4::TRS(hand.Position, hand.Rotation.Normalized()));
        return HandContact::Solve(pose, target, UnderTheForeEnd);
    }

    void PlaceHand(float alongBarrel) {
        const Pose hand = HandAt(alongBarrel);
        rig.Hand->SetPosition(hand.Position);
        rig.Hand->SetRotation(hand.Rotation.Normalized());
    }

    // One answer for every place here, solved again once the hand keeps still.
    HandGrip Refining() {
        HandGrip grip(rig);
        grip.PosStep = 1.0f;
        grip.RotStep = 2.0f;
        grip.RefinesWhenStill = true;
        return grip;
    }

    HandRig rig;
    HandPose pose;
    GripTarget target;
};

// Which way the index closes turns on where the hand lay when its grip was first solved, a hair either way. Once the
// hand keeps still it is solved again where it lies, from the open hand, so it ends alike wherever it came from.
TEST_F(RestingClosingTest, AHandComeToRestOnTheForeEndClosesAlikeWhereverItWasFirstSolved) {
    ASSERT_TRUE(rig.Valid && target.Surface);
    ASSERT_GT(std::abs(SolveAt(HairAlongTheBarrel).Flex[IndexTip] - SolveAt(-HairAlongTheBarrel).Flex[IndexTip]), 20.0f)
        << "the two ways of closing";

    HandGrip::Async = false;
    const float blendTime = std::exchange(HandGrip::BlendTime, 0.0f);
    const HandAngles atRest = SolveAt(-HairAlongTheBarrel);
    for (const float firstSolvedAt : {HairAlongTheBarrel, -HairAlongTheBarrel}) {
        HandGrip grip = Refining();
        PlaceHand(firstSolvedAt);
        ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
        PlaceHand(-HairAlongTheBarrel);
        for (int frame = 0; frame < 10; ++frame) {
            Platform::Time::Advance(1.0f / 60.0f);
            ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
        }
        EXPECT_EQ(grip.Flex(), atRest.Flex) << "first solved " << firstSolvedAt << " m along";
    }
    HandGrip::BlendTime = blendTime;
}

// Come to rest where the other way of closing is the one that fits, the index eases across to it, and in long frames as
// in short ones no joint turns further in a frame than the ease allows, though the knuckle has little way to go and the
// tip much.
TEST_F(RestingClosingTest, AnIndexEasingAcrossToTheOtherWayOfClosingTurnsNoFurtherInAFrameThanTheLimit) {
    HandGrip::Async = false;
    for (const float frameTime : {1.0f / 60.0f, 0.05f, 0.1f}) {
        HandGrip grip = Refining();
        PlaceHand(-HairAlongTheBarrel);
        ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
        const float shownTip = grip.Flex()[IndexTip];
        PlaceHand(HairAlongTheBarrel);
        float most = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            std::array<Quaternion, HandRig::Count> before{};
            for (int joint = 0; joint < HandRig::Count; ++joint) before[joint] = rig.Bone[joint]->LocalRotation();
            Platform::Time::Advance(frameTime);
            ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
            for (int joint = 0; joint < HandRig::Count; ++joint) {
                const float dot = Min(std::abs(Quaternion::Dot(before[joint], rig.Bone[joint]->LocalRotation())), 1.0f);
                most = Max(most, 2.0f * AcosDeg(dot));
            }
        }
        EXPECT_GT(std::abs(grip.Flex()[IndexTip] - shownTip), 20.0f) << "eased across, frames of " << frameTime;
        EXPECT_LT(most, 5.01f) << "frames of " << frameTime;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
