/*
 * Checks how finger poses are blended, applied to a rigged hand and smoothed over frames, and how
 * a face times its blinks and drives the blend shapes for them. The rig tests spawn a character,
 * build the fingers or face from it, then read the result back from bone rotations, blend shape
 * weights or the object's own state. A flag of true picks the left hand and false the right.
 * Smoothing and blinking carry state between calls, so the order and length of the time steps
 * decide the expected numbers.
 */
#include "avatar/arms/AvatarFace.h"
#include "avatar/arms/AvatarFingers.h"
#include "platform/anim/Animator.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Characters.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using FingerCurlsTest = SceneTest;

// Shares outside 0 to 1 give exactly the end poses. The weight is blended along with the curls, so
// a half-way pose also has a half-way say over the animation.
TEST(FingerPoseTest, LerpClampsItsShareAndBlendsTheWeight) {
    EXPECT_EQ(FingerPose::Lerp(FingerPose::Open, FingerPose::Fist, 2.0f), FingerPose::Fist);
    EXPECT_EQ(FingerPose::Lerp(FingerPose::Open, FingerPose::Fist, -1.0f), FingerPose::Open);
    const FingerPose half = FingerPose::Lerp(FingerPose::Relaxed, FingerPose::Power, 0.5f);
    EXPECT_FLOAT_EQ(half.Weight, 0.75f);
    EXPECT_FLOAT_EQ(half.Thumb, 0.425f);
}

Node* IndexMiddle(Animator& figure) {
    return figure.Bone(HumanBone::RightIndexIntermediate);
}

TEST_F(FingerCurlsTest, ABarelyWeightedPoseLeavesTheAnimationAndAFullOneSetsTheGoal) {
    Animator& figure = SpawnCharacter();
    AvatarFingers fingers(figure);
    Node* bone = IndexMiddle(figure);
    // Turned 7 degrees away from its present rotation, so that a bone left alone can be told from
    // one reset by the pose.
    const Quaternion animated = Quaternion::Euler(0.0f, 0.0f, 7.0f) * bone->LocalRotation();
    bone->SetLocalRotation(animated);

    // A weight this close to zero must leave the bone exactly as it was, hence the comparison
    // without a tolerance.
    AvatarFingers::Pose(fingers.Of(false), FingerPose::Fist.WithWeight(0.0005f));
    EXPECT_EQ(bone->LocalRotation(), animated);

    // At full weight the goal is built from the bind rotation, so the 7 degrees of animation
    // vanish instead of adding to the curl.
    AvatarFingers::Pose(fingers.Of(false), FingerPose::Fist);
    const AvatarFingers::Finger& index = (*fingers.Of(false))[0];
    EXPECT_TRUE(Near(bone->LocalRotation(), index.Bind[1] * Quaternion::AngleAxis(95.0f, index.Axis[1]), 0.01f));
}

TEST_F(FingerCurlsTest, ACurlClosesEveryFingerTowardsThePalm) {
    Animator& figure = SpawnCharacter();
    AvatarFingers fingers(figure);
    Node* hand = figure.Bone(HumanBone::RightHand);
    Node* tip = figure.Bone(HumanBone::RightMiddleDistal);
    // Taken in the hand's own space, so the length is the joint's distance from the hand bone
    // wherever the hand stands.
    const Vector3 before = hand->InverseTransformPoint(tip->Position());
    AvatarFingers::Pose(fingers.Of(false), FingerPose::Fist);
    const Vector3 after = hand->InverseTransformPoint(tip->Position());
    // A closed finger comes back towards the wrist.
    EXPECT_LT(after.Length(), before.Length() * 0.8f);
}

TEST_F(FingerCurlsTest, SmoothsAFifthOfTheWayAFrameAndJumpsWithoutTime) {
    Animator& figure = SpawnCharacter();
    AvatarFingers fingers(figure);
    fingers.Apply(FingerPose::Fist, FingerPose::Fist, 1.0f / 60.0f);
    // The share depends on the time step: 1 - exp(-14/60) is about 0.208. The left index starts at
    // 0.18 and so reaches about 0.35, while the right weight starts at zero and equals the share
    // itself.
    const float share = 1.0f - std::exp(-14.0f / 60.0f);
    EXPECT_NEAR(share, 0.21f, 0.005f);
    EXPECT_NEAR(fingers.Current(true).Index, 0.18f + (1.0f - 0.18f) * share, 1e-5f);
    EXPECT_NEAR(fingers.Current(false).Weight, share, 1e-5f);
    // With a zero time step that formula would give a share of 0 and freeze the fingers; the goal
    // is taken at once instead.
    fingers.Apply(FingerPose::Open, FingerPose::Pinch, 0.0f);
    EXPECT_FLOAT_EQ(fingers.Current(true).Index, FingerPose::Open.Index);
    EXPECT_FLOAT_EQ(fingers.Current(false).Little, FingerPose::Pinch.Little);
}

TEST_F(FingerCurlsTest, AHandWithoutALittleFingerIsMeasuredAcrossTheRing) {
    Animator& figure = SpawnCharacter();
    Node* little = figure.Bone(HumanBone::LeftLittleProximal);
    ASSERT_TRUE(little);
    HumanBoneMap bones{};
    for (std::size_t i = 0; i < HumanBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        if (bone != HumanBone::LeftLittleProximal) bones[bone] = figure.Bone(bone);
    }
    // The second animator sits on its own node but refers to the first figure's bones, with only
    // the left little finger's first joint left out.
    Animator& partial = *Node::Create("Partial")->AddComponent<Animator>(bones);
    AvatarFingers fingers(partial);
    ASSERT_TRUE(fingers.Of(true));
    EXPECT_FALSE((*fingers.Of(true))[3].Present);
    EXPECT_TRUE((*fingers.Of(true))[2].Present);
}

TEST(AvatarFaceTest, TheSeedSetsTheFirstBlinkAndNamesMatchInAnyCase) {
    struct Case {
        int Seed;
        float First;
    };
    // The wait follows from the seed alone, and a negative seed still gives a positive one.
    for (const Case& c : {Case{74, 1.0f}, Case{36, 3.88f}, Case{-1, 0.92f}}) {
        EXPECT_NEAR(AvatarFace({}, c.Seed).NextBlink(), c.First, 1e-5f) << c.Seed;
    }
    EXPECT_TRUE(AvatarFace::IsBlinkShape("Eye_Blink_L"));
    EXPECT_TRUE(AvatarFace::IsBlinkShape("EYES_CLOSED"));
    EXPECT_FALSE(AvatarFace::IsBlinkShape("MouthOpen"));
}

TEST(AvatarFaceTest, ABlinkClosesHoldsAndOpensInATenthOfASecondEach) {
    // One sample from each stage: half shut while closing, fully shut, half shut again while
    // opening, and open once the blink is over.
    EXPECT_FLOAT_EQ(AvatarFace::Closedness(0.03f), 0.5f);
    EXPECT_FLOAT_EQ(AvatarFace::Closedness(0.08f), 1.0f);
    EXPECT_NEAR(AvatarFace::Closedness(0.15f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(AvatarFace::Closedness(0.25f), 0.0f);
}

TEST_F(FingerCurlsTest, TheDeadKeepTheirEyesShutAndTheLivingBlinkOnFromWhereTheyWere) {
    Animator& figure = SpawnCharacter();
    const std::vector<SkinnedMeshRenderer*> renderers =
        figure.GetNode()->GetComponentsInChildren<SkinnedMeshRenderer>();
    AvatarFace face(renderers, 74);
    ASSERT_TRUE(face.CanBlink());
    const auto shut = [&] {
        for (SkinnedMeshRenderer* renderer : renderers) {
            const auto& shapes = renderer->GetMesh()->Data().BlendShapes;
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                if (AvatarFace::IsBlinkShape(shapes[i].Name)) return renderer->BlendShapeWeight(static_cast<int>(i));
            }
        }
        // No blink shape found gives -1, which can't pass for open eyes at 0 or shut ones at 100.
        return -1.0f;
    };
    face.Update(0.5f, false);
    EXPECT_EQ(shut(), 0.0f);
    // Seed 74 blinks first after 1 s, and 0.5 s of that is used up by now. Time spent dead doesn't
    // count down, so 0.5 s must remain.
    face.Update(0.5f, true);
    EXPECT_EQ(shut(), 100.0f);
    EXPECT_FLOAT_EQ(face.NextBlink(), 0.5f);
    // Leaves 0.01 s of the wait, which the next step of 0.02 s oversteps to start the blink.
    face.Update(0.49f, false);
    EXPECT_FALSE(face.Blinking());
    face.Update(0.02f, false);
    EXPECT_TRUE(face.Blinking());
    face.Update(0.05f, false);
    EXPECT_EQ(shut(), 100.0f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
