// The forearm twist made at run time: the roll measured at the hand, shared over the six segments, and the meshes
// re-weighted onto the segments by where each vertex lies along the forearm.
#include "avatar/body/ArmTwist.h"

#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Characters.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using ArmTwistTest = SceneTest;

// A skin over the left upper arm and forearm, its mesh space the world at rest: one vertex per fraction along the
// forearm, each weighted to the upper arm by `upper` and to the forearm by the rest.
SkinnedMeshRenderer& ForearmSkin(Animator& figure, std::span<const float> along, float upper) {
    Node* shoulder = figure.Bone(HumanBone::LeftUpperArm);
    Node* lower = figure.Bone(HumanBone::LeftLowerArm);
    const Vector3 wrist = figure.Bone(HumanBone::LeftHand)->Position();
    MeshData data;
    for (const float t : along) {
        data.Positions.push_back(Vector3::Lerp(lower->Position(), wrist, t));
        data.BoneWeights.push_back({{0, 1, 0, 0}, {upper, 1.0f - upper, 0.0f, 0.0f}});
    }
    Node* chest = figure.Bone(HumanBone::Chest);
    Node* spine = figure.Bone(HumanBone::Spine);
    data.BindPoses = {shoulder->WorldToLocal(), lower->WorldToLocal(), chest->WorldToLocal(), spine->WorldToLocal()};
    Node* node = Node::Create("Skin", figure.GetNode());
    return *node->AddComponent<SkinnedMeshRenderer>(Mesh::Create("Arm", std::move(data)), std::vector<MaterialPtr>{},
                                                    std::vector<Handle<Node>>{shoulder, lower, chest, spine});
}

// Heaviest first.
std::vector<std::pair<std::string, float>> WeightsOf(const SkinnedMeshRenderer& skin, int vertex) {
    std::vector<std::pair<std::string, float>> out;
    const BoneWeight& weight = skin.GetMesh()->Data().BoneWeights[static_cast<std::size_t>(vertex)];
    for (int i = 0; i < 4; ++i) {
        if (weight.Weights[i] > 0.0f)
            out.emplace_back(skin.Bones[static_cast<std::size_t>(weight.Bones[i])]->Name(), weight.Weights[i]);
    }
    return out;
}

TEST_F(ArmTwistTest, SharesTheHandsRollOverTheSegments) {
    Animator& figure = SpawnCharacter();
    ArmTwist twist(figure, {});
    ASSERT_TRUE(twist.Active());
    Node* hand = figure.Bone(HumanBone::LeftHand);
    Node* lower = hand->Parent();
    const Vector3 axis = hand->LocalPosition().Normalized();
    hand->SetLocalRotation(Quaternion::AngleAxis(200.0f, axis) * hand->LocalRotation());

    twist.Apply();
    EXPECT_NEAR(twist.Roll(true), -160.0f, 0.01f);
    EXPECT_NEAR(twist.Roll(false), 0.0f, 0.01f);
    EXPECT_NEAR(lower->Find("ForearmTwist3")->LocalRotation().TwistAngle(axis), -80.0f, 0.01f);
    EXPECT_NEAR(lower->Find("ForearmTwist6")->LocalRotation().TwistAngle(axis), -160.0f, 0.01f);
    EXPECT_TRUE(Near(lower->Find("ForearmTwist6")->Position(), hand->Position(), 1e-5f));

    ArmTwist::Enabled = false;
    twist.Apply();
    ArmTwist::Enabled = true;
    EXPECT_EQ(lower->Find("ForearmTwist6")->LocalRotation(), Quaternion::Identity);
}

TEST_F(ArmTwistTest, SplitsForearmWeightsBetweenTheSegmentsAroundEachVertex) {
    Animator& figure = SpawnCharacter();
    const float along[]{-0.2f, 0.5f, 0.55f, 1.3f};
    SkinnedMeshRenderer& skin = ForearmSkin(figure, along, 0.5f);
    const MeshPtr source = skin.GetMesh();
    const std::string arm = skin.Bones[1]->Name();
    std::vector<SkinnedMeshRenderer*> skins{&skin};
    ArmTwist twist(figure, skins);
    // The copy reads its source's positions, and the source keeps its own weights.
    EXPECT_EQ(skin.GetMesh()->Data().Positions.data(), source->Data().Positions.data());
    EXPECT_EQ(source->Data().BoneWeights[1].Weights[1], 0.5f);
    EXPECT_EQ(source->Data().BindPoses.size(), 4u);

    using W = std::vector<std::pair<std::string, float>>;
    const W expected[]{
        {{skin.Bones[0]->Name(), 0.5f}, {arm, 0.5f}},
        {{skin.Bones[0]->Name(), 0.5f}, {"ForearmTwist3", 0.5f}},
        {{skin.Bones[0]->Name(), 0.5f}, {"ForearmTwist3", 0.35f}, {"ForearmTwist4", 0.15f}},
        {{skin.Bones[0]->Name(), 0.5f}, {"ForearmTwist6", 0.5f}},
    };
    for (int v = 0; v < 4; ++v) {
        const W got = WeightsOf(skin, v);
        ASSERT_EQ(got.size(), expected[v].size()) << v;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, expected[v][i].first) << v;
            EXPECT_NEAR(got[i].second, expected[v][i].second, 1e-4f) << v;
        }
    }
    EXPECT_EQ(skin.Bones.size(), 4u + 12u);
    EXPECT_EQ(skin.GetMesh()->Data().BindPoses.size(), 4u + 12u);
    EXPECT_EQ(skin.GetMesh()->Name, "Arm twist");
    // Posed at rest, the segments hold each vertex where the forearm did.
    EXPECT_TRUE(Near(skin.SkinMatrix(4 + 2).MultiplyPoint(Vector3::Zero),
                     skin.SkinMatrix(1).MultiplyPoint(Vector3::Zero), 1e-4f));
}

TEST_F(ArmTwistTest, KeepsTheHeaviestFourWeightsAndSharesOneCopyPerMeshAndLayout) {
    Animator& figure = SpawnCharacter();
    const float along[]{0.55f};
    SkinnedMeshRenderer& first = ForearmSkin(figure, along, 0.0f);
    // Split in two, the forearm's weight makes five: the lightest goes and the rest are scaled back to one.
    first.GetMesh()->Edit().BoneWeights[0] = {{1, 0, 2, 3}, {0.4f, 0.3f, 0.2f, 0.1f}};
    Node* second = Node::Create("Second", figure.GetNode());
    auto& twin = *second->AddComponent<SkinnedMeshRenderer>(first.GetMesh(), std::vector<MaterialPtr>{}, first.Bones);
    std::vector<SkinnedMeshRenderer*> skins{&first, &twin};
    ArmTwist twist(figure, skins);

    EXPECT_EQ(first.GetMesh(), twin.GetMesh());
    const auto got = WeightsOf(first, 0);
    const std::pair<std::string, float> expected[]{{first.Bones[0]->Name(), 0.3f / 0.9f},
                                                   {"ForearmTwist3", 0.28f / 0.9f},
                                                   {first.Bones[2]->Name(), 0.2f / 0.9f},
                                                   {"ForearmTwist4", 0.12f / 0.9f}};
    ASSERT_EQ(got.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].first, expected[i].first) << i;
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-4f) << i;
    }
}

TEST_F(ArmTwistTest, AHandOffItsForearmLeavesTheMeshesAlone) {
    Animator& figure = SpawnCharacter();
    const float along[]{0.5f};
    SkinnedMeshRenderer& skin = ForearmSkin(figure, along, 0.0f);
    const MeshPtr mesh = skin.GetMesh();
    Node* hand = figure.Bone(HumanBone::RightHand);
    hand->SetParent(figure.Bone(HumanBone::RightUpperArm));
    std::vector<SkinnedMeshRenderer*> skins{&skin};
    ArmTwist twist(figure, skins);
    EXPECT_FALSE(twist.Active());
    EXPECT_EQ(skin.GetMesh(), mesh);
    EXPECT_EQ(skin.Bones.size(), 4u);
}

// A mesh that only the upper arm moves, its weights already heaviest first, has nothing to re-weight: no copy is made
// and no bone is added.
TEST_F(ArmTwistTest, AMeshWithoutForearmWeightsKeepsItsOwn) {
    Animator& figure = SpawnCharacter();
    const float along[]{0.5f};
    SkinnedMeshRenderer& skin = ForearmSkin(figure, along, 1.0f);
    const MeshPtr mesh = skin.GetMesh();
    std::vector<SkinnedMeshRenderer*> skins{&skin};
    ArmTwist twist(figure, skins);
    EXPECT_TRUE(twist.Active());
    EXPECT_EQ(skin.GetMesh(), mesh);
    EXPECT_EQ(skin.Bones.size(), 4u);
}

}  // namespace
}  // namespace OstrelKethra::Testing
