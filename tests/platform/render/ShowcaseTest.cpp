// Pictures for judging the look of the lighting by eye: run with OSTREL_PICTURES set to a folder.
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using namespace Testing;

// The sky shows the sharpest level of the reflection map, so what shiny things mirror can be
// compared with what stands behind them. Towards the horizon it fades into the fog: at a height of
// 0.1 smoothstep gives 0.5, an even mix, and at or below 0 only fog is left.
constexpr std::string_view MirrorSky = R"(
#include "Sky.glsl"
#ifdef FRAGMENT
uniform samplerCube _ReflectionMap;
void main() {
    vec3 sky = ToneMap(textureLod(_ReflectionMap, SkyDirection(), 0.0).rgb * ReflectionIntensity);
    WritePixel(vec4(mix(FogColor, sky, smoothstep(0.0, 0.2, SkyDirection().y)), 1.0));
}
#endif
)";

MaterialPtr Lit(Color color, float metallic, float smoothness) {
    MaterialPtr material = Material::Create("OstrelLit");
    material->SetColor("_BaseColor", color);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

void Place(const MeshPtr& mesh, const MaterialPtr& material, Vector3 position, Vector3 scale, float yaw = 0.0f) {
    Node::Create("Thing", nullptr, position, Quaternion::FromYaw(yaw), scale)
        ->AddComponent<MeshRenderer>(mesh, material);
}

// A normal map with one round stud per tile. Inside a radius of 0.7 the normal leans outwards with
// the distance from the middle, up to about 45 degrees at the rim; outside it points straight out.
TexturePtr Studs() {
    constexpr int Size = 64;
    std::vector<Color> texels;
    for (int i = 0; i < Size * Size; ++i) {
        const int column = i % Size, row = i / Size;
        // Texel centres are mapped to -1..1: column 0 gives 0.5 * 2 / 64 - 1, about -0.98.
        const Vector2 offset = Vector2(column + 0.5f, row + 0.5f) * (2.0f / Size) - Vector2::One;
        const Vector3 normal = Vector3(offset.Length() < 0.7f ? offset : Vector2::Zero, 0.7f).Normalized() * 0.5f;
        // Halving and adding 0.5 brings components from -1..1 into 0..1, so a flat texel is stored
        // as (0.5, 0.5, 1).
        texels.emplace_back(normal.X + 0.5f, normal.Y + 0.5f, normal.Z + 0.5f);
    }
    // The texels are directions and not colours, hence the linear format.
    return Texture::Create({.Width = Size, .Height = Size, .Format = TextureFormat::Linear8, .Mips = true}, texels);
}

// Heights of standing things are half their vertical scale, which puts their feet on the ground at
// y = 0.
void BuildYard() {
    Place(Primitives::Plane(), Lit({0.33f, 0.4f, 0.22f}, 0, 0.1f), {}, Vector3::Uniform(100));
    const MaterialPtr wood = Lit({0.5f, 0.36f, 0.22f}, 0, 0.2f);
    const MaterialPtr leaves = Lit({0.2f, 0.35f, 0.15f}, 0, 0.2f);
    for (int i = 0; i < 400; ++i) {
        // Turning by 137.5 degrees, close to the golden angle, spreads the trees without visible
        // rows, while the radius grows from 14 to 213.5 and leaves the middle free.
        const Vector3 foot = Vector3::FromYaw(i * 137.5f) * (14.0f + i * 0.5f);
        Place(Primitives::Cube(), wood, foot.WithY(2), {0.4f, 4, 0.4f}, i * 20.0f);
        Place(Primitives::Sphere(), leaves, foot.WithY(5.5f), Vector3::Uniform(4));
    }
    for (int i = 0; i < 12; ++i) Place(Primitives::Cube(), wood, {-3.5f, 0.6f, i * 0.5f - 1.0f}, {0.04f, 1.2f, 0.15f});
    for (int i = 0; i < 5; ++i) {
        // Smoothness runs from 0.15 to 0.95 from left to right, on metal behind and on a plain red
        // surface in front.
        Place(Primitives::Sphere(), Lit({0.95f, 0.75f, 0.4f}, 1, 0.2f * i + 0.15f), {i - 2.0f, 0.4f, 1.5f},
              Vector3::Uniform(0.8f));
        Place(Primitives::Sphere(), Lit({0.7f, 0.12f, 0.1f}, 0, 0.2f * i + 0.15f), {i - 2.0f, 0.3f, 0},
              Vector3::Uniform(0.6f));
    }
    const MaterialPtr studded = Lit({0.55f, 0.55f, 0.53f}, 0, 0.4f);
    studded->SetTexture("_BumpMap", Studs());
    studded->SetTextureScale("_BaseMap", {6, 6});
    Place(Primitives::Cube(), studded, {4.5f, 1.5f, 5}, Vector3::Uniform(3), -20.0f);
    // The text takes in Cyrillic letters, the numero sign and a line break.
    Node::Create("Sign", nullptr, {0, 2, 5})->AddComponent<TextMesh>(WorldText{.Text = "Склад\n№ 7", .EmHeight = 0.5f});
}

TEST_F(RenderTest, YardByDayAndNight) {
    // Nothing here is asserted, so without a folder for the pictures the work would be wasted.
    if (!PicturesWanted()) GTEST_SKIP();
    BuildYard();
    Light* sun = AddDaylight({38.0f, 60.0f, 0.0f});
    // The source must be registered before Material::Create asks for it, by the same name without
    // its ending.
    Shader::Register("MirrorSky.glsl", MirrorSky);
    RenderSettings& settings = RenderSettings::Current();
    settings.Skybox = Material::Create("MirrorSky");
    settings.Fog = true;
    settings.FogColor = {0.7f, 0.76f, 0.82f};
    // Density times distance reaches 1.85 at 300 units.
    settings.FogDensity = 1.85f / 300.0f;
    AddCamera({0, 1.6f, -3.5f}, {0, 1, 2})->FieldOfView = 68.0f;
    CaptureScreen().Save("yard-day");

    // The night reuses the yard, the camera and the sun, which now serves as a dim bluish light,
    // so these changes must come after the day's picture is taken.
    sun->Tint = {0.62f, 0.72f, 1.0f};
    sun->Intensity = 1.15f;
    sun->ShadowStrength = 0.6f;
    settings.Ambient = {.Terms = {Vector3(0.1f, 0.13f, 0.22f)}};
    // MirrorSky multiplies by the reflection intensity, so this darkens the sky along with the
    // reflections.
    settings.ReflectionIntensity = 0.075f;
    settings.FogColor = {0.03f, 0.04f, 0.06f};
    auto* fire = Node::Create("Fire", nullptr, {2.5f, 0.5f, 2.6f})->AddComponent<Light>();
    fire->Tint = {1.0f, 0.55f, 0.22f};
    fire->Range = 8.0f;
    fire->Intensity = 2.2f;
    CaptureScreen().Save("yard-night");
}

TEST_F(RenderTest, PhotographsFillAContactSheet) {
    const MaterialPtr ore = Lit({0.4f, 0.4f, 0.42f}, 0, 0.2f);
    ore->SetFloat("_Veins", 1.0f);
    // The veins are set up with both a value and a keyword.
    ore->EnableKeyword("_VEINS");
    const MaterialPtr puff = Material::Create("OstrelTransparent");
    puff->SetFloat("_Soft", 1.0f);
    // With a black base colour, what glows in the picture comes from the emission, whose red goes
    // above 1.
    const MaterialPtr lamp = Lit(Color::Black, 0, 0.5f);
    lamp->SetColor("_EmissionColor", {1.6f, 0.55f, 0.12f});

    ContactSheet sheet(4);
    for (const auto& [label, material] : {std::pair("ore", ore), {"puff", puff}, {"glow", lamp}}) {
        Picture picture = Photograph(Primitives::Sphere(), {material});
        // Coverage has to be read before the picture is moved into the sheet; it catches a
        // material that draws next to nothing.
        EXPECT_GT(picture.Coverage(), 0.1f) << label;
        sheet.Add(label, std::move(picture));
    }
    sheet.Add("cube", Photograph(Primitives::Cube(), {Lit({0.5f, 0.36f, 0.22f}, 0, 0.3f)}, {.Ground = true}));
    sheet.Save("materials");
}

}  // namespace
}  // namespace OstrelKethra::Platform
