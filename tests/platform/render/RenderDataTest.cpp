// Meshes, materials, shader files and probes, apart from any scene.
#include "platform/render/AmbientProbe.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Png.h"
#include "platform/render/Primitives.h"
#include "platform/render/ShaderSource.h"
#include "platform/resources/Image.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using RenderDataTest = Testing::SceneTest;

// Each shape is combined with its own mirror image. A face counts as winding outwards when the
// cross product of its edges points the same way as the normal stored at its first corner.
TEST_F(RenderDataTest, PrimitivesAndMirroredCombinationsWindOutwards) {
    for (const MeshPtr& shape : {Primitives::Cube(), Primitives::Plane(), Primitives::Quad(), Primitives::Sphere()}) {
        // A scale of -2 along x has a negative determinant, so it turns every triangle inside out
        // unless CombineMeshes also changes the order of the corners.
        const CombinePart parts[] = {{&shape->Data()}, {&shape->Data(), 0, Matrix4::Scale({-2, 1, 1})}};
        const MeshData both = CombineMeshes(parts);
        ASSERT_EQ(both.TriangleCount(), 2 * shape->TriangleCount());
        const std::vector<int> corners = both.Triangles();
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vector3 a = both.Positions[corners[i]];
            const Vector3 face = Vector3::Cross(both.Positions[corners[i + 1]] - a, both.Positions[corners[i + 2]] - a);
            // The bound sits just below zero so that rounding, or a triangle without area whose
            // cross product is zero, does not fail the test.
            ASSERT_GT(Vector3::Dot(face, both.Normals[corners[i]]), -1e-6f) << shape->Name;
        }
    }
}

TEST_F(RenderDataTest, CombinedVerticesAreTheirSourcesMovedIntoPlace) {
    MeshData sphere = Primitives::Sphere()->Data();
    sphere.RecalculateTangents();
    // The uneven scale matters: under it normals cannot simply be turned like positions, so a
    // shortcut in either path would show.
    const Matrix4 turned = Matrix4::TRS({1, 2, 3}, Quaternion::FromYaw(30.0f), {2, 0.5f, 1});
    const Matrix4 mirrored = Matrix4::Scale({-1, 1, 3});
    // The mirrored part stands between two unmirrored ones, so a flip carried over into the next
    // part would be caught as well.
    const CombinePart parts[] = {{&sphere, 0, turned}, {&sphere, 0, mirrored}, {&sphere, 0, turned}};
    const MeshData both = CombineMeshes(parts);
    ASSERT_EQ(both.VertexCount(), 3 * sphere.VertexCount());

    // A mirrored part has the last two corners of each triangle exchanged.
    const std::vector<int>& source = sphere.SubMeshes[0].Indices;
    const std::vector<int>& combined = both.SubMeshes[0].Indices;
    const int perPart = static_cast<int>(source.size());
    for (int part = 0; part < 3; ++part) {
        // Every part starts from a fresh copy of the sphere. TransformVertex moves the vertices
        // but leaves the indices alone, which is why the exchanged corners are looked up by hand
        // below.
        MeshData moved = sphere;
        const bool flipped = parts[part].Transform.Determinant3() < 0.0f;
        for (int vertex = 0; vertex < moved.VertexCount(); ++vertex)
            moved.TransformVertex(vertex, parts[part].Transform);
        for (int corner = 0; corner < perPart; ++corner) {
            // In a mirrored part corners 3, 4 and 5 are compared with source corners 3, 5 and 4;
            // the first corner of a triangle keeps its place.
            const int shift = !flipped ? 0 : corner % 3 == 1 ? 1 : corner % 3 == 2 ? -1 : 0;
            // The indices of the parts follow one another in one submesh, so a part begins at part
            // * perPart.
            const int from = source[corner + shift], copy = combined[part * perPart + corner];
            ASSERT_TRUE(Vector3::Approximately(both.Positions[copy], moved.Positions[from])) << copy;
            ASSERT_TRUE(Vector3::Approximately(both.Normals[copy], moved.Normals[from])) << copy;
            ASSERT_TRUE(Vector3::Approximately(both.Tangents[copy].XYZ(), moved.Tangents[from].XYZ())) << copy;
            ASSERT_EQ(both.Tangents[copy].W, moved.Tangents[from].W) << copy;
        }
    }
}

TEST_F(RenderDataTest, NormalsAndTangentsOfAMillimetreFaceFollowItsWindingAndUvs) {
    MeshData mesh = Primitives::Quad()->Data();
    // Shrinking the edges a thousandfold shrinks their cross product a millionfold, so a coarse
    // cutoff for faces without area would wrongly drop this one.
    for (Vector3& position : mesh.Positions) position *= 0.001f;
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    const Vector4 tangent = mesh.Tangents[0];
    EXPECT_TRUE(Vector3::Approximately(mesh.Normals[0], Vector3::Back));
    EXPECT_TRUE(Vector3::Approximately(tangent.XYZ(), Vector3::Right));
    // W carries the side on which the third axis lies. Back (0, 0, -1) crossed with Right (1, 0,
    // 0) gives (0, -1, 0), so W has to be -1 for the result to be Up.
    EXPECT_TRUE(Vector3::Approximately(Vector3::Cross(mesh.Normals[0], tangent.XYZ()) * tangent.W, Vector3::Up));
}

TEST_F(RenderDataTest, MaterialsKnowTheirShadersPropertiesAndCopiesStandAlone) {
    EXPECT_EQ(Shader::Find("OstrelKethra/Lit"), Shader::Find("OstrelLit"));
    EXPECT_FALSE(Shader::Find("Missing"));
    const MaterialPtr lit = Material::Create("OstrelLit");
    // Setting a value that the shader does not declare is allowed but does not make it a property:
    // HasProperty answers from the shader, so _Veins is there without having been set.
    lit->SetFloat("_Soft", 1.0f);
    EXPECT_TRUE(lit->HasProperty("_Veins"));
    EXPECT_FALSE(lit->HasProperty("_Soft"));

    lit->EnableKeyword("_WIND");
    // The clone takes over the keyword enabled before it was made; the colour set on it afterwards
    // must not reach the original.
    const MaterialPtr copy = lit->Clone();
    copy->SetColor("_BaseColor", Color::Red);
    copy->SetQueue(2990);
    EXPECT_TRUE(copy->IsKeywordEnabled("_WIND"));
    EXPECT_FALSE(copy->CastsShadows());
    EXPECT_EQ(lit->GetColor("_BaseColor"), Color::White);
}

TEST_F(RenderDataTest, TheShadowPassLeavesOutWhatOnlyColoursAPixel) {
    // The last word of a texture or float line is the keyword tied to it. BUMP only affects
    // shading, while BASE has to stay in the shadow pass when CLIP is on.
    const std::string_view text =
        "#pragma texture _BaseMap white BASE\n#pragma texture _BumpMap normal BUMP\n#pragma float _Clip 0 CLIP\n"
        "#pragma keywords WIND\n#pragma shadingonly BUMP\n#pragma shadingonly BASE unless CLIP\n";
    const ShaderSource source =
        ParseShader("A.glsl", [&](std::string_view) -> std::optional<std::string_view> { return text; });
    const auto set = [](std::initializer_list<const char*> names) {
        KeywordSet keywords = 0;
        for (const char* name : names) keywords |= Keyword(name).Bit();
        return keywords;
    };
    // The first set of each pair is the full variant, the second what is left of it for depth
    // alone. CLIP keeps BASE but not BUMP, and on its own it does not bring BASE in.
    const std::pair<KeywordSet, KeywordSet> cases[] = {
        {set({"BASE", "BUMP", "WIND"}), set({"WIND"})},
        {set({"BASE", "BUMP", "CLIP"}), set({"BASE", "CLIP"})},
        {set({"CLIP"}), set({"CLIP"})},
    };
    for (const auto& [variant, depthOnly] : cases) EXPECT_EQ(source.DepthOnly(variant), depthOnly);
}

TEST_F(RenderDataTest, MalformedShaderFilesAreNamedWithTheirLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\n#pragma color _Tint 1 1", "A.glsl:2: a value is missing or malformed"},
        {"#pragma cull Sideways", "A.glsl:1: unknown word Sideways"},
        {"#include \"B.glsl\"", "no shader file B.glsl"},
        {"#pragma shadingonly unless A", "A.glsl:1: shadingonly names no keyword"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseShader("A.glsl", [&, text = text](std::string_view name) {
                // Only A.glsl can be found, which makes the include of B.glsl fail.
                return name == "A.glsl" ? std::optional(text) : std::nullopt;
            });
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            // The expected message is a string_view, so this compares the characters and not the
            // pointers.
            EXPECT_EQ(error.what(), message);
        }
    }
}

// Smooth ramps, hard edges and noise make each row pick a different filter.
TEST_F(RenderDataTest, PngFilesGiveBackTheirPixelsBottomRowFirst) {
    // The sizes cover a single pixel, an odd width and a row longer than 256 pixels.
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{37, 23}, std::pair{300, 2}}) {
        std::vector<Color32> pixels;
        // A fixed seed gives the same noise on every run; the unsigned arithmetic wraps by
        // definition.
        std::uint32_t noise = 12345;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                noise = noise * 1664525u + 1013904223u;
                // The ramp wraps at 256: in the widest picture x = 37 in row 0 gives 259, which is
                // stored as 3.
                const auto ramp = static_cast<std::uint8_t>(x * 7 + y * 3);
                const auto hard = static_cast<std::uint8_t>(x % 8 < 4 ? 0 : 255);
                // The noise comes from the top byte because the low bits of such a generator
                // repeat quickly. Alpha holds the row number, so rows in the wrong order cannot
                // pass.
                pixels.emplace_back(ramp, hard, static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(y));
            }
        }
        const std::string file = EncodePng(pixels, width, height);
        const Image image = Image::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
        ASSERT_EQ(image.Width, width);
        ASSERT_EQ(image.Height, height);
        EXPECT_EQ(image.Pixels, pixels) << width << "x" << height;
    }
    EXPECT_THROW(EncodePng(std::vector<Color32>(3), 2, 2), std::invalid_argument);
    PngEncoder encoder(2, 1);
    // A refused row and an early Finish must leave the encoder as it was, since the right row is
    // still accepted afterwards.
    EXPECT_THROW(encoder.AddRow(std::vector<Color32>(3)), std::invalid_argument);
    EXPECT_THROW(encoder.Finish(), std::logic_error);
    encoder.AddRow(std::vector<Color32>(2));
    EXPECT_THROW(encoder.AddRow(std::vector<Color32>(2)), std::invalid_argument);
    // A PNG file starts with one byte that is not text, and the three letters follow it.
    EXPECT_EQ(encoder.Finish().substr(1, 3), "PNG");
    EXPECT_THROW(encoder.Finish(), std::logic_error);
}

TEST_F(RenderDataTest, ProbeGivesADirectionalTermInFullOnlyToWhatFacesIt) {
    // This vector has length 3, so the expected values hold only if its length does not scale the
    // light.
    const Vector3 direction(1, 2, -2);
    AmbientProbe probe;
    probe.AddAmbientLight(Color::Shade(0.25f));
    probe.AddDirectionalLight(direction, Color::White, 2.0f);
    // Facing the light gives the ambient 0.25 plus the full 2.0; the opposite side should be near
    // 0.25 alone, with up to 0.15 allowed either way.
    EXPECT_NEAR(probe.Evaluate(direction).R, 2.25f, 1e-4f);
    EXPECT_NEAR(probe.Evaluate(-direction).R, 0.25f, 0.15f);
}

}  // namespace
}  // namespace OstrelKethra::Platform
