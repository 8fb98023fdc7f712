#include <gtest/gtest.h>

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
constexpr float MostKeptChange = 4.0f;         // Degrees: the same way of closing, fitted to where the hand now lies.

// The second hand under the rifle's fore-end, as the first-person arms hold it. Its index finger fits about as well
// with its tip bent round the fore-end's edge or laid along it, and which way a fresh solve takes changes a fraction of
// a millimetre along the barrel.
class ShownClosingTest : public SceneTest {
protected:
    ShownClosingTest() : rig(SpawnCharacter(), true), pose(rig) {
        target.Surface = GripSurface::Build(GripSurface::TrianglesOf(ItemId::AssaultRifle));
        target.Space = Node::Create("Rifle");
        target.Refresh();
    }

    static Pose HandAt(float alongBarrel) {
        return {{-0.044052f, -0.020606f, 0.191711f + alongBarrel}, {-0.513509f, 0.309413f, 0.725306f, 0.338384f}};
    }

    HandAngles SolveAt(float alongBarrel, const HandAngles* shown = nullptr) {
        const Pose hand = HandAt(alongBarrel);
        pose.SnapshotAt(Matrix4::TRS(hand.Position, hand.Rotation.Normalized()));
        return HandContact::Solve(pose, target, UnderTheForeEnd, shown);
    }

    void PlaceHand(float alongBarrel) {
        const Pose hand = HandAt(alongBarrel);
        rig.Hand->SetPosition(hand.Position);
        rig.Hand->SetRotation(hand.Rotation.Normalized());
    }

    static void ExpectSameClosing(const HandAngles& kept, const HandAngles& shown) {
        for (int joint = 0; joint < HandRig::Id(Finger::Thumb, Phalanx::Proximal); ++joint)
            EXPECT_NEAR(kept.Flex[joint], shown.Flex[joint], MostKeptChange) << HandRig::NameOf(joint);
    }

    HandRig rig;
    HandPose pose;
    GripTarget target;
};

TEST_F(ShownClosingTest, AHandSolvedAgainAHairFromWhereItWasSolvedKeepsTheWayItsFingersClose) {
    ASSERT_TRUE(rig.Valid && target.Surface);
    const HandAngles shown = SolveAt(HairAlongTheBarrel);
    const HandAngles fresh = SolveAt(-HairAlongTheBarrel);
    ASSERT_GT(std::abs(fresh.Flex[IndexTip] - shown.Flex[IndexTip]), 20.0f) << "the two ways of closing";

    ExpectSameClosing(SolveAt(-HairAlongTheBarrel, &shown), shown);
    // Where the finger shows the way that fits clearly worse, it closes the better way.
    EXPECT_EQ(SolveAt(HairAlongTheBarrel, &fresh).Flex, shown.Flex);
}

// A hand that comes to rest is solved again where it lies; its index tip must not leap to the other way of closing.
TEST_F(ShownClosingTest, AHandComeToRestOnTheForeEndIsSolvedAgainWithoutItsIndexLeaping) {
    HandGrip::Async = false;
    const float blendTime = std::exchange(HandGrip::BlendTime, 0.0f);
    HandGrip grip(rig);
    grip.PosStep = 1.0f;  // One answer for both places.
    grip.RotStep = 2.0f;
    grip.RefinesWhenStill = true;
    PlaceHand(HairAlongTheBarrel);
    ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
    const HandAngles shown{grip.Flex(), grip.Side()};

    PlaceHand(-HairAlongTheBarrel);
    for (int frame = 0; frame < 10; ++frame) {
        Platform::Time::Advance(1.0f / 60.0f);
        ASSERT_TRUE(grip.Apply(target, UnderTheForeEnd, 1.0f));
        EXPECT_NEAR(grip.Flex()[IndexTip], shown.Flex[IndexTip], MostKeptChange) << "frame " << frame;
    }
    HandGrip::BlendTime = blendTime;
}

}  // namespace
}  // namespace OstrelKethra::Testing
