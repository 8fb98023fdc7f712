// What is drawn, and in how many calls, as the counters tell it. No GPU.
#include <array>
#include <cmath>
#include <cstring>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/pipeline/ShadowCascades.h"
#include "platform/render/pipeline/View.h"
#include "platform/render/pipeline/VisibleSet.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using namespace Testing;

constexpr int CubeTriangles = 12;

class RenderCullingTest : public SceneTest {
protected:
    MeshRenderer* AddCube(Vector3 position, Node* parent = nullptr) {
        return Node::Create("Cube", parent, position)->AddComponent<MeshRenderer>(Primitives::Cube(), Plain);
    }
    static int CubesDrawn() { return static_cast<int>(StepFrame().Triangles / CubeTriangles); }

    Camera* Eye = AddCamera({}, Vector3::Forward);
    MaterialPtr Plain = Material::Create("OstrelLit");
};

TEST_F(RenderCullingTest, FollowsMovesSwitchesLayersAndMeshEdits) {
    Node* parent = Node::Create("Parent");
    MeshRenderer* cube = AddCube({0, 0, 100}, parent);
    EXPECT_EQ(CubesDrawn(), 1);
    EXPECT_TRUE(cube->IsVisible());

    parent->SetLocalPosition({0, 0, -200});
    EXPECT_EQ(CubesDrawn() + CubesDrawn(), 0);
    EXPECT_FALSE(cube->IsVisible());

    parent->SetActive(false);
    parent->SetLocalPosition({});
    EXPECT_EQ(CubesDrawn(), 0);
    parent->SetActive(true);
    EXPECT_EQ(CubesDrawn(), 1);

    Eye->LayerCullDistances[25] = 85.0f;
    cube->GetNode()->SetLayer(25);
    EXPECT_EQ(CubesDrawn(), 0);
    Eye->LayerCullDistances[25] = 150.0f;
    cube->SetMesh(Primitives::Cube()->Clone());
    EXPECT_EQ(CubesDrawn(), 1);

    for (Vector3& position : cube->GetMesh()->Edit().Positions) position.Y += 500.0f;
    EXPECT_EQ(CubesDrawn(), 0);
}

TEST_F(RenderCullingTest, EqualPairsAreInstancedAndASteadyFrameAllocatesNothing) {
    AddDaylight();
    for (int i = 0; i < 200; ++i) {
        MeshRenderer* cube = AddCube({i % 10 - 5.0f, 0, 20.0f + i});
        cube->Shadows = i < 10 ? ShadowMode::On : ShadowMode::Off;
        if (i % 2) cube->Properties.SetFloat("_Merged", 1.0f);
    }
    for (int i = 0; i < 3; ++i) StepFrame();
    const RenderStats shadowed = StepFrame();
    EXPECT_EQ(shadowed.ShadowCasters, 10);
    EXPECT_EQ(shadowed.AllocatedBytes, 0);

    QualitySettings::Current().ShadowDistance = 0.0f;
    EXPECT_EQ(StepFrame().DrawCalls, 2);
}

// Every slice has room for all that its renderers may draw, so a view that sees more than any before allocates nothing.
TEST_F(RenderCullingTest, AViewThatSeesMoreThanEverBeforeAllocatesNothing) {
    AddDaylight();
    for (int i = 0; i < 1500; ++i) {
        MeshRenderer* cube = AddCube({i % 30 - 15.0f, 0, 20.0f + i / 30});
        if (i % 3) cube->SetMaterials({Material::Create("OstrelLit")});
    }
    Eye->GetNode()->SetRotation(Quaternion::LookRotation(Vector3::Back));
    for (int i = 0; i < 3; ++i) StepFrame();
    Eye->GetNode()->SetRotation(Quaternion::LookRotation(Vector3::Forward));
    const RenderStats seen = StepFrame();
    EXPECT_GT(seen.DrawCalls, 900);
    EXPECT_EQ(seen.AllocatedBytes, 0);
}

// Submeshes that follow each other with one material are drawn together; a gap or another material starts a new call.
TEST_F(RenderCullingTest, ConsecutiveSubMeshesOfOneMaterialShareACall) {
    MeshData quarters = Primitives::Cube()->Data();
    const std::vector<int> all = quarters.Triangles();
    quarters.SubMeshes.assign(4, {});
    for (int i = 0; i < std::ssize(all); ++i) quarters.SubMeshes[i / 9].Indices.push_back(all[i]);
    MeshRenderer* cube = AddCube({0, 0, 10});
    cube->Shadows = ShadowMode::Off;
    cube->SetMesh(Mesh::Create("Quarters", std::move(quarters)));
    const MaterialPtr other = Material::Create("OstrelLit");

    const struct {
        std::vector<MaterialPtr> Materials;
        int Calls;
        int Triangles;
    } cases[] = {
        {{Plain, Plain, Plain, Plain}, 1, 12},
        {{Plain, Plain, nullptr, Plain}, 2, 9},
        {{Plain, other, Plain, Plain}, 3, 12},
        {{Plain, Plain, Plain, Plain, Plain}, 2, 15},  // The fifth draws the last submesh again.
    };
    for (const auto& [materials, calls, triangles] : cases) {
        cube->SetMaterials(materials);
        const RenderStats stats = StepFrame();
        EXPECT_EQ(stats.DrawCalls, calls);
        EXPECT_EQ(stats.Triangles, triangles);
    }
}

// The shadow of submeshes that follow each other with materials that cast alike takes one call in each cascade,
// whatever their colours; a cut-out casts its own.
TEST_F(RenderCullingTest, SubMeshesWhoseMaterialsCastAlikeShareAShadowCall) {
    AddDaylight();
    MeshData quarters = Primitives::Cube()->Data();
    const std::vector<int> all = quarters.Triangles();
    quarters.SubMeshes.assign(4, {});
    for (int i = 0; i < std::ssize(all); ++i) quarters.SubMeshes[i / 9].Indices.push_back(all[i]);
    MeshRenderer* cube = AddCube({0, 0, 10});
    cube->SetMesh(Mesh::Create("Quarters", std::move(quarters)));
    const MaterialPtr other = Material::Create("OstrelLit");
    const MaterialPtr cutOut = Material::Create("OstrelLit");
    cutOut->SetFloat("_AlphaClip", 1.0f);
    ASSERT_TRUE(Plain->CastsLike(*other));
    ASSERT_FALSE(Plain->CastsLike(*cutOut));

    cube->SetMaterials({Plain, Plain, Plain, Plain});
    const int cascades = StepFrame().DrawCalls - 1;
    ASSERT_GT(cascades, 0);
    const struct {
        std::vector<MaterialPtr> Materials;
        int ColourCalls;
        int ShadowCalls;  // In each cascade.
    } cases[] = {
        {{Plain, other, Plain, other}, 4, 1},
        {{Plain, other, cutOut, other}, 4, 3},
        {{Plain, nullptr, other, other}, 2, 2},
    };
    for (const auto& [materials, colourCalls, shadowCalls] : cases) {
        cube->SetMaterials(materials);
        EXPECT_EQ(StepFrame().DrawCalls, colourCalls + shadowCalls * cascades);
    }

    // A body's regions hidden by one material and not the other cast apart, unless the renderer hides them for both.
    const MaterialPtr skin = Material::Create("OstrelCharacter");
    const MaterialPtr cloth = Material::Create("OstrelCharacter");
    cloth->SetFloat("_HideMask", 4.0f);
    cube->SetMaterials({skin, cloth, skin, cloth});
    EXPECT_EQ(StepFrame().DrawCalls, 4 + 4 * cascades);
    cube->Properties.SetFloat("_HideMask", 2.0f);
    EXPECT_EQ(StepFrame().DrawCalls, 4 + cascades);
}

// Out of the view, a thing casts only where its shadow may fall into it: the sun shines along +x here.
TEST_F(RenderCullingTest, AThingOutOfViewCastsOnlyTowardsTheView) {
    AddDaylight({20.0f, 90.0f, 0.0f});
    QualitySettings::Current().ShadowDistance = 150.0f;
    const struct {
        Vector3 At;
        int Casters;
    } cases[] = {{{0, 0, 30}, 1}, {{-60, 0, 30}, 1}, {{60, 0, 30}, 0}, {{0, 0, -30}, 0}};
    for (const auto& [at, casters] : cases) {
        MeshRenderer* cube = AddCube(at);
        EXPECT_EQ(StepFrame().ShadowCasters, casters) << at.X << ", " << at.Z;
        cube->GetNode()->DestroyNow();
    }
}

TEST_F(RenderCullingTest, ClonedLodGroupChoosesByScreenHeightAndBias) {
    Node* original = Node::CreateTemplate("Rock");
    const std::vector<Handle<Renderer>> cubes = {AddCube({}, original), AddCube({}, original), AddCube({}, original)};
    original->AddComponent<LodGroup>(std::vector<LodLevel>{{0.1f, {cubes[0], cubes[1]}}, {0.01f, {cubes[2]}}});
    Node* rock = original->Clone();
    original->DestroyNow();

    // At 90 degrees a 1 m cube takes a tenth of the screen's height at 5 m.
    Eye->FieldOfView = 90.0f;
    const struct {
        float Distance, Bias;
        int Cubes;
    } cases[] = {{4.9f, 1, 2}, {5.1f, 1, 1}, {9, 2, 2}, {51, 1, 0}};
    for (const auto& [distance, bias, expected] : cases) {
        rock->SetPosition({0, 0, distance});
        QualitySettings::Current().LodBias = bias;
        EXPECT_EQ(CubesDrawn(), expected) << distance;
    }
    rock->GetComponent<LodGroup>()->SetEnabled(false);
    EXPECT_EQ(CubesDrawn(), 3);
}

// Culling keeps its own copy of what a group chooses by, so each of these edits must reach it.
TEST_F(RenderCullingTest, LevelChoiceFollowsEditsOfTheGroupAndMovesOfItsParents) {
    Eye->FieldOfView = 90.0f;
    QualitySettings::Current().LodBias = 1.0f;
    Node* parent = Node::Create("Outcrop", nullptr, {0, 0, 5.1f});
    Node* rock = Node::Create("Rock", parent);
    const std::vector<Handle<Renderer>> cubes = {AddCube({}, rock), AddCube({}, rock), AddCube({}, rock)};
    auto* group =
        rock->AddComponent<LodGroup>(std::vector<LodLevel>{{0.1f, {cubes[0], cubes[1]}}, {0.01f, {cubes[2]}}});
    EXPECT_EQ(CubesDrawn(), 1);

    rock->SetLocalScale(Vector3::Uniform(1.1f));
    EXPECT_EQ(CubesDrawn(), 2);
    rock->SetLocalScale(Vector3::One);
    parent->SetLocalPosition({0, 0, 4.9f});
    EXPECT_EQ(CubesDrawn(), 2);
    parent->SetLocalPosition({0, 0, 5.1f});
    EXPECT_EQ(CubesDrawn(), 1);

    group->SetScreenHeight(0, 0.05f);
    EXPECT_EQ(CubesDrawn(), 2);
    // Renderers that the group lets go of are drawn whatever it chooses.
    group->SetLevels({{0.1f, {cubes[2]}}});
    EXPECT_EQ(CubesDrawn(), 2);
    group->DestroyNow();
    EXPECT_EQ(CubesDrawn(), 3);
}

// The renderers are culled in slices on the worker pool and joined again: whatever the slices, a view's calls, their
// order and their rows are those of one slice. Groups span slices, skins, which are gathered at the join, stand
// between plain renderers, and boxes broad enough that the ground's test of each weighs a slice of its own stand among
// small ones.
TEST_F(RenderCullingTest, SlicesJoinIntoTheCallsOfOneSlice) {
    AddDaylight();
    const MaterialPtr other = Material::Create("OstrelLit");
    MeshData skinData = Primitives::Cube()->Data();
    skinData.BoneWeights.assign(skinData.VertexCount(), {.Bones = {0}, .Weights = {1.0f}});
    skinData.BindPoses.resize(1);
    const MeshPtr skinMesh = Mesh::Create("skin", skinData);
    std::vector<LodGroup*> groups;
    for (int i = 0; i < 1200; ++i) {
        const int row = i / 30;
        const Vector3 place(i % 30 - 15.0f, 0, 4.0f + row * 2.0f);
        if (i % 97 == 5) {
            Node* bone = Node::Create("Bone", nullptr, place);
            bone->SetLocalScale(Vector3::Uniform(i % 2 ? 1.0f : -1.0f));
            Node::Create("Skin")->AddComponent<SkinnedMeshRenderer>(skinMesh, std::vector{Plain},
                                                                    std::vector<Handle<Node>>{bone});
            continue;
        }
        MeshRenderer* cube = AddCube(place);
        if (i % 3 == 0) cube->SetMaterial(other);
        if (i % 7 == 0) cube->Properties.SetFloat("_Merged", 1.0f);
        if (i % 11 == 0) cube->Shadows = ShadowMode::Off;
        if (i % 13 == 0) cube->GetNode()->SetLocalScale(Vector3::Uniform(i % 2 ? 30.0f : 90.0f));
        // Each group takes a near level now and a far one a few hundred slots later.
        if (i % 40 == 0) groups.push_back(cube->GetNode()->AddComponent<LodGroup>());
        if (i % 40 == 20 && !groups.empty()) {
            LodGroup& group = *groups[groups.size() - 1];
            group.SetLevels({{0.05f, {group.GetNode()->GetComponent<MeshRenderer>()}}, {0.0f, {cube}}});
        }
    }
    StepFrame();

    const View view(*Eye);
    VisibleSet whole(1 << 20);
    VisibleSet sliced(7);
    whole.Gather(view, 256);
    sliced.Gather(view, 256);
    const auto sameCalls = [](std::span<const DrawCall> a, std::span<const DrawCall> b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const DrawState& x = *a[i].State;
            const DrawState& y = *b[i].State;
            if (x.Geometry != y.Geometry || x.Surface != y.Surface || x.Overrides != y.Overrides ||
                x.SubMesh != y.SubMesh || x.Mirrored != y.Mirrored || x.Skinned != y.Skinned || x.Fading != y.Fading ||
                a[i].Window != b[i].Window || a[i].Instances != b[i].Instances) {
                return false;
            }
        }
        return true;
    };
    EXPECT_GT(whole.Lists.Main.OpaqueCalls().size(), 10u);
    EXPECT_TRUE(sameCalls(whole.Lists.Main.OpaqueCalls(), sliced.Lists.Main.OpaqueCalls()));
    EXPECT_TRUE(sameCalls(whole.Lists.Main.TransparentCalls(), sliced.Lists.Main.TransparentCalls()));
    for (int cascade = 0; cascade < ShadowCascades::MaxCount; ++cascade) {
        EXPECT_TRUE(sameCalls(whole.Lists.Shadows[cascade].OpaqueCalls(), sliced.Lists.Shadows[cascade].OpaqueCalls()))
            << cascade;
    }
    const std::span<const ObjectRows::Object> rows = whole.Rows.Objects();
    ASSERT_EQ(rows.size(), sliced.Rows.Objects().size());
    EXPECT_EQ(std::memcmp(rows.data(), sliced.Rows.Objects().data(), rows.size_bytes()), 0);
}

// A cascade serves only the part of the view beyond its slice's start; the shadows of casters beside that part are
// never read, and the texels that lookups read all lie within the part that is drawn.
TEST_F(RenderCullingTest, ShadowCascadesServeOnlyWhatTheViewCanRead) {
    QualitySettings::Current().ShadowDistance = 110.0f;
    QualitySettings::Current().ShadowCascades = 4;
    const auto volumeAt = [](Vector3 place) { return CullVolume::Of(Bounds(place, Vector3::One), 0); };
    struct Case {
        Vector3 Sun;
        Vector3 LookAt;
        bool BehindIsCut;  // Across the light, the view's shadow runs square to the cascades and leaves out what is
                           // behind.
    };
    for (const Case& setting : {Case{{90, 0, 0}, {0, 0, 1}, true}, Case{{35, 60, 0}, {1, -0.2f, 1}, false},
                                Case{{60, 200, 0}, {-1, 0.1f, 0.3f}, false}}) {
        Node* sun = AddDaylight(setting.Sun)->GetNode();
        Eye->GetNode()->SetRotation(Quaternion::LookRotation(setting.LookAt));
        const View view(*Eye);
        ShadowCascades cascades;
        cascades.Fit(view, sun->GetComponent<Light>());
        ASSERT_EQ(cascades.Count(), 4);
        EXPECT_NE(cascades.CascadesOf(view, volumeAt(view.Forward * 10.0f)), 0u);
        if (setting.BehindIsCut) {
            EXPECT_EQ(cascades.CascadesOf(view, volumeAt(view.Forward * -40.0f)), 0u);
        }

        long seenTexels = 0;
        for (int cascade = 0; cascade < 4; ++cascade) {
            const std::array<int, 4> seen = cascades.SeenTexels(cascade);
            seenTexels += static_cast<long>(seen[2]) * seen[3];
        }
        EXPECT_LT(seenTexels, 4L * cascades.TileTexels() * cascades.TileTexels());

        const Vector3 right = view.Eye.Rotation.Right();
        const Vector3 up = view.Eye.Rotation.Up();
        for (const float distance : {0.5f, 2.0f, 6.0f, 6.5f, 17.0f, 18.0f, 45.0f, 47.0f, 80.0f, 109.9f}) {
            const Vector2 half = Eye->HalfViewSize(distance);
            for (const float across : {-1.0f, -0.3f, 0.6f, 1.0f}) {
                for (const float upwards : {-1.0f, 0.2f, 1.0f}) {
                    const Vector3 point = view.Forward * distance + right * half.X * across + up * half.Y * upwards;
                    // As the shader does: the finest cascade whose square holds the point.
                    for (int cascade = 0; cascade < 4; ++cascade) {
                        const Vector4 clip = cascades.ViewProjection(cascade) * Vector4(point, 1.0f);
                        if (Max(std::abs(clip.X), std::abs(clip.Y)) >= 0.985f) continue;
                        const float tile = static_cast<float>(cascades.TileTexels());
                        const Vector2 texel = Vector2(clip.X + 1.0f, clip.Y + 1.0f) * (0.5f * tile);
                        const std::array<int, 4> seen = cascades.SeenTexels(cascade);
                        EXPECT_GE(texel.X - 2.0f, seen[0]) << distance << " " << cascade;
                        EXPECT_GE(texel.Y - 2.0f, seen[1]) << distance << " " << cascade;
                        EXPECT_LE(texel.X + 2.0f, seen[0] + seen[2]) << distance << " " << cascade;
                        EXPECT_LE(texel.Y + 2.0f, seen[1] + seen[3]) << distance << " " << cascade;
                        break;
                    }
                }
            }
        }
        sun->DestroyNow();
    }
}

TEST_F(RenderCullingTest, CamerasRunInDepthOrderAndHooksSeeEachBeforeItIsCulled) {
    MeshRenderer* cube = AddCube({0, 0, 5});
    Camera* first = AddCamera({}, Vector3::Forward);
    first->Depth = -50.0f;
    std::vector<Camera*> order;
    const Subscription hook = RenderPipeline::CameraBegins().Subscribe([&](Camera& camera) {
        order.push_back(&camera);
        cube->SetEnabled(&camera == first);
    });
    EXPECT_EQ(CubesDrawn(), 1);
    EXPECT_EQ(order, (std::vector{first, Eye}));
    EXPECT_EQ(Camera::Main(), Eye);
}

TEST_F(RenderCullingTest, ScreenPointsAndRaysAgree) {
    Eye->GetNode()->SetPose({3, 2, 1}, Quaternion::Euler(20, 70, 5));
    const Vector3 point = Eye->GetNode()->TransformPoint({1, 2, 10});
    const Vector3 screen = Eye->WorldToScreenPoint(point);
    EXPECT_GT(screen.X, Eye->PixelWidth() / 2);
    EXPECT_GT(screen.Y, Eye->PixelHeight() / 2);
    EXPECT_NEAR(screen.Z, 10.0f, 1e-4f);
    const Ray ray = Eye->ScreenPointToRay(screen.XY());
    EXPECT_LT(Vector3::Distance(ray.PointAt(Vector3::Distance(ray.Origin, point)), point), 1e-3f);
}

}  // namespace
}  // namespace OstrelKethra::Platform
