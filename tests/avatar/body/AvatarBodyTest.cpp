#include "avatar/body/AvatarBody.h"

#include "platform/render/Primitives.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using AvatarBodyTest = SceneTest;

TEST_F(AvatarBodyTest, MeasuresTheTrunkHeadLimbsAndSkinOfTheModel) {
    Animator& figure = SpawnCharacter();
    figure.Evaluate(0.0f);
    AvatarBody body(figure, nullptr, 0.11f);
    ASSERT_EQ(body.Caps.size(), 11u);  // Two pairs for the trunk, the head, thighs, shoulders and upper arms.
    EXPECT_EQ(std::count_if(body.Caps.begin(), body.Caps.end(), [](const auto& c) { return c.Trunk; }), 4);
    EXPECT_EQ(body.Caps[10].Part, 2);
    body.Refresh();

    // Inside the chest, the depth is at least what the trunk capsules give; well in front of it, nothing.
    const Vector3 chest = figure.Bone(HumanBone::Chest)->Position();
    Vector3 normal;
    EXPECT_GT(body.Depth(chest, 0, normal), 0.05f);
    EXPECT_NEAR(normal.Length(), 1.0f, 1e-3f);
    EXPECT_EQ(body.Depth(chest + Vector3::Forward * 0.6f, 0, normal), 0.0f);
    EXPECT_EQ(normal, Vector3{});
}

// A refresh after only an arm has moved places again just that arm's skin, and answers as a body placed all at once.
TEST_F(AvatarBodyTest, ARefreshAfterTheArmMovedAnswersAsABodyPlacedAllAtOnce) {
    Animator& figure = SpawnCharacter();
    figure.Evaluate(0.0f);
    AvatarBody body(figure, nullptr, 0.11f);
    AvatarBody fresh(figure, nullptr, 0.11f);
    body.Refresh();
    Node* shoulder = figure.Bone(HumanBone::RightUpperArm);
    shoulder->Rotate(Quaternion::AngleAxis(70.0f, Vector3::Forward));
    body.Refresh();
    fresh.Refresh();

    // Around the moved upper arm, where its skin now is.
    const Vector3 middle = (shoulder->Position() + figure.Bone(HumanBone::RightLowerArm)->Position()) * 0.5f;
    float skin = 0.0f;
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            const Vector3 p = middle + Vector3{0.02f * static_cast<float>(i), 0.02f * static_cast<float>(j), 0.0f};
            Vector3 normal, freshNormal;
            const float depth = body.SkinDepth(p, 0, normal);
            EXPECT_FLOAT_EQ(depth, fresh.SkinDepth(p, 0, freshNormal)) << i << " " << j;
            EXPECT_EQ(normal, freshNormal);
            skin += depth;
        }
    }
    EXPECT_GT(skin, 0.0f);
}

// The skin is placed patch by patch as queries come near it: a body asked here and there between moves answers
// everywhere as one whose every point was placed at once.
TEST_F(AvatarBodyTest, SkinPlacedAsQueriesComeNearAnswersAsSkinPlacedAllAtOnce) {
    Animator& figure = SpawnCharacter();
    figure.Evaluate(0.0f);
    AvatarBody body(figure, nullptr, 0.11f);
    AvatarBody everywhere(figure, nullptr, 0.11f);
    body.Refresh();
    const Vector3 chest = figure.Bone(HumanBone::Chest)->Position();
    Vector3 normal;
    body.Depth(chest + Vector3::Forward * 0.1f, 0, normal);  // Places the patches round the chest only.
    const Vector3 feet = figure.GetNode()->Position();
    figure.GetNode()->SetPosition(feet + Vector3::Right * 0.3f);
    figure.Bone(HumanBone::Spine)->Rotate(Quaternion::AngleAxis(25.0f, Vector3::Right));
    figure.Bone(HumanBone::LeftUpperLeg)->Rotate(Quaternion::AngleAxis(-40.0f, Vector3::Right));
    body.Refresh();
    everywhere.Refresh();
    everywhere.DebugNear(chest, 10.0f);  // Places every patch.

    // First where the chest was, where its points stand unplaced at their old places; then everywhere.
    int inSkin = 0;
    for (const float nearChest : {0.2f, 10.0f}) {
        for (float y = 0.0f; y <= 1.9f; y += 0.05f) {
            for (float x = -0.35f; x <= 0.65f; x += 0.05f) {
                for (float z = -0.25f; z <= 0.25f; z += 0.05f) {
                    const Vector3 p = feet + Vector3{x, y, z};
                    if (Vector3::Distance(p, chest) > nearChest) continue;
                    Vector3 skinNormal, allNormal;
                    const float skin = body.SkinDepth(p, 0, skinNormal);
                    ASSERT_EQ(skin, everywhere.SkinDepth(p, 0, allNormal)) << p.X << " " << p.Y << " " << p.Z;
                    ASSERT_EQ(skinNormal, allNormal);
                    inSkin += skin > 0.0f ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(inSkin, 100);
}

TEST_F(AvatarBodyTest, WithoutTheSkinAPointOnTheArmsAxisIsAsDeepAsItsRadiusUnlessTheArmIsSkipped) {
    Animator& figure = SpawnCharacter();
    figure.Evaluate(0.0f);
    AvatarBody body(figure, nullptr, 0.11f);
    body.Refresh();
    AvatarBody::UseSkin = false;
    const AvatarBody::Capsule& arm = body.Caps.back();
    const Vector3 onAxis = (body.EndA(body.Caps.size() - 1) + body.EndB(body.Caps.size() - 1)) * 0.5f;
    Vector3 normal;
    const float depth = body.Depth(onAxis, 0, normal);
    const float withoutRightArm = body.Depth(onAxis, 2, normal);
    const float withoutLeftArm = body.Depth(onAxis, 1, normal);
    AvatarBody::UseSkin = true;
    EXPECT_GE(depth, arm.Radius - 1e-5f);
    EXPECT_LT(withoutRightArm, depth);
    EXPECT_EQ(withoutLeftArm, depth);
}

TEST_F(AvatarBodyTest, AnEmptyModelGivesNoPointsAndPushesNothing) {
    Node* holder = Node::Create("Held");
    EXPECT_EQ(AvatarBody::HeldPointsOf(holder, 1), nullptr);
    Animator& figure = SpawnCharacter();
    AvatarBody body(figure, nullptr, 0.11f);
    EXPECT_EQ(body.PushOut({1.0f, 2.0f, 3.0f}, Quaternion::Identity, HeldPoints({}), 0, 0.02f, true),
              (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(AvatarBody::Hash(-1, 0, 0), static_cast<int>(static_cast<std::uint32_t>(-1117) & 4095u));
}

// The cache of held models' points empties itself once it grows past a few hundred. A crowd bringing more new models
// than that in one frame once freed the points that a body was still pushing its item out by.
TEST_F(AvatarBodyTest, HeldPointsHandedOutOutliveTheCacheForgettingThem) {
    const auto newModel = [] {
        Node* holder = Node::Create("Held");
        // A box 10 cm across.
        MeshRenderer::Create("Box", holder, Primitives::Cube(), std::vector<MaterialPtr>{})
            ->GetNode()
            ->SetLocalScale(0.1f);
        return holder;
    };
    Node* held = newModel();
    const auto points = AvatarBody::HeldPointsOf(held, static_cast<std::int64_t>(held->InstanceId()));
    ASSERT_NE(points, nullptr);
    const std::vector<Vector3> measured = points->Points;
    for (int crowd = 0; crowd < 1000; ++crowd) {
        Node* other = newModel();
        AvatarBody::HeldPointsOf(other, static_cast<std::int64_t>(other->InstanceId()));
        other->DestroyNow();
    }
    EXPECT_EQ(points->Points, measured);

    Animator& figure = SpawnCharacter();
    figure.Evaluate(0.0f);
    AvatarBody body(figure, nullptr, 0.11f);
    body.Refresh();
    const Vector3 chest = figure.Bone(HumanBone::Chest)->Position();
    EXPECT_GT(Vector3::Distance(body.PushOut(chest, Quaternion::Identity, *points, 0, 0.02f, true), chest), 0.05f);
}

// Every model of an item shares the points measured on the first one built, so they must not depend on where in the
// world that one was held. Measured through the world far from its origin, one walking in from 5.5 m away gave every
// later holder of the pickaxe other points than one built beside it, and so another pose.
TEST_F(AvatarBodyTest, AHeldModelsPointsAreTheSameWhereverItIsHeld) {
    const auto pointsHeldAt = [](Vector3 place, float yaw, std::int64_t key) {
        Node* hand = Node::Create("Hand", nullptr, place, Quaternion::FromYaw(yaw));
        Node* holder = Node::Create("Held", hand, {0.03f, -0.02f, 0.05f}, Quaternion::Euler(-70.0f, 15.0f, 8.0f));
        Node* head = Node::Create("Head", holder, {0.0f, 0.0f, 0.35f}, Quaternion::Euler(0.0f, 0.0f, 90.0f));
        MeshRenderer::Create("Haft", holder, Primitives::Cube(), std::vector<MaterialPtr>{})
            ->GetNode()
            ->SetLocalScale({0.03f, 0.03f, 0.7f});
        MeshRenderer::Create("Blade", head, Primitives::Sphere(), std::vector<MaterialPtr>{})
            ->GetNode()
            ->SetLocalScale({0.3f, 0.05f, 0.06f});
        const auto points = AvatarBody::HeldPointsOf(holder, key);
        hand->DestroyNow();
        return points ? points->Points : std::vector<Vector3>{};
    };
    const std::vector<Vector3> nearby = pointsHeldAt({}, 0.0f, 101);
    ASSERT_FALSE(nearby.empty());
    EXPECT_EQ(pointsHeldAt({-3.7f, 1.1f, -5.5f}, 37.0f, 102), nearby);
    EXPECT_EQ(pointsHeldAt({250.0f, 12.0f, 731.0f}, -123.0f, 103), nearby);
}

// A body that comes into sight, a guard's or another player's, asks its first question in the frame of a turn that is
// measured like any other.
TEST_F(AvatarBodyTest, ANewBodysFirstPushAllocatesNothing) {
    Node* held = Node::Create("Held");
    MeshRenderer::Create("Box", held, Primitives::Cube(), std::vector<MaterialPtr>{})->GetNode()->SetLocalScale(0.1f);
    const auto points = AvatarBody::HeldPointsOf(held, static_cast<std::int64_t>(held->InstanceId()));
    Animator& figure = SpawnCharacter();
    figure.Evaluate(0.0f);
    AvatarBody body(figure, nullptr, 0.11f);
    body.Refresh();
    const Vector3 chest = figure.Bone(HumanBone::Chest)->Position();

    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    body.PushOut(chest, Quaternion::Identity, *points, 0, 0.02f, false);
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
}

}  // namespace
}  // namespace OstrelKethra::Testing
