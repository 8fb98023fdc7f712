#include "avatar/arms/ArmChain.h"
#include "avatar/arms/ArmTrial.h"
#include "avatar/arms/BodyFrame.h"
#include "avatar/arms/HandFrame.h"
#include "platform/anim/Animator.h"
#include "support/Characters.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class ArmChainTest : public SceneTest {
protected:
    ArmChainTest() : figure(SpawnCharacter()), arm(HandFrame::Make(figure, false)) { HandFrame::Dt = 1.0f / 60.0f; }

    Vector3 Shoulder() const { return arm->Upper->Position(); }
    // A point in front of the right shoulder, the given share of the arm's length away.
    Vector3 Ahead(float share) const {
        return Shoulder() + Vector3(0.1f, -0.3f, 1.0f).Normalized() * (share * arm->Span());
    }

    Animator& figure;
    std::unique_ptr<HandFrame> arm;
};

TEST_F(ArmChainTest, BuildsAGripFrameInTheFistWithUnitScale) {
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->Frame->Name(), "Grip");
    EXPECT_NEAR(arm->Frame->LossyScale().X, 1.0f, 1e-4f);
    EXPECT_GT(arm->Palm, 0.05f);
    EXPECT_LT(arm->Palm, 0.15f);
    EXPECT_EQ(HandFrame::Make(figure, true)->Frame->Name(), "GripL");
}

TEST_F(ArmChainTest, ABasisRunsAlongTheHandleWithTheKnucklesForward) {
    const Quaternion basis = HandFrame::Basis({0.0f, 2.0f, 0.0f}, {0.3f, 0.5f, 1.0f});
    EXPECT_TRUE(Near(basis.Up(), Vector3::Up));
    EXPECT_TRUE(Near(basis.Forward(), Vector3(0.3f, 0.0f, 1.0f).Normalized()));
    // A knuckle along the axis takes a side of its own rather than failing.
    EXPECT_TRUE(basis.IsFinite() && HandFrame::Basis(Vector3::Up, Vector3::Up).IsFinite());
}

TEST_F(ArmChainTest, ReachLandsTheGripOnItsTargetAndBlendsBelowFullWeight) {
    const Vector3 target = Ahead(0.8f);
    const Quaternion rot = HandFrame::Basis(Vector3::Right, Vector3::Forward);
    const Vector3 handBefore = arm->Hand->Position();
    EXPECT_EQ(arm->Reach(target, rot, Vector3::Down, 0.0005f, 30.0f), 0.0f);
    EXPECT_EQ(arm->Hand->Position(), handBefore);

    EXPECT_EQ(arm->Reach(target, rot, Vector3::Down, 0.5f, 30.0f), 0.0f);
    const Vector3 halfway = Vector3::Lerp(handBefore, target - (rot * arm->Rot.Inverse()) * arm->Offset, 0.5f);
    EXPECT_TRUE(Near(arm->Hand->Position(), halfway, 0.01f));

    EXPECT_LT(arm->Reach(target, rot, Vector3::Down, 1.0f, -1.0f), 0.002f);
    EXPECT_TRUE(Near(arm->Frame->Rotation(), rot, 0.5f));
}

TEST_F(ArmChainTest, ATargetOutOfReachStretchesTheArmAndReportsTheRest) {
    const Vector3 target = Ahead(1.5f);
    const float left =
        arm->Reach(target, HandFrame::Basis(Vector3::Right, Vector3::Forward), Vector3::Down, 1.0f, 0.0f);
    EXPECT_GT(left, 0.3f * arm->Span());
    const float straight = Vector3::Distance(arm->Hand->Position(), Shoulder());
    EXPECT_NEAR(straight, 0.999f * (arm->L1 + arm->L2), 0.003f);
}

TEST_F(ArmChainTest, TheGripTurnsOnlyWithinItsFreedom) {
    HandFrame::Dt = HandFrame::SnappingDt;
    const Vector3 target = Ahead(0.7f);
    const Quaternion awkward = HandFrame::Basis(Vector3::Forward, Vector3::Left);
    arm->Reach(target, awkward, Vector3::Down, 1.0f, 0.0f);
    EXPECT_EQ(arm->GripTurn, 0.0f);
    arm->Reach(target, awkward, Vector3::Down, 1.0f, 40.0f);
    EXPECT_LE(std::abs(arm->GripTurn), 40.0f + 1e-3f);
    // The candidates are whole steps of a third of the freedom.
    const float steps = arm->GripTurn / (40.0f / 3.0f);
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
}

// A body coming into view holds its item where it will stay from its first frame; later frames ease the turn.
TEST_F(ArmChainTest, AnArmsFirstReachTakesItsTurnAtOnceAndLaterOnesEaseIt) {
    const Vector3 target = Ahead(0.7f);
    const Quaternion awkward = HandFrame::Basis(Vector3::Forward, Vector3::Left);
    const auto isWholeStep = [](float turn) {
        const float steps = turn / (40.0f / 3.0f);
        return std::abs(turn) > 1.0f && std::abs(steps - std::round(steps)) < 1e-3f;
    };
    arm->Reach(target, awkward, Vector3::Down, 1.0f, 40.0f);
    const float settled = arm->GripTurn;
    EXPECT_TRUE(isWholeStep(settled)) << settled;

    arm->GripTurn = 0.0f;
    arm->Reach(target, awkward, Vector3::Down, 1.0f, 40.0f);
    EXPECT_FALSE(isWholeStep(arm->GripTurn)) << arm->GripTurn;

    arm->GripTurn = 0.0f;
    arm->Unplaced = true;
    arm->Reach(target, awkward, Vector3::Down, 1.0f, 40.0f);
    EXPECT_NEAR(arm->GripTurn, settled, 1e-3f);
}

// The least-roll search scores its trials on arms posed apart from the bones; a trial must lie where the bones' own
// reach would put them, from whatever pose the bones start, or the search would choose a pose it does not write.
TEST_F(ArmChainTest, ATrialArmLiesWhereTheBonesOwnReachPutsThem) {
    ArmChain chain;
    ASSERT_TRUE(chain.Read(*arm->Upper, *arm->Lower, *arm->Hand));
    const ArmTrial trial(chain, arm->HingeLower);
    const std::pair<float, Vector3> reaches[] = {
        {0.5f, Vector3::Down}, {0.8f, {1.0f, -1.0f, 0.0f}}, {0.97f, Vector3::Back}, {1.3f, Vector3::Left}};
    for (const auto& [share, pole] : reaches) {
        const ArmTrial::Pose pose = trial.Reach(Ahead(share), pole);
        arm->Arm(Ahead(share), pole);
        EXPECT_TRUE(Near(pose.Elbow, arm->Lower->Position(), 1e-5f));
        EXPECT_TRUE(Near(pose.Wrist, arm->Hand->Position(), 1e-5f));
        EXPECT_TRUE(Near(pose.Forearm, arm->Lower->Rotation(), 0.1f));
    }
    // A goal on the shoulder leaves the arm as it was read.
    EXPECT_TRUE(Near(trial.Reach(Shoulder(), Vector3::Down).Wrist, chain.Position(ArmChain::Bone::Hand), 0.0f));
}

TEST_F(ArmChainTest, TheForearmTakesWhatTheWristCannotRoll) {
    Node& lower = *arm->Lower;
    Node& hand = *arm->Hand;
    const Vector3 along = (hand.Position() - lower.Position()).Normalized();
    hand.Rotate(Quaternion::AngleAxis(200.0f, along));
    const Quaternion held = hand.Rotation();
    const Quaternion forearm = lower.Rotation();

    arm->Wrist(false, false);
    EXPECT_NEAR(arm->RollBefore, -160.0f, 0.1f);
    EXPECT_NEAR(arm->RollAfter, -80.0f, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(lower.Rotation(), forearm), 80.0f, 0.1f);
    EXPECT_TRUE(Near(hand.Rotation(), held));

    arm->Twisted = true;
    const Quaternion turned = lower.Rotation();
    arm->Wrist(true, true);
    EXPECT_EQ(lower.Rotation(), turned);
    EXPECT_NEAR(std::abs(arm->RollAfter), 80.0f, 0.1f);
}

TEST_F(ArmChainTest, TheShoulderFollowsOnlyATargetNearTheEndOfTheArm) {
    HandFrame::Dt = HandFrame::SnappingDt;
    Node& clav = *arm->Clav;
    const Quaternion rest = clav.Rotation();
    arm->Shrug(Shoulder() + Vector3::Up * (0.5f * (arm->L1 + arm->L2)), true);
    EXPECT_TRUE(Near(clav.Rotation(), rest, 0.01f));

    const Vector3 far = Shoulder() + Vector3::Up * (arm->L1 + arm->L2);
    arm->Shrug(far, false);
    EXPECT_TRUE(Near(clav.Rotation(), rest, 0.01f));
    arm->Shrug(far, true);
    const float lifted = Quaternion::Angle(clav.Rotation(), rest);
    EXPECT_GT(lifted, 1.0f);
    EXPECT_LE(lifted, HandFrame::MaxShrug + 0.01f);

    // The animation puts the shoulder back every frame; the shrug then settles away.
    clav.SetRotation(rest);
    arm->Shrug(std::nullopt, true);
    EXPECT_TRUE(Near(clav.Rotation(), rest, 0.01f));
}

// The chain must come out where the nodes would, to the bit, or the search's choice would not be the pose it writes.
// A mirrored, scaled parent and a bone between forearm and hand take every path of the composition.
TEST_F(SceneTest, APosedChainLiesExactlyWhereTheNodesWouldAfterTheSameTurns) {
    Node* parent = Node::Create("Chest", nullptr, {0.3f, 1.4f, -0.2f}, Quaternion::Euler(10.0f, 35.0f, -5.0f),
                                {-1.1f, 0.9f, 1.0f});
    Node* upper = Node::Create("Upper", parent, {0.18f, 0.02f, 0.0f}, Quaternion::Euler(0.0f, 0.0f, -80.0f));
    Node* lower = Node::Create("Lower", upper, {0.0f, -0.29f, 0.01f}, Quaternion::Euler(5.0f, 0.0f, 0.0f));
    Node* wristBone = Node::Create("Wrist", lower, {0.0f, -0.13f, 0.0f}, Quaternion::Euler(0.0f, 20.0f, 0.0f));
    Node* hand = Node::Create("Hand", wristBone, {0.0f, -0.12f, 0.0f});
    ArmChain chain;
    ASSERT_TRUE(chain.Read(*upper, *lower, *hand));
    EXPECT_FALSE(ArmChain().Read(*lower, *upper, *hand));

    using Bone = ArmChain::Bone;
    const Vector3 target{0.6f, 1.1f, 0.4f};
    const Quaternion turn = Quaternion::AngleAxis(33.0f, Vector3(0.2f, 1.0f, -0.4f));
    chain.Aim(Bone::Upper, chain.Position(Bone::Lower), target);
    upper->SetRotation(Quaternion::FromTo(lower->Position() - upper->Position(), target - upper->Position()) *
                       upper->Rotation());
    for (int step = 0; step < 3; ++step) {
        chain.SetRotation(Bone::Lower, turn * chain.Rotation(Bone::Lower));
        lower->SetRotation(turn * lower->Rotation());
    }
    for (const auto& [bone, node] : {std::pair{Bone::Upper, upper}, {Bone::Lower, lower}, {Bone::Hand, hand}}) {
        EXPECT_EQ(chain.Position(bone), node->Position());
        EXPECT_EQ(chain.Rotation(bone), node->Rotation());
    }

    const Quaternion upperWas = upper->LocalRotation();
    const Quaternion lowerWas = lower->LocalRotation();
    ArmChain copy;
    ASSERT_TRUE(copy.Read(*upper, *lower, *hand));
    copy.Write(*upper, *lower);
    EXPECT_EQ(upper->LocalRotation(), upperWas);
    EXPECT_EQ(lower->LocalRotation(), lowerWas);
}

TEST(BodyFrameTest, OffsetsGrowWithTheBody) {
    const BodyFrame frame{.Root = {1.0f, 0.0f, 2.0f}, .Fwd = Vector3::Back, .Right = Vector3::Left, .Scale = 0.5f};
    EXPECT_TRUE(Near(frame.At(0.2f, 1.0f, 0.4f), {0.9f, 0.5f, 1.8f}));
}

}  // namespace
}  // namespace OstrelKethra::Testing
