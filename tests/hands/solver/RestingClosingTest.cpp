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
constexpr float HairAlongTheBarrel = 0.0001f;  // Metres.
constexpr float Touching = 0.003f;             // Metres either way of the item's surface.

// The second hand under the rifle's fore-end, as the first-person arms hold it. Its index finger fits about as well
// with its tip bent round the fore-end's edge or laid along it, and a fresh solve lays it one of a few ways, which
// changes a fraction of a millimetre along the barrel.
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

    // The two places along the barrel, a hair apart, where the index closes furthest apart.
    std::pair<float, float> PlacesClosingApart() {
        std::pair<float, float> places{};
        float most = 0.0f;
        HandAngles before = SolveAt(-20.0f * HairAlongTheBarrel);
        for (int step = -19; step <= 20; ++step) {
            const HandAngles here = SolveAt(static_cast<float>(step) * HairAlongTheBarrel);
            for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
                const int joint = HandRig::Id(Finger::Index, phalanx);
                const float apart = std::abs(here.Flex[joint] - before.Flex[joint]);
                if (apart <= most) continue;
                most = apart;
                places = {static_cast<float>(step - 1) * HairAlongTheBarrel,
                          static_cast<float>(step) * HairAlongTheBarrel};
            }
            before = here;
        }
        return most > 20.0f ? places : std::pair{0.0f, 0.0f};
    }

    // Metres off the item, or inside it where negative, of the segment's skin nearest to it.
    float ExactGap(int joint) const {
        return pose.Nearest(*rig.Skin[joint], [&](Vector3 point) { return target.DistanceExact(point, 0.03f); });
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

// Within half a millimetre either way of where the arms hold it, the index touches the fore-end with every segment,
// though a fresh solve could bend its tip round the fore-end's edge there, leaving its root 4 mm off.
TEST_F(RestingClosingTest, ASecondIndexUnderTheForeEndTouchesItWhereverTheHandComesToRestNearItsHold) {
    ASSERT_TRUE(rig.Valid && target.Surface);
    for (int step = -5; step <= 5; ++step) {
        const float alongBarrel = static_cast<float>(step) * HairAlongTheBarrel;
        SolveAt(alongBarrel);
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const float gap = ExactGap(HandRig::Id(Finger::Index, phalanx));
            EXPECT_LT(std::abs(gap), Touching) << "phalanx " << phalanx << ", " << alongBarrel * 1000.0f << " mm along";
        }
    }
}

// Which way the index closes turns on where the hand lay when its grip was first solved, a hair either way. Once the
// hand keeps still it is solved again where it lies, from the open hand, so it ends alike wherever it came from.
TEST_F(RestingClosingTest, AHandComeToRestOnTheForeEndClosesAlikeWhereverItWasFirstSolved) {
    ASSERT_TRUE(rig.Valid && target.Surface);
    const auto [elsewhere, rest] = PlacesClosingApart();
    ASSERT_NE(elsewhere, rest) << "two places a hair apart that close differently";

    HandGrip::Async = false;
    const float blendTime = std::exchange(HandGrip::BlendTime, 0.0f);
    const HandAngles atRest = SolveAt(rest);
    for (const float firstSolvedAt : {elsewhere, rest}) {
        HandGrip grip = Refining();
        PlaceHand(firstSolvedAt);
        ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
        PlaceHand(rest);
        for (int frame = 0; frame < 10; ++frame) {
            Platform::Time::Advance(1.0f / 60.0f);
            ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
        }
        EXPECT_EQ(grip.Flex(), atRest.Flex) << "first solved " << firstSolvedAt << " m along";
    }
    HandGrip::BlendTime = blendTime;
}

// Come to rest where the other way of closing is the one that fits, the index eases across to it, and in long frames as
// in short ones no joint turns further in a frame than the ease allows, though one joint may have little way to go and
// another much.
TEST_F(RestingClosingTest, AnIndexEasingAcrossToTheOtherWayOfClosingTurnsNoFurtherInAFrameThanTheLimit) {
    const auto [elsewhere, rest] = PlacesClosingApart();
    ASSERT_NE(elsewhere, rest) << "two places a hair apart that close differently";
    HandGrip::Async = false;
    for (const float frameTime : {1.0f / 60.0f, 0.05f, 0.1f}) {
        HandGrip grip = Refining();
        PlaceHand(elsewhere);
        ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
        const PerJoint<float> shown = grip.Flex();
        PlaceHand(rest);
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
        float moved = 0.0f;
        for (int joint = 0; joint < HandRig::Count; ++joint)
            moved = Max(moved, std::abs(grip.Flex()[joint] - shown[joint]));
        EXPECT_GT(moved, 20.0f) << "eased across, frames of " << frameTime;
        EXPECT_LT(most, 5.01f) << "frames of " << frameTime;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
