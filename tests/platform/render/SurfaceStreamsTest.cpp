// A mesh whose colours, texture coordinates and tangents only the driver keeps, and the copies that share them.
#include <cmath>

#include "base/Math.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/SurfaceStreams.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using namespace Testing;

constexpr int Side = 96;

// A sphere bent by two bones, one for each side, with a shape that swells it, colours brighter than white in places,
// and texture coordinates and tangents that a checked picture and a bumpy normal map show.
MeshData PaintedSkin() {
    MeshData data = Primitives::Sphere()->Data();
    if (data.Tangents.empty()) data.RecalculateTangents();
    BlendShape swell{.Name = "swell"};
    for (int vertex = 0; vertex < data.VertexCount(); ++vertex) {
        const Vector3 at = data.Positions[vertex];
        data.Colors.push_back({0.5f + 1.5f * std::abs(at.X), 0.4f + at.Y, 0.6f - 0.5f * at.Z, 1.0f});
        data.BoneWeights.push_back({.Bones = {at.X < 0.0f ? BoneIndex{0} : BoneIndex{1}}, .Weights = {1.0f}});
        swell.PositionDeltas.push_back(data.Normals[vertex] * 0.3f);
    }
    data.BindPoses.resize(2);
    data.BlendShapes = {swell};
    return data;
}

MaterialPtr PaintedMaterial() {
    const std::vector<Color> checks = {Color::White, {0.3f, 0.3f, 0.3f, 1}, {0.6f, 0.9f, 0.6f, 1}, Color::White};
    const std::vector<Color32> bumps = {{204, 128, 230}, {128, 204, 230}, {60, 128, 230}, {128, 60, 230}};
    MaterialPtr material = Material::Create("OstrelLit");
    material->SetFloat("_VertexColor", 1.0f);
    material->SetTexture("_BaseMap",
                         Texture::Create({.Width = 2, .Height = 2, .Filter = TextureFilter::Point}, checks));
    material->SetTexture(
        "_BumpMap",
        Texture::Create({.Width = 2, .Height = 2, .Format = TextureFormat::Linear8, .Filter = TextureFilter::Point},
                        bumps));
    material->SetTextureScale("_BaseMap", {4, 4});
    material->SetTextureScale("_BumpMap", {6, 6});
    return material;
}

// Every weight moved onto the second bone, as a copy re-skinned for other bones changes them.
void OntoSecondBone(Mesh& mesh) {
    for (BoneWeight& weight : mesh.Edit().BoneWeights) weight = {.Bones = {1}, .Weights = {1.0f}};
}

int PixelsApart(const Picture& a, const Picture& b) {
    if (a.Pixels.size() != b.Pixels.size()) return static_cast<int>(Max(a.Pixels.size(), b.Pixels.size()));
    int apart = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) apart += a.Pixels[i] == b.Pixels[i] ? 0 : 1;
    return apart;
}

// The camera stands at z = -2.5 and looks at the body in the sun, over black.
class SurfaceStreamsTest : public RenderTest {
protected:
    SurfaceStreamsTest() {
        Eye->Background = Color::Black;
        Eye->PostProcessing = false;
        RenderSettings::Current().Ambient = {.Terms = {Vector3::Uniform(0.3f)}};
        Node::Create("Sun", nullptr, {}, Quaternion::Euler(30, 20, 0))->AddComponent<Light>(LightType::Directional);
        Node* body = Node::Create("Body");
        Moving = Node::Create("Moving", body);
        Skin = body->AddComponent<SkinnedMeshRenderer>(Mesh::Create("empty"), std::vector{PaintedMaterial()},
                                                       std::vector<Handle<Node>>{Node::Create("Still", body), Moving});
        Skin->LocalBounds = Bounds({}, Vector3::Uniform(10));
    }

    // The mesh as it stands, with its second bone moved aside, and swollen by its shape.
    std::vector<Picture> Views(const MeshPtr& mesh) {
        Skin->SetMesh(mesh);
        std::vector<Picture> views{CaptureScreen(Side, Side)};
        Moving->SetLocalPosition({0.3f, 0.1f, 0});
        views.push_back(CaptureScreen(Side, Side));
        Moving->SetLocalPosition({});
        Skin->SetBlendShapeWeight(0, 60.0f);
        views.push_back(CaptureScreen(Side, Side));
        Skin->SetBlendShapeWeight(0, 0.0f);
        return views;
    }

    Camera* Eye = AddCamera({0, 0, -2.5f}, {});
    Node* Moving;
    SkinnedMeshRenderer* Skin;
};

TEST_F(SurfaceStreamsTest, EachOfTheStreamsShowsInThePicture) {
    const Picture whole = Views(Mesh::Create("whole", PaintedSkin()))[0];
    for (const auto drop : {+[](MeshData& data) { data.Tangents.clear(); },
                            +[](MeshData& data) { data.Colors.clear(); }, +[](MeshData& data) { data.Uv0.clear(); }}) {
        MeshData data = PaintedSkin();
        drop(data);
        EXPECT_GT(PixelsApart(Views(Mesh::Create("without", data))[0], whole), Side);
    }
}

// The mesh, a copy made before it is first drawn and two made after, sharing its streams or whole, each re-skinned, and
// the copy that its shape swells, all draw pixel for pixel as the same meshes keeping every stream.
TEST_F(SurfaceStreamsTest, AMeshAndItsCopiesDrawAsTheyWouldKeepingTheirSurface) {
    const MeshPtr whole = Mesh::Create("whole", PaintedSkin());
    const MeshPtr wholeCopy = whole->Clone();
    OntoSecondBone(*wholeCopy);
    const std::vector<Picture> expected = Views(whole), expectedCopy = Views(wholeCopy);

    const MeshPtr onGpu = Mesh::Create("on the GPU", PaintedSkin());
    onGpu->KeepSurfaceOnlyOnGpu();
    // Gone with their room.
    const MeshData& kept = onGpu->Data();
    EXPECT_EQ(kept.Tangents.capacity() + kept.Colors.capacity() + kept.Uv0.capacity(), 0u);
    EXPECT_GT(onGpu->Surface()->BytesWaiting(), 0u);
    const MeshPtr before = onGpu->ShareStreams();
    OntoSecondBone(*before);
    EXPECT_FALSE(onGpu->Surface()->IsSent());
    const std::vector<Picture> seenBefore = Views(before);
    EXPECT_TRUE(onGpu->Surface()->IsSent());
    EXPECT_EQ(onGpu->Surface()->BytesWaiting(), 0u);
    const std::vector<Picture> seen = Views(onGpu);
    const MeshPtr after = onGpu->ShareStreams();
    OntoSecondBone(*after);
    const std::vector<Picture> seenAfter = Views(after);
    // As a guard's suit is a whole copy of a shell, pushed out.
    const MeshPtr cloned = onGpu->Clone();
    OntoSecondBone(*cloned);
    const std::vector<Picture> seenCloned = Views(cloned);

    for (std::size_t view = 0; view < expected.size(); ++view) {
        SCOPED_TRACE(view);
        EXPECT_EQ(PixelsApart(seen[view], expected[view]), 0);
        EXPECT_EQ(PixelsApart(seenBefore[view], expectedCopy[view]), 0);
        EXPECT_EQ(PixelsApart(seenAfter[view], expectedCopy[view]), 0);
        EXPECT_EQ(PixelsApart(seenCloned[view], expectedCopy[view]), 0);
    }
    EXPECT_GT(PixelsApart(expected[1], expectedCopy[1]), Side);
    EXPECT_GT(PixelsApart(expected[2], expected[0]), Side);
}

// A body built for an older look may be let go while copies of it still stand: what they share stays with the last.
TEST_F(SurfaceStreamsTest, ACopyDrawsOnOnceTheMeshItWasMadeFromIsGone) {
    const std::vector<Picture> expected = Views(Mesh::Create("whole", PaintedSkin()));
    MeshPtr onGpu = Mesh::Create("on the GPU", PaintedSkin());
    onGpu->KeepSurfaceOnlyOnGpu();
    Views(onGpu);
    const MeshPtr copy = onGpu->ShareStreams();
    Skin->SetMesh(copy);
    onGpu.reset();
    const std::vector<Picture> seen = Views(copy);

    for (std::size_t view = 0; view < expected.size(); ++view) {
        SCOPED_TRACE(view);
        EXPECT_EQ(PixelsApart(seen[view], expected[view]), 0);
    }
}

}  // namespace
}  // namespace OstrelKethra::Platform
