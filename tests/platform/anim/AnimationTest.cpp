/*
 * Checks how an Animator poses a humanoid rig through clips, fades, blends, layers, events and
 * culling, and how a ClipPlayer mixes clips. Sweep makes clips that turn evenly, MakeController
 * sorts them into states on three layers, and MakeRig puts that controller on a small skeleton, of
 * which the fixture hands each test a clone. A test picks a state, moves time on and reads
 * headings back from bone positions, so an expected angle mostly follows from the share of the
 * clip played and its range.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "support/MathChecks.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using Testing::AddCamera;
using Testing::Near;
using Testing::StepFrame;
using enum HumanBone;

// Layer indices, which must follow the order of the layers in MakeController.
constexpr int Base = 0;
constexpr int Upper = 1;
constexpr int Flinch = 2;
constexpr int Rate = AnimatorHash("Rate");
constexpr int Move = AnimatorHash("Move");

// Turns the bones about y at an even rate.
std::shared_ptr<AnimationClip> Sweep(std::initializer_list<const char*> bones, float from, float to,
                                     float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>(AnimationClip{.Name = "sweep", .Length = length});
    constexpr int Steps = 16;
    for (const char* bone : bones) {
        for (int step = 0; step <= Steps; ++step) {
            const float share = static_cast<float>(step) / Steps;
            // Both ends get a key. A sweep from 0 to 40 over 2 s stands at 20 after 1 s; equal
            // ends make a clip that holds one pose.
            clip->Track(bone).Rotation.Add(length * share, Quaternion::FromYaw(Lerp(from, to, share)));
        }
    }
    return clip;
}

AnimatorControllerPtr MakeController() {
    const auto reach = Sweep({"LeftUpperArm"}, 90, 90);
    // Meant for hips 1 m high, as HipsHeight says below. The rig's hips are at 0.5, so the shift
    // comes out halved, as (0.05, -0.125, 0).
    reach->Track("Hips").Position.Add(0.0f, {0.1f, -0.25f, 0.0f});
    const auto walk = Sweep({"Spine"}, 0, 40, 2.0f);
    walk->Loop = true;
    walk->Events = {{0.0f, "Footstep", 0}, {1.0f, "Footstep", 1}};
    const auto single = AnimatorMotion::Single;
    // Base starts in its first state, Idle. The trailing true of ReachRight mirrors the clip it
    // shares with Reach, and Walk takes its speed from the Rate parameter.
    return AnimatorController::Create({
        .Parameters = {{"Rate", 1.0f}, {"Move"}},
        .Layers = {{"Base",
                    {{"Idle", single(Sweep({"Spine"}, 0, 0))},
                     {"Twist", single(Sweep({"Spine"}, 40, 40))},
                     {"Nod", single(Sweep({"Chest"}, 25, 25))},
                     {"Reach", single(reach)},
                     {"ReachRight", single(reach), "", 1.0f, true},
                     {"Walk", single(walk), "Rate"},
                     {"Gait", AnimatorMotion::Blend1D("Move", {{walk, {0, 0}}, {Sweep({"Spine"}, 0, 40), {2, 0}}})}}},
                   {"Upper",
                    {{"Empty"}, {"Wave", single(Sweep({"Spine", "LeftUpperArm"}, 30, 30))}},
                    LayerBlend::Override,
                    BoneMask::Below(LeftShoulder)},
                   {"Flinch", {{"Empty"}, {"Hit", single(Sweep({"Spine"}, 50, 70))}}, LayerBlend::Additive}},
        .HipsHeight = 1.0f,
    });
}

// A half-size rig in centimetres, with bones that point any which way and with no chest or shoulders.
Node* MakeRig() {
    Node* root = Node::Create("Rig");
    // SetPose comes after parenting and takes world metres, so the armature's turn and its scale
    // of 0.01 do not show in the figures below.
    const auto add = [](const char* name, Node* parent, Vector3 position, Vector3 angles) {
        Node* bone = Node::Create(name, parent);
        bone->SetPose(position, Quaternion::Euler(angles));
        return bone;
    };
    Node* armature = Node::Create("Armature", root, {}, Quaternion::Euler(-90, 0, 0), Vector3::Uniform(0.01f));
    Node* spine = add("rig:Spine", add("rig:Hips", armature, {0, 0.5f, 0}, {10, 80, 0}), {0, 0.6f, 0}, {0, 0, 45});
    add("LeftForeArm", add("LeftArm", spine, {-0.1f, 0.8f, 0}, {70, 0, 20}), {-0.3f, 0.8f, 0}, {});
    add("RightLowerArm", add("RightUpperArm", spine, {0.1f, 0.8f, 0}, {0, 130, 0}), {0.3f, 0.8f, 0}, {});
    root->AddComponent<Animator>()->SetController(MakeController());
    return root;
}

class Animators : public Testing::SceneTest {
protected:
    // The heading of the left arm, which sticks straight out at rest, and that of the line between the shoulders.
    float ArmYaw() const { return YawBetween(LeftLowerArm, LeftUpperArm); }
    float TorsoYaw() const { return YawBetween(LeftUpperArm, RightUpperArm); }
    // At rest the line from left to right runs along +x, a yaw of 90, which gives 0. Only
    // positions are compared, so the bones' own axes play no part.
    float YawBetween(HumanBone left, HumanBone right) const {
        return DeltaAngle(90.0f, (Subject->Bone(right)->Position() - Subject->Bone(left)->Position()).Yaw());
    }

    Animator* Subject = MakeRig()->Clone()->GetComponent<Animator>();
};

TEST_F(Animators, ClipsFitAnyBoneAxesAndSizeAndCanBeMirrored) {
    Subject->Play(Base, AnimatorHash("Reach"));
    Subject->Evaluate(0.0f);
    // The halved shift takes the upper arm to (-0.05, 0.675, 0), and the 90 degrees swing the 0.2
    // m limb from -x to +z.
    EXPECT_TRUE(Near(Subject->Bone(LeftLowerArm)->Position(), {-0.05f, 0.675f, 0.2f}));

    Subject->Play(Base, AnimatorHash("ReachRight"));
    Subject->Evaluate(0.0f);
    EXPECT_TRUE(Near(Subject->Bone(RightLowerArm)->Position(), {0.05f, 0.675f, 0.2f}));
    EXPECT_NEAR(ArmYaw(), 0.0f, 0.01f);

    Subject->Play(Base, AnimatorHash("Nod"));
    Subject->Evaluate(0.0f);
    // The rig has no chest, yet the turn keyed for it must still reach the arm.
    EXPECT_EQ(Subject->Bone(Chest), nullptr);
    EXPECT_NEAR(ArmYaw(), 25.0f, 0.01f);
}

TEST_F(Animators, AnInterruptedFadeDoesNotJump) {
    Subject->CrossFade(Base, AnimatorHash("Twist"), 0.2f);
    Subject->Evaluate(0.1f);
    EXPECT_NEAR(TorsoYaw(), 20.0f, 0.01f);
    EXPECT_EQ(Subject->CurrentState(Base).Hash, AnimatorHash("Idle"));
    EXPECT_EQ(Subject->NextState(Base).Hash, AnimatorHash("Twist"));

    // Each new fade has to start from the pose on show, not from that of either state, or the
    // torso would jump to 0 or 40.
    for (int i = 0; i < 20; ++i) Subject->CrossFade(Base, AnimatorHash("Idle"), 0.4f);
    Subject->Evaluate(0.0f);
    EXPECT_NEAR(TorsoYaw(), 20.0f, 0.01f);
    Subject->Evaluate(0.4f);
    EXPECT_NEAR(TorsoYaw(), 0.0f, 0.01f);
    EXPECT_FALSE(Subject->IsInTransition(Base));
}

TEST_F(Animators, FadesEnterAtClipSecondsWhateverTheSpeed) {
    Subject->Play(Base, AnimatorHash("Walk"), 0.9f);
    Subject->SetFloat(Rate, 2.0f);
    // The offset of 0.5 counts clip seconds and is not scaled by the speed. At double speed 0.25 s
    // adds another 0.5 s, so the clip stands at 1 s of 2.
    Subject->CrossFade(Base, AnimatorHash("Walk"), 0.1f, 0.5f);
    Subject->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(Subject->CurrentState(Base).NormalizedTime, 0.5f);
    EXPECT_NEAR(TorsoYaw(), 20.0f, 0.01f);
}

TEST_F(Animators, BlendedClipsRunInStep) {
    Subject->SetFloat(Move, 1.0f);
    Subject->Play(Base, AnimatorHash("Gait"));
    Subject->Evaluate(0.75f);
    // Equal weights make a lap of (2 + 1) / 2 s. After half of it both clips stand at 20 degrees;
    // at their own speeds they would be at 15 and 30.
    EXPECT_FLOAT_EQ(Subject->CurrentState(Base).Length, 1.5f);
    EXPECT_NEAR(TorsoYaw(), 20.0f, 0.01f);
}

TEST_F(Animators, LayersOverrideThroughTheirMaskOrAdd) {
    Subject->Play(Base, AnimatorHash("Twist"));
    Subject->SetLayerWeight(Upper, 1.0f);
    Subject->SetLayerWeight(Flinch, 0.5f);
    Subject->Evaluate(0.0f);
    EXPECT_NEAR(ArmYaw(), 40.0f, 0.01f);

    Subject->CrossFade(Upper, AnimatorHash("Wave"), 2.0f);
    Subject->Play(Flinch, AnimatorHash("Hit"));
    Subject->Evaluate(1.0f);
    // Hit adds its change since its first frame, 70 - 50, at half weight: 40 + 10. Wave's spine
    // track is shut out by the mask of Upper.
    EXPECT_NEAR(TorsoYaw(), 50.0f, 0.01f);
    // The torso's 50 and half of Wave's 30, as its fade is halfway through.
    EXPECT_NEAR(ArmYaw(), 65.0f, 0.01f);
}

TEST_F(Animators, EventsFireOncePerLapWithoutAllocating) {
    std::string feet;
    const Subscription listening = Subject->Events.Subscribe([&](const AnimationEvent& event, float weight) {
        feet += event.IntParameter ? 'R' : 'L';
        EXPECT_EQ(weight, 1.0f);
    });
    Subject->Play(Base, AnimatorHash("Walk"));
    // Stays outside the count, so that a first evaluation may allocate. With the 17 below it makes
    // 4.5 s, which passes the events at 0, 1, 2, 3 and 4 s.
    Subject->Evaluate(0.25f);
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    for (int i = 0; i < 17; ++i) Subject->Evaluate(0.25f);
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread(), before);
    EXPECT_EQ(feet, "LRLRL");
}

TEST_F(Animators, OnlyAnEvaluationRewritesTheBones) {
    Subject->Play(Base, AnimatorHash("Walk"));
    Subject->Bone(LeftUpperArm)->Rotate(Quaternion::FromYaw(33));
    Subject->GetNode()->AddComponent<MeshRenderer>();  // No camera sees it.
    for (const AnimatorCulling culling : {AnimatorCulling::CullCompletely, AnimatorCulling::SkipBones}) {
        Subject->Culling = culling;
        Scene::Step(0.2f);
    }
    Subject->Culling = AnimatorCulling::AlwaysAnimate;
    Subject->SetEnabled(false);
    Scene::Step(0.2f);
    EXPECT_NEAR(ArmYaw(), 33.0f, 0.01f);

    Subject->Evaluate(0.0f);
    // Just the step under SkipBones moved the clip on, by 0.2 s of 2, which is 4 of 40 degrees.
    // The pose written now also wipes out the turn of 33 made by hand.
    EXPECT_NEAR(ArmYaw(), 4.0f, 0.01f);
}

// A renderer that was seen counts only while it is still under the model.
TEST_F(Animators, SkipTheBonesOnlyWhileNoRendererUnderTheModelIsSeen) {
    AddCamera({0, 0, -5}, {});
    Subject->Play(Base, AnimatorHash("Walk"));
    Subject->Culling = AnimatorCulling::SkipBones;
    Subject->GetNode()->AddComponent<MeshRenderer>();  // Never drawn.
    Node* seen = Node::Create("Seen", Subject->GetNode());
    seen->AddComponent<MeshRenderer>(Primitives::Cube(), Material::Create("OstrelLit"));
    // How far a frame moves the arm from where a turn of it left it: nothing when the bones are skipped.
    const auto rewrittenAfterATurn = [&] {
        const float turned = ArmYaw() + 33.0f;
        Subject->Bone(LeftUpperArm)->Rotate(Quaternion::FromYaw(33));
        StepFrame(0.2f);
        return std::abs(DeltaAngle(turned, ArmYaw()));
    };

    StepFrame(0.2f);
    EXPECT_GT(rewrittenAfterATurn(), 1.0f);
    seen->SetParent(nullptr);
    EXPECT_LT(rewrittenAfterATurn(), 0.01f);
}

TEST(DirectionalBlends, BlendSpeedAndHeadingApart) {
    const Vector2 points[] = {{0, 0}, {0, 2}, {0, 6}, {6, 0}, {0, -3}, {-6, 0}};
    const std::pair<Vector2, std::array<float, 6>> cases[] = {{{0, 0}, {1}},
                                                              {{0, 1}, {0.5f, 0.5f}},
                                                              {{0, 4}, {0, 0.5f, 0.5f}},
                                                              {{0, 9}, {0, 0, 1}},
                                                              {{0, -3}, {0, 0, 0, 0, 1}}};
    std::array<float, 6> weights{};
    for (const auto& [value, expected] : cases) {
        // The weights are not cleared between cases, so Weigh must write the zeros too. A speed of
        // 4 lies midway between the points at 2 and 6, and 9 stays with the last one.
        DirectionalBlend(points).Weigh(value, weights);
        for (std::size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(weights[i], expected[i], 0.1f) << value.Y << " clip " << i;
    }
    DirectionalBlend(points).Weigh(Vector2::FromAngle(45) * 6.0f, weights);
    EXPECT_NEAR(weights[2], 0.5f, 0.01f);
    EXPECT_NEAR(weights[3], 0.5f, 0.01f);
}

using ClipPlayers = Testing::SceneTest;

TEST_F(ClipPlayers, MixEnabledStatesByWeightWithTheirOwnWrap) {
    Node* model = Node::Create("Deer");
    Node::Create("Neck", model, Vector3::Up);
    auto* original = model->AddComponent<ClipPlayer>();
    original->AddClip(Sweep({"Neck", "Absent"}, 0, 40, 0.2f), "walk")->Wrap = ClipWrap::Loop;
    original->AddClip(Sweep({"Neck"}, 0, 60, 0.1f), "death");

    Node* copy = model->Clone();
    for (ClipState& state : copy->GetComponent<ClipPlayer>()->States()) {
        state.Enabled = true;
        state.Weight = 1.0f;
    }
    Scene::Step(0.3f);
    // Walk has wrapped round to 0.1 s and 20 degrees, death holds its end at 60, and equal weights
    // give 40. Position has no keys and stays as it was.
    EXPECT_TRUE(Near(copy->Find("Neck")->Rotation(), Quaternion::FromYaw(40)));
    EXPECT_TRUE(Near(copy->Find("Neck")->Position(), Vector3::Up));
    EXPECT_TRUE(Near(model->Find("Neck")->Rotation(), Quaternion::Identity));
}

}  // namespace
}  // namespace OstrelKethra::Platform
