/*
 * Poses an arm by fixed angles and calls the twist component directly, so the expected rolls
 * follow from those angles alone.
 */
#include "avatar/body/ForearmTwist.h"

#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using ForearmTwistTest = SceneTest;

TEST_F(ForearmTwistTest, MovesTheRollFromTheElbowIntoTheTwistBonesAndLeavesTheHandAlone) {
    Animator& figure = SpawnCharacter("Slim");
    auto& twist = *figure.GetNode()->GetComponent<ForearmTwist>();
    Node* hand = figure.Bone(HumanBone::RightHand);
    // So far round that the roll would flip its sign, were its range not centred on the neutral.
    hand->Parent()->SetLocalEulerAngles({-80.0f, 0.0f, 0.0f});
    hand->SetLocalEulerAngles({-130.0f, 0.0f, 0.0f});
    // Taken in world space before the update, since the hand hangs from the forearm whose roll is
    // moved.
    const Quaternion held = hand->Rotation();
    const Node* lowerTwist = hand->Parent()->Find("RightForeArmTwist2");

    twist.LateUpdate();
    EXPECT_NEAR(twist.ElbowRoll(false), -80.0f, 0.01f);
    // The elbow's -80 and the hand's -130 add up to -210, not wrapped to 150. The lower twist bone
    // carries two thirds of it, -140; from 150 it would get 100.
    EXPECT_NEAR(twist.Roll(false), -210.0f, 0.01f);
    EXPECT_NEAR(lowerTwist->Rotation().TwistAngle(Vector3::Right), -140.0f, 0.01f);
    EXPECT_TRUE(Quaternion::Approximately(hand->Rotation(), held));

    twist.Rest();
    EXPECT_EQ(lowerTwist->LocalRotation(), Quaternion::Identity);
}

TEST_F(ForearmTwistTest, SwitchesItselfOffWithoutTwistBones) {
    Node* model = SpawnCharacter().GetNode();
    auto* twist = model->AddComponent<ForearmTwist>();
    // Fails if even one of the three is true.
    EXPECT_FALSE(ForearmTwist::HasTwistBones(*model) || twist->Valid() || twist->IsActiveAndEnabled());
}

}  // namespace
}  // namespace OstrelKethra::Testing
