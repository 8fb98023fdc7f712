// What ends up in the pixels.
#include "base/Log.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/render/UploadsLater.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/ShaderProgram.h"
#include "platform/scene/Time.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using namespace Testing;

// Captures of this side are square and hold 96 * 96 = 9216 pixels, the number that the pixel
// counts further down are fractions of.
constexpr int Side = 96;

// A matte surface shows nothing of its own: what reaches the pixels depends on the ambient light
// and the lamps that a test sets up, and with neither it is black.
MaterialPtr Matte(Color color) {
    MaterialPtr material = Material::Create("OstrelLit");
    material->SetColor("_BaseColor", color);
    material->SetFloat("_Smoothness", 0.0f);
    return material;
}

// The alpha argument replaces the colour's own. The surface needs no lamp and shows its colour as
// given, so tests about something other than light can compare pixels with the plain colour.
MaterialPtr Glowing(Color color, float alpha = 1.0f) {
    MaterialPtr material = Material::Create("OstrelTransparent");
    material->SetColor("_Color", color.WithAlpha(alpha));
    material->SetFloat("_Emissive", 1.0f);
    return material;
}

// The node is a root, so position and scale are in world terms. The renderer is returned for tests
// that later move its node, swap its mesh or change its material.
MeshRenderer* Place(const MeshPtr& mesh, const MaterialPtr& material, Vector3 position, Vector3 scale = Vector3::One) {
    return Node::Create("Thing", nullptr, position, {}, scale)->AddComponent<MeshRenderer>(mesh, material);
}

// The worst of the three colour channels decides, and alpha is left out. The limit of 0.02 is
// about five steps of 255: 0.50 against 0.51 passes, 0.50 against 0.53 fails. As the result is an
// assertion's, it can also be expected to be false, where two pictures have to differ.
testing::AssertionResult Shows(Color seen, Color expected) {
    if ((seen - expected).Rgb().Abs().MaxComponent() < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << seen.ToHexRgb() << " instead of " << expected.ToHexRgb();
}

// The camera stands at z = -4 and looks at the origin, over black, without tone mapping.
class RenderPictureTest : public RenderTest {
protected:
    // Eye is declared at the end of the class, but its initialiser runs before this body, so the
    // camera exists by now.
    RenderPictureTest() {
        Eye->Background = Color::Black;
        Eye->PostProcessing = false;
    }

    // Each call draws a new picture, so two calls around a change see the state before and after
    // it, and some tests call this just to have something drawn. The point is projected to the
    // screen: the result is whatever is in front along that line of sight, not necessarily a
    // surface at the point.
    Color SeenAt(Vector3 world) {
        const Picture picture = CaptureScreen(Side, Side);
        const Vector3 viewport = Eye->WorldToViewportPoint(world);
        return picture.Sample(viewport.X, viewport.Y);
    }

    // The eye ends up sqrt(8 * 8 + 6 * 6) = 10 units from the origin, a distance that the fog test
    // counts on. Ambient light is cleared so that ground out of reach of sun and lamps is exactly
    // black. Tests that want ambient light set it after this call.
    void LookDownOnGround() {
        Eye->GetNode()->SetPosition({0, 8, -6});
        Eye->GetNode()->LookAt({});
        Place(Primitives::Plane(), Matte(Color::White), {}, Vector3::Uniform(100));
        RenderSettings::Current().Ambient = {};
    }

    Camera* Eye = AddCamera({0, 0, -4}, {});
};

// A texture that takes another's picture shows it wherever it is worn, from the next draw on, however large either is
// and whether or not it was drawn before; the other keeps the first picture until it goes, and the count of bytes with
// it.
TEST_F(RenderPictureTest, ATextureThatTakesAnothersPictureShowsItWhereItIsWorn) {
    // Even ambient light and no lamp, so the quad's pixels follow its texture alone.
    RenderSettings::Current().Ambient = {.Terms = {Vector3::One}};
    const MaterialPtr material = Matte(Color::White);
    Place(Primitives::Quad(), material, {}, Vector3::Uniform(4));
    const auto plain = [](Color colour, int side) {
        return Texture::CreateForDrawing(
            {.Width = side, .Height = side, .Mips = true, .Compression = TextureCompression::Opaque},
            std::vector<Color32>(static_cast<size_t>(side * side), Color32(colour)));
    };
    // Packed into blocks, a plain colour comes out a little off, but nearest to itself of the three.
    const auto nearest = [](Color seen) {
        const Color plains[] = {Color::Red, Color::Green, Color::Blue};
        return *std::ranges::min_element(plains, {}, [seen](Color plain) { return (seen - plain).Rgb().LengthSq(); });
    };
    SeenAt({});  // The pictures that any draw makes for itself, held for the program's life.
    // Taken after a first draw and before the test's own textures exist, so the last check can ask
    // for exactly this number again.
    const std::int64_t before = Texture::TotalBytes();
    TexturePtr worn = plain(Color::Red, 64);
    worn->Name = "worn";
    material->SetTexture("_BaseMap", worn);
    {
        const TexturePtr sharper = plain(Color::Blue, 256);
        const std::int64_t both = Texture::TotalBytes();
        // The two textures exchange pictures and keep their names: the 64-wide red one now belongs
        // to sharper and goes with it at the end of this block. Since nothing is copied or freed
        // here, the total of bytes does not move.
        worn->TakePictureOf(*sharper);
        EXPECT_EQ(worn->Width(), 256);
        EXPECT_EQ(worn->Name, "worn");
        EXPECT_EQ(sharper->Width(), 64);
        EXPECT_EQ(Texture::TotalBytes(), both);
        EXPECT_EQ(nearest(SeenAt({})), Color::Blue) << "taken before the first draw";
    }
    // The green texture is a temporary. It receives the blue picture in exchange and takes it
    // along when it dies at the end of this statement, so worn is left with the only picture of
    // the three.
    worn->TakePictureOf(*plain(Color::Green, 128));
    EXPECT_EQ(nearest(SeenAt({})), Color::Green) << "a picture sent to the driver before is replaced too";
    // The material holds the texture as well as this test does, so both have to let go before its
    // bytes can leave the count.
    material->SetTexture("_BaseMap", nullptr);
    worn.reset();
    EXPECT_EQ(Texture::TotalBytes(), before) << "each picture's bytes go with the texture that holds it last";
}

// Frames without a compile let the driver's compiler go, and the compiles after them make it ready again.
TEST_F(RenderPictureTest, EveryShaderCompilesWithAndWithoutItsKeywordsAfterTheCompilerIsLetGo) {
    Place(Primitives::Quad(), Glowing(Color::Red), {});
    // The bounds are inclusive, so this draws one frame more than the quiet ones needed: the first
    // may still compile programs for the quad, and the rest then compile nothing new.
    for (int frame = 0; frame <= Gl::QuietFramesBeforeRelease; ++frame) CaptureScreen(Side, Side);
    const KeywordSet shadowPass = PipelineKeywords::Get().ShadowPass.Bit();
    // Without this an empty list of shaders would let the loop below pass without compiling
    // anything.
    ASSERT_GE(Shader::All().size(), 2u);
    for (const ShaderPtr& shader : Shader::All()) {
        const KeywordSet all = shader->Source().Keywords | PipelineKeywords::All();
        // The three sets are no keyword, every keyword at once, and every keyword but the shadow
        // pass and OSTREL_LOW, so code that those two switch off gets compiled along with the
        // rest.
        for (const KeywordSet keywords : {KeywordSet{0}, all, all & ~shadowPass & ~Keyword("OSTREL_LOW").Bit()}) {
            EXPECT_TRUE(shader->Variant(keywords)) << shader->Name();
        }
    }
}

TEST_F(RenderPictureTest, ColoursReachTheScreenAsAuthoredAndBlendInLinearLight) {
    Eye->Background = {0.2f, 0.4f, 0.6f};
    Place(Primitives::Quad(), Glowing({0.8f, 0.5f, 0.1f}), {-1, 1, 0});
    EXPECT_TRUE(Shows(SeenAt({-1, 1, 0}), {0.8f, 0.5f, 0.1f}));
    EXPECT_TRUE(Shows(SeenAt({1, -1, 0}), Eye->Background));

    // Made near first, so only sorting puts it on top.
    Place(Primitives::Quad(), Glowing(Color::Red, 0.5f), {0, 0, -1});
    // Half of red over blue is (0.5, 0, 0.5) in linear light, which is about 0.735 in the screen's
    // encoding. Blending the encoded values would leave 0.5 on the screen and fail. Drawn in the
    // order of making, the opaque blue would cover the red altogether.
    Place(Primitives::Quad(), Glowing(Color::Blue), {0, 0, 1});
    QualitySettings::Current().RenderScale = 0.5f;
    EXPECT_TRUE(Shows(SeenAt({}), Color(0.5f, 0.0f, 0.5f).Gamma()));
}

// A new render scale makes a new picture of the screen: the old one is let go before the camera draws into the new,
// so that the two are never held at once.
TEST_F(RenderPictureTest, AChangeOfRenderScaleHoldsOnePictureOfTheScreenAtATime) {
    Place(Primitives::Quad(), Glowing(Color::Red), {});
    QualitySettings::Current().RenderScale = 1.0f;
    CaptureScreen(Side, Side);
    int livingWhileDrawing = 0;
    // The handler counts textures when the camera ends, while the pictures it drew into are still
    // held. The subscription is declared after the counter that it refers to, so it is destroyed
    // first.
    const Subscription watch =
        RenderPipeline::CameraEnded().Subscribe([&](Camera&) { livingWhileDrawing = Texture::Living(); });
    // The capture before this one has made whatever a first frame makes, so this count is that of
    // a settled frame with one picture of the screen.
    CaptureScreen(Side, Side);
    const int steady = livingWhileDrawing;

    QualitySettings::Current().RenderScale = 0.5f;
    CaptureScreen(Side, Side);
    // If the old picture were still held while the new one is drawn into, the count would be one
    // higher.
    EXPECT_EQ(livingWhileDrawing, steady);
}

// A particle finds the surface behind it in a copy of the depth, which is taken only for draws that read it: here after
// a translucent draw that does not.
TEST_F(RenderPictureTest, AParticleFadesNearTheSurfaceBehindIt) {
    // With neither ambient light nor a lamp the white wall comes out black, so any red at the
    // centre is the particle's own.
    RenderSettings::Current().Ambient = {};
    MeshRenderer* wall = Place(Primitives::Quad(), Matte(Color::White), {0, 0, 2}, Vector3::Uniform(10));
    // This quad spans 0.95 to 1.45 on both axes and the particle ends at 0.5, so the two do not
    // overlap on the screen and can be checked apart.
    Place(Primitives::Quad(), Glowing(Color::Blue), {1.2f, 1.2f, 0}, Vector3::Uniform(0.5f));
    Place(Primitives::Quad(), Material::Create("OstrelFx"), {});
    EXPECT_GT(SeenAt({}).R, 0.95f);
    EXPECT_TRUE(Shows(SeenAt({1.2f, 1.2f, 0}), Color::Blue));

    // The wall moves from 2 units behind the particle to 0.03. The particle has to lose more than
    // half of its strength, but the second bound makes sure that it is faded and not simply
    // hidden.
    wall->GetNode()->SetPosition({0, 0, 0.03f});
    EXPECT_LT(SeenAt({}).R, 0.5f);
    EXPECT_GT(SeenAt({}).R, 0.2f);
}

// The menu's camera: it draws nothing and clears to a colour over every camera before it, but not over one after it.
TEST_F(RenderPictureTest, ACameraThatOnlyClearsCoversTheCamerasBeforeIt) {
    Place(Primitives::Quad(), Glowing({0.8f, 0.5f, 0.1f}), {});
    Camera* cover = AddCamera({0, 0, -4}, {});
    cover->Depth = 1.0f;
    cover->Clear = CameraClear::SolidColor;
    cover->Background = {0.2f, 0.4f, 0.6f};
    // An empty mask leaves the camera no layer to draw, so what it adds is its clear colour.
    cover->CullingMask = 0;
    EXPECT_TRUE(Shows(SeenAt({}), cover->Background));

    Camera* over = AddCamera({0, 0, -4}, {});
    over->Depth = 2.0f;
    // Clearing depth alone keeps the cover's colour and lets this camera draw the quad on top of
    // it. Where the quad does not reach, at (1.5, 1.5), the cover still shows.
    over->Clear = CameraClear::DepthOnly;
    over->PostProcessing = false;
    EXPECT_TRUE(Shows(SeenAt({}), {0.8f, 0.5f, 0.1f}));
    EXPECT_TRUE(Shows(SeenAt({1.5f, 1.5f, 0}), cover->Background));

    // With both extra cameras off the first one's picture has to be back, which shows that they
    // covered it without changing it.
    over->SetEnabled(false);
    cover->SetEnabled(false);
    EXPECT_TRUE(Shows(SeenAt({}), {0.8f, 0.5f, 0.1f}));
}

// Widths that are no multiple of eight and odd heights come back unsheared and at full width, and so does the first
// size again.
TEST_F(RenderPictureTest, AResizedScreenKeepsItsPictureUpright) {
    Place(Primitives::Quad(), Glowing({0.8f, 0.5f, 0.1f}), {});
    // 900 and 901 are no multiples of eight, 563 and 507 are odd, and 1280 x 720 comes again at
    // the end, after smaller pictures.
    const struct { int Width, Height; } sizes[] = {{1280, 720}, {900, 500}, {1000, 563}, {901, 507}, {1280, 720}};
    for (const auto [width, height] : sizes) {
        const Picture picture = CaptureScreen(width, height);
        const auto seenAt = [&](float x, float y) {
            const Vector3 viewport = Eye->WorldToViewportPoint({x, y, 0});
            return picture.Sample(viewport.X, viewport.Y);
        };
        // The quad reaches 0.5 from its centre. The two signs of 0.4 give four points just inside
        // its corners, and 0.4 * 1.6 = 0.64 gives two points just outside on one diagonal. Rows of
        // a wrong length would slant the picture and move some of these points across the edge.
        for (const float corner : {-0.4f, 0.4f}) {
            EXPECT_TRUE(Shows(seenAt(corner, corner), {0.8f, 0.5f, 0.1f})) << width << "x" << height;
            EXPECT_TRUE(Shows(seenAt(-corner, corner), {0.8f, 0.5f, 0.1f})) << width << "x" << height;
            EXPECT_TRUE(Shows(seenAt(corner * 1.6f, -corner * 1.6f), Color::Black)) << width << "x" << height;
        }
    }
}

TEST_F(RenderPictureTest, SunLightsShadowsDarkenAndFogSwallows) {
    LookDownOnGround();
    auto* sun =
        Node::Create("Sun", nullptr, {}, Quaternion::Euler(45, 90, 0))->AddComponent<Light>(LightType::Directional);
    sun->Shadows = LightShadows::Soft;
    MeshRenderer* caster = Place(Primitives::Cube(), Matte(Color::Red), {-2, 2, 0}, Vector3::Uniform(1.5f));
    // Turned down by 45 degrees, the sun lights flat ground by the sine of 45. Times 0.98 that is
    // 0.693 in linear light, or about 0.85 on the screen.
    const Color sunlit = Color::Shade(SinDeg(45) * 0.98f).Gamma();
    EXPECT_TRUE(Shows(SeenAt({3, 0, 0}), sunlit));
    // The sunlight travels along (1, -1, 0), so the cube around (-2, 2, 0) throws its shadow
    // around the origin. With sides of 1.5 it darkens x from -1.5 to 1.5, which leaves the point
    // at x = 3 in the sun.
    EXPECT_TRUE(Shows(SeenAt({}), Color::Black));

    // The cube stays on the same line of sunlight, so its shadow still has to land on the origin.
    caster->GetNode()->SetPosition({-60, 60, 0});  // Far outside the view and the cascades' depth.
    EXPECT_TRUE(Shows(SeenAt({}), Color::Black));
    // Only the cube's shadow pass is turned off. The origin turns bright again, so the black seen
    // before was this cube's shadow and not missing light.
    caster->GetMaterial()->SetPassEnabled("ShadowCaster", false);
    EXPECT_TRUE(Shows(SeenAt({}), sunlit));

    RenderSettings& settings = RenderSettings::Current();
    settings.Fog = true;
    settings.FogColor = Color::Blue;
    settings.FogDensity = 0.1f;
    // The origin is 10 units from the eye, and 10 * 0.1 = 1, so exp(-1) = 0.37 of the ground's
    // light comes through and the other 0.63 is fog. The mix is made in linear light and encoded
    // for the screen afterwards.
    EXPECT_TRUE(Shows(SeenAt({}), Color::Lerp(Color::Blue, sunlit.Linear(), std::exp(-1.0f)).Gamma()));
}

// The world's first frame in a window is drawn so: lit all over, by the programs that read the shadows afterwards,
// whether a map of the cascades' size was made before or not.
TEST_F(RenderPictureTest, HeldScreenShadowsLeaveAllLitUntilLetGo) {
    LookDownOnGround();
    auto* sun =
        Node::Create("Sun", nullptr, {}, Quaternion::Euler(45, 90, 0))->AddComponent<Light>(LightType::Directional);
    sun->Shadows = LightShadows::Soft;
    Place(Primitives::Cube(), Matte(Color::Red), {-2, 2, 0}, Vector3::Uniform(1.5f));
    const Color sunlit = Color::Shade(SinDeg(45) * 0.98f).Gamma();
    RenderPipeline::HoldScreenShadows(true);
    EXPECT_TRUE(Shows(SeenAt({}), sunlit));
    RenderPipeline::HoldScreenShadows(false);
    EXPECT_TRUE(Shows(SeenAt({}), Color::Black));
    // The second hold follows a frame that did draw shadows, so nothing left in the map may darken
    // this one.
    RenderPipeline::HoldScreenShadows(true);
    EXPECT_TRUE(Shows(SeenAt({}), sunlit));
    // The hold is set on the pipeline and not on this test's camera or sun, so it must be let go
    // before the test ends.
    RenderPipeline::HoldScreenShadows(false);
    EXPECT_TRUE(Shows(SeenAt({}), Color::Black));
}

// Held, the screen's picture is drawn smaller than the settings ask and stretched over the screen, so that an edge
// comes out as a ramp of blended pixels; let go, at the settings' own scale, the edge is sharp again.
TEST_F(RenderPictureTest, AHeldScreenScaleDrawsSmallerUntilLetGo) {
    // The quad's right edge lies at -1.63 + 2 = 0.37 and its left one at -3.63, so the middle row
    // crosses a single edge inside the view.
    Place(Primitives::Quad(), Glowing(Color::Red), {-1.63f, 0, 0}, Vector3::Uniform(4));
    QualitySettings& quality = QualitySettings::Current();
    const int samplesBefore = quality.AntiAliasing;
    // Several samples to a pixel would blend the edge by themselves and hide the difference that
    // this test measures.
    quality.AntiAliasing = 1;
    quality.RenderScale = 1.0f;
    // Counts the pixels of the middle row that are neither clearly red nor clearly black. A sharp
    // edge gives at most one such pixel, a stretched picture gives several side by side.
    const auto blendedAcross = [] {
        const Picture picture = CaptureScreen(Side, Side);
        int blended = 0;
        for (int x = 0; x < picture.Width; ++x) {
            const float red = picture.At(x, picture.Height / 2).R;
            blended += red > 0.1f && red < 0.9f;
        }
        return blended;
    };
    EXPECT_LE(blendedAcross(), 1);
    // At a quarter of the scale 96 pixels are drawn as 24, so stretching spreads the step between
    // two of them over about four pixels of the screen.
    RenderPipeline::HoldScreenScale(0.25f);
    EXPECT_GE(blendedAcross(), 2);
    // The hold overrides the scale without writing to the settings, so letting go needs no value
    // to be put back.
    EXPECT_EQ(quality.RenderScale, 1.0f);
    RenderPipeline::HoldScreenScale(0.0f);
    EXPECT_LE(blendedAcross(), 1);
    // The settings are shared by the whole program, so the sample count is put back by hand.
    quality.AntiAliasing = samplesBefore;
}

// The map holds only the cascades in use: one (as an orthographic view has), two side by side, or four quarters.
TEST_F(RenderPictureTest, ShadowsFallWhereTheyShouldWithAnyNumberOfCascades) {
    LookDownOnGround();
    auto* sun =
        Node::Create("Sun", nullptr, {}, Quaternion::Euler(45, 90, 0))->AddComponent<Light>(LightType::Directional);
    sun->Shadows = LightShadows::Soft;
    Place(Primitives::Cube(), Matte(Color::Red), {-2, 2, 0}, Vector3::Uniform(1.5f));
    const Color sunlit = Color::Shade(SinDeg(45) * 0.98f).Gamma();
    const int cascadesBefore = QualitySettings::Current().ShadowCascades;
    // All eight pairs of projection and cascade count have to show the same two things: sun at x =
    // 3 and the cube's shadow at the origin. A map laid out wrongly for one count would move or
    // lose the shadow there.
    for (const bool orthographic : {false, true}) {
        for (const int cascades : {1, 2, 3, 4}) {
            QualitySettings::Current().ShadowCascades = cascades;
            Eye->Orthographic = orthographic;
            // The size matters to the orthographic rounds alone, and keeps both of the points
            // looked at inside the view.
            Eye->OrthographicSize = 6.0f;
            EXPECT_TRUE(Shows(SeenAt({3, 0, 0}), sunlit)) << cascades << " cascades, orthographic " << orthographic;
            EXPECT_TRUE(Shows(SeenAt({}), Color::Black)) << cascades << " cascades, orthographic " << orthographic;
        }
    }
    QualitySettings::Current().ShadowCascades = cascadesBefore;
}

TEST_F(RenderPictureTest, LampsKeepToTheirRangeConeAndLayers) {
    LookDownOnGround();
    auto* lamp = Node::Create("Lamp", nullptr, {0, 1, 0}, Quaternion::Euler(90, 0, 0))->AddComponent<Light>();
    lamp->Range = 4.0f;
    lamp->Intensity = 8.0f;
    // From the lamp at height 1 this point is sqrt(2 * 2 + 1) = 2.24 away, within the range of 4.
    // The next one, at x = 4.2, is 4.32 away and gets nothing at all.
    EXPECT_GT(SeenAt({2, 0, 0}).R, 0.2f);
    EXPECT_TRUE(Shows(SeenAt({4.2f, 0, 0}), Color::Black));

    lamp->Type = LightType::Spot;
    // 90 degrees is the full opening, 45 to each side, so at height 1 the cone lights a circle of
    // radius 1. The point at x = 2, lit a moment ago, is 63 degrees off the axis and turns dark.
    lamp->SpotAngle = 90.0f;
    EXPECT_GT(SeenAt({}).R, 0.8f);
    EXPECT_TRUE(Shows(SeenAt({2, 0, 0}), Color::Black));

    // The mask now names layer 5 alone, and the ground is not on it, so even the spot straight
    // under the lamp goes dark.
    lamp->CullingMask = 1u << 5;
    EXPECT_TRUE(Shows(SeenAt({}), Color::Black));
}

TEST_F(RenderPictureTest, OnlyFrontFacesShowAndNegativeScaleKeepsThemInFront) {
    RenderSettings::Current().Ambient = {};
    // An unturned light shines along +z, the way the camera looks, so the quad's front is lit head
    // on.
    Node::Create("Headlight")->AddComponent<Light>(LightType::Directional);
    MeshRenderer* quad = Place(Primitives::Quad(), Matte(Color::White), {});
    const Color front = SeenAt({});
    EXPECT_GT(front.R, 0.9f);

    // A mirrored scale reverses the order in which the corners run on the screen. Unless the
    // choice of the front face is reversed with it, the quad would vanish here.
    quad->GetNode()->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Shows(SeenAt({}), front));
    // Half a turn shows the quad's back, which is culled even though the scale is still mirrored.
    quad->GetNode()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(Shows(SeenAt({}), Color::Black));
    // With culling off the back is drawn, and it has to be as bright as the front, so its lighting
    // must use a normal that faces the viewer.
    quad->GetMaterial()->SetFloat("_Cull", 0.0f);
    EXPECT_TRUE(Shows(SeenAt({}), front));
}

TEST_F(RenderPictureTest, TexturesStandUprightTileCutOutAndFollowEdits) {
    RenderSettings::Current().Ambient = {.Terms = {Vector3::One}};
    // Rows run from the bottom up: red and green below, blue and the clear texel above. On a quad
    // 4 wide a texel covers 2 units, so (-1, 1) is blue, and (1, 1) is cut out and shows the black
    // behind.
    const std::vector<Color> texels = {Color::Red, Color::Green, Color::Blue, Color::Clear};
    const TexturePtr texture = Texture::Create({.Width = 2, .Height = 2, .Filter = TextureFilter::Point}, texels);
    const MaterialPtr material = Matte(Color::White);
    material->SetTexture("_BaseMap", texture);
    material->SetFloat("_AlphaClip", 1.0f);
    Place(Primitives::Quad(), material, {}, Vector3::Uniform(4));
    EXPECT_GT(SeenAt({-1, -1, 0}).R, 0.9f);
    EXPECT_GT(SeenAt({-1, 1, 0}).B, 0.9f);
    EXPECT_TRUE(Shows(SeenAt({1, 1, 0}), Color::Black));

    // At x = 0.5 the coordinate is (0.5 + 2) / 4 = 0.625, in the clear texel. Tiled twice it
    // becomes 1.25, which wraps to 0.25 and lands in the red one.
    material->SetTextureScale("_BaseMap", {2, 2});
    EXPECT_GT(SeenAt({0.5f, 0.5f, 0}).R, 0.9f);
    // The texture was drawn before this edit, so the change has to reach the driver by the next
    // draw.
    texture->SetPixel(0, 0, Color::Green);
    EXPECT_GT(SeenAt({0.5f, 0.5f, 0}).G, 0.9f);
}

TEST_F(RenderPictureTest, AFarTextureShowsItsMipsMeanInLinearLightAndTheirEdits) {
    RenderSettings::Current().Ambient = {.Terms = {Vector3::One}};
    const MaterialPtr material = Matte(Color::White);
    Place(Primitives::Quad(), material, {}, Vector3::Uniform(4));
    // Reference colours come from textures of a single texel under the same light, so the
    // comparison does not depend on how the shader weighs that light.
    const auto seenWith = [&](Color32 texel) {
        material->SetTexture("_BaseMap", Texture::Create({}, std::span<const Color32>(&texel, 1)));
        return SeenAt({});
    };
    const Color purple = seenWith({188, 0, 188, 255});  // Red and blue, half each in linear light.
    const Color green = seenWith(Color32(Color::Green));

    std::vector<Color32> stripes(8 * 8, Color32(Color::Red));
    // Odd texels are blue, which gives columns of red and blue in equal parts, whose mean in
    // linear light is the purple above.
    for (int i = 1; i < 64; i += 2) stripes[i] = Color32(Color::Blue);
    const TexturePtr texture =
        Texture::Create({.Width = 8, .Height = 8, .Mips = true, .Filter = TextureFilter::Trilinear}, stripes);
    material->SetTexture("_BaseMap", texture);
    material->SetTextureScale("_BaseMap", {64, 64});  // Many texels to a pixel: the smallest mip shows.
    EXPECT_TRUE(Shows(SeenAt({}), purple));

    // New pixels must remake the smaller levels too, or the far view would go on showing purple.
    texture->SetPixels(std::vector<Color32>(64, Color32(Color::Green)));
    EXPECT_TRUE(Shows(SeenAt({}), green));
}

// A tier that skips the largest level: a picture drawn in the scene takes a quarter of the memory and shows the same
// from afar, whether its pixels are bytes, blocks or floats; one too small to skip, or one already made at the side
// that the scene draws it at, keeps every level.
TEST_F(RenderPictureTest, ASceneTextureWithoutItsLargestLevelShowsTheSameFromAfar) {
    RenderSettings::Current().Ambient = {.Terms = {Vector3::One}};
    const MaterialPtr material = Matte(Color::White);
    Place(Primitives::Quad(), material, {}, Vector3::Uniform(4));
    material->SetTextureScale("_BaseMap", {64, 64});
    const auto stripes = [](int side) {
        std::vector<Color32> pixels(static_cast<size_t>(side * side), Color32(Color::Red));
        for (size_t i = 1; i < pixels.size(); i += 2) pixels[i] = Color32(Color::Blue);
        return pixels;
    };
    // Draws a striped texture of the given kind from afar, with so many levels skipped, and
    // returns the colour seen and the bytes that drawing took off the total. The setting goes back
    // to 0 after the draw, so one call does not affect the next.
    const auto seenFromAfar = [&](TextureDesc desc, int skipped) {
        QualitySettings::Current().SceneMipsSkipped = skipped;
        desc.Mips = true;
        desc.Filter = TextureFilter::Trilinear;
        const std::vector<Color32> pixels = stripes(desc.Width);
        // The float format is given colours made from the same stripes, so all kinds show one
        // picture.
        const TexturePtr texture = desc.Format == TextureFormat::RgbaFloat
                                       ? Texture::Create(desc, std::vector<Color>(pixels.begin(), pixels.end()))
                                       : Texture::Create(desc, pixels);
        material->SetTexture("_BaseMap", texture);
        const std::int64_t before = Texture::TotalBytes();
        const Color seen = SeenAt({});
        QualitySettings::Current().SceneMipsSkipped = 0;
        return std::pair{seen, before - Texture::TotalBytes()};  // What drawing it took off the count.
    };
    const TextureDesc kinds[] = {{.Width = 256, .Height = 256},
                                 {.Width = 256, .Height = 256, .Compression = TextureCompression::Opaque},
                                 {.Width = 256, .Height = 256, .Format = TextureFormat::RgbaFloat}};
    for (const TextureDesc& kind : kinds) {
        const auto [whole, wholeTaken] = seenFromAfar(kind, 0);
        const auto [skipped, skippedTaken] = seenFromAfar(kind, 1);
        EXPECT_TRUE(Shows(skipped, whole)) << static_cast<int>(kind.Compression) << static_cast<int>(kind.Format);
        // Drawing can change the count for other reasons, so the drop is measured against the same
        // texture with nothing skipped.
        EXPECT_GT(skippedTaken - wholeTaken, 0) << static_cast<int>(kind.Compression) << static_cast<int>(kind.Format);
    }
    const TextureDesc small{.Width = 128, .Height = 128};
    // An equal drop with and without skipping means that no level was left out, here because 128
    // is too small and below because the texture is marked as already at the scene's side.
    EXPECT_EQ(seenFromAfar(small, 1).second, seenFromAfar(small, 0).second);
    const TextureDesc atSceneSide{.Width = 256, .Height = 256, .SceneSized = true};
    EXPECT_EQ(seenFromAfar(atSceneSide, 1).second, seenFromAfar(atSceneSide, 0).second);
    QualitySettings::Current().SceneMipsSkipped = 1;
    // One skipped level halves the side, 512 to 256 and 256 to 128, but a side of 128 stays as it
    // is. With none skipped, 512 stays 512.
    EXPECT_EQ(Texture::SceneSide(512), 256);
    EXPECT_EQ(Texture::SceneSide(256), 128);
    EXPECT_EQ(Texture::SceneSide(128), 128);
    QualitySettings::Current().SceneMipsSkipped = 0;
    EXPECT_EQ(Texture::SceneSide(512), 512);
}

// A picture drawn only in the scene is packed without the levels that the tier leaves out, and the ground it covers,
// seen from near to far through every level, comes out the same to the byte as with every level packed.
TEST_F(RenderPictureTest, AScenePicturePackedWithoutTheLevelsItSkipsDrawsTheSame) {
    LookDownOnGround();
    RenderSettings::Current().Ambient = {.Terms = {Vector3::One}};
    const MaterialPtr material = Matte(Color::White);
    // Lifted by 0.01 so that this plane clearly lies above the one made by LookDownOnGround and
    // the two do not flicker through each other.
    Place(Primitives::Plane(), material, {0, 0.01f, 0}, Vector3::Uniform(100));
    material->SetTextureScale("_BaseMap", {40, 40});
    std::vector<Color32> noise(256 * 256);
    // The pixels look random but are the same in every run. For i = 1 the hash is 0x9E3779B1,
    // which gives (158, 55, 121) and an alpha of 128 + 49 = 177. Alpha stays within 128 to 255.
    for (size_t i = 0; i < noise.size(); ++i) {
        const auto hash = static_cast<std::uint32_t>(i * 2654435761u);
        noise[i] = {static_cast<std::uint8_t>(hash >> 24), static_cast<std::uint8_t>(hash >> 16),
                    static_cast<std::uint8_t>(hash >> 8), static_cast<std::uint8_t>(128 + (hash & 127))};
    }
    // Draws the same ground with a newly packed texture and returns all the pixels. Whether the
    // texture is for the scene alone is the one thing that differs between the two sides of the
    // first comparison, so they may be compared exactly.
    const auto drawn = [&](TextureCompression compression, bool sceneOnly, int skipped) {
        QualitySettings::Current().SceneMipsSkipped = skipped;
        material->SetTexture("_BaseMap", Texture::CreateForDrawing({.Width = 256,
                                                                    .Height = 256,
                                                                    .Mips = true,
                                                                    .Filter = TextureFilter::Trilinear,
                                                                    .Compression = compression,
                                                                    .SceneOnly = sceneOnly},
                                                                   std::vector<Color32>(noise)));
        const Picture picture = CaptureScreen(Side, Side);
        QualitySettings::Current().SceneMipsSkipped = 0;
        return picture.Pixels;
    };
    for (const TextureCompression compression :
         {TextureCompression::Opaque, TextureCompression::WithAlpha, TextureCompression::NormalMap}) {
        for (const int skipped : {0, 1}) {
            EXPECT_EQ(drawn(compression, true, skipped), drawn(compression, false, skipped))
                << static_cast<int>(compression) << " skipping " << skipped;
        }
    }
    // Shows that skipping a level changes this view at all. Otherwise the equalities above would
    // hold even if the setting were ignored.
    EXPECT_NE(drawn(TextureCompression::Opaque, true, 1), drawn(TextureCompression::Opaque, true, 0));
}

TEST_F(RenderPictureTest, ATextureWithoutItsCpuCopyStillTakesRectangles) {
    RenderSettings::Current().Ambient = {.Terms = {Vector3::One}};
    const TexturePtr texture = Texture::Create({.Width = 2, .Height = 2, .Filter = TextureFilter::Point},
                                               std::vector<Color32>(4, Color32(Color::Red)));
    texture->DropCpuCopy();
    const MaterialPtr material = Matte(Color::White);
    material->SetTexture("_BaseMap", texture);
    Place(Primitives::Quad(), material, {}, Vector3::Uniform(4));
    // The first draw sends the picture and frees the copy in memory, so the rectangle below has no
    // whole picture to be merged into.
    EXPECT_GT(SeenAt({-1, 1, 0}).R, 0.9f);
    EXPECT_TRUE(texture->Pixels32().empty());

    const std::vector<Color32> blue(2, Color32(Color::Blue));
    // The rectangle starts at column 0 of row 1 and is 2 wide and 1 high, the upper row. The lower
    // one has to stay red.
    texture->SetRegion(0, 1, 2, 1, blue);
    EXPECT_GT(SeenAt({-1, 1, 0}).B, 0.9f);
    EXPECT_GT(SeenAt({1, -1, 0}).R, 0.9f);
    EXPECT_TRUE(texture->Pixels32().empty());
}

// A page of icons takes a rectangle and its smaller levels for every icon: once sent, their room serves the next.
TEST_F(RenderPictureTest, RectanglesAfterTheFirstSentAllocateNothing) {
    constexpr int Texels = 16;
    const TexturePtr texture = Texture::Create({.Width = Texels, .Height = Texels, .Mips = true});
    texture->DropCpuCopy();
    texture->SendToGpu();  // Its whole picture goes, and with it the CPU's copy.
    const std::vector<Color32> largest(Texels * Texels, Color32(Color::Green)), smaller(8 * 8, Color32(Color::Blue));
    const auto sendBoth = [&] {
        texture->SetRegion(0, 0, Texels, Texels, largest);
        texture->SetLevelRegion(1, 0, 0, 8, 8, smaller);
        texture->SendToGpu();
    };
    // The first round may allocate the room that the rectangles wait in. The count starts after
    // it, and the source pixels are made beforehand too, so the second round is measured alone.
    sendBoth();
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    sendBoth();
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
}

// Painted colours are made linear for the shaders in room kept from one upload to the next, as the other streams are.
TEST_F(RenderPictureTest, AMeshOfPaintedColoursSentAgainAllocatesNothing) {
    // A clone, because the cube itself is shared by every user of Primitives and must not be
    // painted.
    const MeshPtr mesh = Primitives::Cube()->Clone();
    MeshData& data = mesh->Edit();
    data.Colors32 = std::vector<Color32>(data.Positions.size(), Color32(Color::Green));
    data.SrgbColors = true;
    mesh->SendToGpu();
    // The returned data is not used: asking to edit marks the mesh as changed, so the second send
    // has work to do. It is done before the count starts.
    mesh->Edit();
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    mesh->SendToGpu();
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
}

// Drawn from afar, a texture without its CPU copy that was given its smaller levels shows them as they were given: the
// driver makes none of its own over them from the largest.
TEST_F(RenderPictureTest, ATextureGivenItsSmallerLevelsIsDrawnFromThem) {
    RenderSettings::Current().Ambient = {.Terms = {Vector3::One}};
    constexpr int Texels = 16;
    const TexturePtr texture =
        Texture::Create({.Width = Texels, .Height = Texels, .Mips = true, .Filter = TextureFilter::Trilinear},
                        std::vector<Color32>(Texels * Texels, Color32(Color::Red)));
    texture->DropCpuCopy();
    const MaterialPtr material = Matte(Color::White);
    material->SetTexture("_BaseMap", texture);
    material->SetTextureScale("_BaseMap", {64, 64});
    Place(Primitives::Quad(), material, {}, Vector3::Uniform(4));
    EXPECT_GT(SeenAt({}).R, 0.9f);

    texture->SetRegion(0, 0, Texels, Texels, std::vector<Color32>(Texels * Texels, Color32(Color::Green)));
    // A side of 16 has five levels, 16, 8, 4, 2 and 1, and all but the largest are filled with
    // blue. Levels made by the driver from the largest would be green in the far view.
    for (int level = 1; level < texture->MipCount(); ++level) {
        const int side = Texels >> level;
        texture->SetLevelRegion(level, 0, 0, side, side, std::vector<Color32>(side * side, Color32(Color::Blue)));
    }
    const Color seen = SeenAt({});
    EXPECT_GT(seen.B, 0.9f) << seen.ToHexRgb();
    EXPECT_LT(seen.G, 0.3f) << seen.ToHexRgb();
    // Level 1 is 8 x 8, so a rectangle of 16 x 16 does not fit into it and is refused.
    EXPECT_THROW(texture->SetLevelRegion(1, 0, 0, Texels, Texels, std::vector<Color32>(Texels * Texels)),
                 std::invalid_argument);
}

TEST_F(RenderPictureTest, ACompressedTextureDrawsItsBlocksAndTakesOnlyWholePictures) {
    RenderSettings::Current().Ambient = {.Terms = {Vector3::One}};
    std::vector<Color32> halves(8 * 8, Color32(Color::Red));
    // The left four columns are opaque and the right four fully clear, so with the alpha clip the
    // point at x = -1 shows red and the one at x = 1 the background.
    for (int i = 0; i < 64; ++i) halves[i].A = i % 8 < 4 ? 255 : 0;
    const TextureDesc desc{.Width = 8, .Height = 8, .Filter = TextureFilter::Point};
    const MaterialPtr material = Matte(Color::White);
    material->SetTexture("_BaseMap", Texture::Create(desc, halves));
    material->SetFloat("_AlphaClip", 1.0f);
    Place(Primitives::Quad(), material, {}, Vector3::Uniform(4));
    const Color red = SeenAt({-1, 0, 0});
    // The blue to expect is the measured red with its channels swapped, so it carries the same
    // lighting without a second reference draw.
    const Color blue(red.B, red.G, red.R);
    EXPECT_GT(red.R, 0.9f);

    TextureDesc compressed = desc;
    compressed.Compression = TextureCompression::WithAlpha;
    const TexturePtr texture = Texture::Create(compressed, halves);
    material->SetTexture("_BaseMap", texture);
    EXPECT_TRUE(Shows(SeenAt({-1, 0, 0}), red));
    EXPECT_TRUE(Shows(SeenAt({1, 0, 0}), Color::Black));

    EXPECT_FALSE(texture->IsReadable());
    EXPECT_THROW(texture->GetPixel(0, 0), std::logic_error);
    // Even a rectangle of 4 x 4 at the corner is refused once the texture is compressed. Replacing
    // the whole picture still works, and the right half, clear until now, shows the new blue.
    EXPECT_THROW(texture->SetRegion(0, 0, 4, 4, std::vector<Color32>(16)), std::invalid_argument);
    texture->SetPixels(std::vector<Color32>(64, Color32(Color::Blue)));
    EXPECT_TRUE(Shows(SeenAt({1, 0, 0}), blue));

    // Three kinds cannot be compressed: a width of 6, which is no multiple of a block's 4 texels,
    // a cube, and a picture of floats.
    for (const TextureDesc& wrong : {TextureDesc{.Width = 6, .Height = 8}, TextureDesc{.Width = 8, .Cube = true},
                                     TextureDesc{.Width = 8, .Height = 8, .Format = TextureFormat::RgbaFloat}}) {
        TextureDesc refused = wrong;
        refused.Compression = TextureCompression::Opaque;
        EXPECT_THROW(Texture::Create(refused), std::invalid_argument) << wrong.Width;
    }
}

TEST_F(RenderPictureTest, ACompressedNormalMapLightsASurfaceAsTheFullOneDoes) {
    LookDownOnGround();
    Node::Create("Sun", nullptr, {}, Quaternion::Euler(45, 90, 0))->AddComponent<Light>(LightType::Directional);
    const MaterialPtr ground = Matte(Color::White);
    Place(Primitives::Plane(), ground, {0, 0.01f, 0}, Vector3::Uniform(100));
    const Color flat = SeenAt({});

    const std::vector<Color32> tilted(16 * 16, Color32(204, 128, 230));  // (0.6, 0, 0.8) in the tangent's space.
    const TextureDesc desc{.Width = 16, .Height = 16, .Format = TextureFormat::Linear8, .Mips = true};
    ground->SetTexture("_BumpMap", Texture::Create(desc, tilted));
    const Color full = SeenAt({});
    TextureDesc compressed = desc;
    compressed.Compression = TextureCompression::NormalMap;
    ground->SetTexture("_BumpMap", Texture::Create(compressed, tilted));
    // The tilted normals must change the light to begin with, or the comparison below would pass
    // without the map having any effect.
    EXPECT_FALSE(Shows(full, flat));
    EXPECT_TRUE(Shows(SeenAt({}), full));
}

TEST_F(RenderPictureTest, AMeshWithoutItsCpuCopyDrawsAsBeforeAndRefusesToBeRead) {
    const MeshPtr& kept = Primitives::Quad();
    // The primitive is shared, so a clone gives up its copy and the original stays readable, as
    // the last line checks.
    const MeshPtr dropped = kept->Clone();
    dropped->DropCpuCopy();
    MeshRenderer* shown = Place(kept, Glowing(Color::Green), {});
    const Color before = SeenAt({0.2f, 0.2f, 0});
    shown->SetMesh(dropped);
    EXPECT_TRUE(Shows(SeenAt({0.2f, 0.2f, 0}), before));
    // Looked at twice on purpose: the first draw sends the mesh and frees its copy, and the second
    // has to manage with what the driver holds.
    EXPECT_TRUE(Shows(SeenAt({0.2f, 0.2f, 0}), before));
    EXPECT_TRUE(Shows(before, Color::Green));

    EXPECT_FALSE(dropped->IsReadable());
    // Counts and bounds outlive the vertices and indices that they were taken from, while reading
    // or editing the data throws.
    EXPECT_EQ(dropped->VertexCount(), kept->VertexCount());
    EXPECT_EQ(dropped->TriangleCount(), kept->TriangleCount());
    EXPECT_EQ(dropped->IndexCount(0), kept->IndexCount(0));
    EXPECT_EQ(dropped->LocalBounds().Size(), kept->LocalBounds().Size());
    EXPECT_THROW(dropped->Data(), std::logic_error);
    EXPECT_THROW(dropped->Edit(), std::logic_error);
    EXPECT_TRUE(kept->IsReadable());
}

// Sent ahead of any draw, a mesh that drops its copy frees it at once and draws as before; one that keeps its copy
// stays readable.
TEST_F(RenderPictureTest, AMeshSentAheadFreesItsCopyAtOnceAndDrawsAsBefore) {
    const MeshPtr& kept = Primitives::Quad();
    MeshRenderer* shown = Place(kept, Glowing(Color::Green), {});
    const Color before = SeenAt({0.2f, 0.2f, 0});
    const MeshPtr sent = kept->Clone();
    sent->DropCpuCopy();
    sent->SendToGpu();
    // Checked before the mesh is worn by any renderer, so it is the sending and not a draw that
    // freed the copy.
    EXPECT_FALSE(sent->IsReadable());
    shown->SetMesh(sent);
    EXPECT_TRUE(Shows(SeenAt({0.2f, 0.2f, 0}), before));

    const MeshPtr readable = kept->Clone();
    readable->SendToGpu();
    EXPECT_TRUE(readable->IsReadable());
}

// Left for later, a mesh that drops its copy waits for a slice with time left; one drawn or gone by its turn is passed
// over, and the one sent draws as before.
TEST_F(RenderPictureTest, MeshesLeftForLaterAreSentInTimeLeftPassingOverThoseDrawnOrGone) {
    const MeshPtr& kept = Primitives::Quad();
    MeshRenderer* shown = Place(kept, Glowing(Color::Green), {});
    const Color before = SeenAt({0.2f, 0.2f, 0});
    std::array<MeshPtr, 3> later{kept->Clone(), kept->Clone(), kept->Clone()};
    UploadsLater& uploads = UploadsLater::Instance();
    // The queue is one for the whole program and may hold meshes from elsewhere, so the count is
    // compared with where it stood.
    const std::size_t waitingBefore = uploads.Waiting();
    for (const MeshPtr& mesh : later) {
        mesh->DropCpuCopy();
        uploads.Add(mesh);
    }
    shown->SetMesh(later[1]);
    // Called for the draw alone, which sends the second mesh ahead of its turn in the queue.
    SeenAt({0.2f, 0.2f, 0});
    EXPECT_FALSE(later[1]->IsReadable());
    // The queue must not keep the mesh alive: its entry stays, but there is nothing left to send.
    later[2].reset();

    // The deadline is a second in the past, so nothing is sent and false reports that work
    // remains. All three entries still count, the drawn and the gone one included, since they are
    // passed over only when their turn comes.
    EXPECT_FALSE(uploads.SendSome(Time::RealtimePrecise() - 1.0));
    EXPECT_EQ(uploads.Waiting(), waitingBefore + 3);
    EXPECT_TRUE(later[0]->IsReadable());

    EXPECT_TRUE(uploads.SendSome(Time::RealtimePrecise() + 60.0));
    // With a minute to spare the queue is worked off to the end, whatever was waiting before this
    // test included, hence 0 and not the earlier count.
    EXPECT_EQ(uploads.Waiting(), 0u);
    EXPECT_FALSE(later[0]->IsReadable());
    shown->SetMesh(later[0]);
    EXPECT_TRUE(Shows(SeenAt({0.2f, 0.2f, 0}), before));
}

TEST_F(RenderPictureTest, ClonedSkinFollowsItsOwnBonesAndBlendShapesAndBakesTheSame) {
    MeshData data = Primitives::Quad()->Data();
    // All four corners follow both bones by half, so moving one bone by 3 carries the quad by 1.5.
    data.BoneWeights.assign(4, {.Bones = {0, 1}, .Weights = {0.5f, 0.5f}});
    data.BindPoses.resize(2);
    data.BlendShapes = {{.Name = "rise", .PositionDeltas = std::vector(4, Vector3(0, 3, 0))}};
    Node* original = Node::CreateTemplate("Body");
    original->AddComponent<SkinnedMeshRenderer>(
        Mesh::Create("skin", data), std::vector{Glowing(Color::Green)},
        std::vector<Handle<Node>>{Node::Create("Still", original), Node::Create("Moving", original)});
    Node* body = original->Clone();
    // The template goes before anything is drawn, so the clone can only be bent by its own copies
    // of the two bones.
    original->DestroyNow();

    body->Find("Moving")->SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(Shows(SeenAt({1.5f, 0, 0}), Color::Green));
    EXPECT_TRUE(Shows(SeenAt({}), Color::Black));

    auto* skin = body->GetComponent<SkinnedMeshRenderer>();
    // Half the weight of a shape that lifts by 3 is 1.5, on top of the 1.5 sideways from the
    // bones. The baked mesh has to have its centre at the same place.
    skin->SetBlendShapeWeight(0, 50.0f);
    EXPECT_TRUE(Shows(SeenAt({1.5f, 1.5f, 0}), Color::Green));
    EXPECT_TRUE(Vector3::Approximately(skin->Bake().ComputeBounds().Center, {1.5f, 1.5f, 0}));
    // The shaped copy moves its own positions and reads the rest from the mesh.
    const MeshData& shaped = skin->ShapedMesh().Data();
    const MeshData& source = skin->GetMesh()->Data();
    EXPECT_EQ(shaped.Positions[0].Y, source.Positions[0].Y + 1.5f);
    // Equal addresses show that the streams which the shape does not touch are shared and not
    // copied.
    EXPECT_EQ(shaped.Uv0.data(), source.Uv0.data());
    EXPECT_EQ(shaped.SubMeshes[0].Indices.data(), source.SubMeshes[0].Indices.data());
}

// Off, the bones as the first render of a frame found them hold for that frame's later renders.
TEST_F(RenderPictureTest, SkinMatricesFollowTheBonesPerRenderOnlyWhenAsked) {
    MeshData data = Primitives::Quad()->Data();
    data.BoneWeights.assign(4, {.Bones = {0}, .Weights = {1.0f}});
    data.BindPoses.resize(1);
    Node* bone = Node::Create("Bone");
    auto* skin = Node::Create("Body")->AddComponent<SkinnedMeshRenderer>(
        Mesh::Create("skin", data), std::vector{Glowing(Color::Green)}, std::vector<Handle<Node>>{bone});
    // Bounds far larger than the quad keep it from being culled when the bone moves, so a black
    // pixel means that the skin is elsewhere.
    skin->LocalBounds = Bounds({}, Vector3::Uniform(20));

    // Starts a new frame, in which the first look fixes the bones. The bone's move after that
    // shows only once the next frame has begun.
    StepFrame();
    skin->RecalculatePerRender = false;
    EXPECT_TRUE(Shows(SeenAt({}), Color::Green));
    bone->SetPosition({1.5f, 0, 0});
    EXPECT_TRUE(Shows(SeenAt({}), Color::Green));
    StepFrame();
    EXPECT_TRUE(Shows(SeenAt({}), Color::Black));

    skin->RecalculatePerRender = true;
    bone->SetPosition({});
    // No frame has passed since the last look, and the skin is back at the origin all the same,
    // because it now reads its bones for every render.
    EXPECT_TRUE(Shows(SeenAt({}), Color::Green));
}

// Skins bent by the same bones share one set of bone rows, but only where their bind poses agree to the bit.
TEST_F(RenderPictureTest, SkinsOfOneSkeletonShareBoneRowsOnlyWithTheSameBindPoses) {
    Node* bone = Node::Create("Bone", nullptr, {-1.5f, 0, 0});
    const auto addSkin = [&](Color color, Vector3 bindShift) {
        MeshData data = Primitives::Quad()->Data();
        data.BoneWeights.assign(4, {.Bones = {0}, .Weights = {1.0f}});
        data.BindPoses = {Matrix4::Translate(bindShift)};
        auto* skin = Node::Create("Skin")->AddComponent<SkinnedMeshRenderer>(
            Mesh::Create("skin", data), std::vector{Glowing(color)}, std::vector<Handle<Node>>{bone});
        skin->LocalBounds = Bounds({}, Vector3::Uniform(20));
    };
    addSkin(Color::Green, {});
    addSkin(Color::Green, {});
    // The bind pose moves this skin by 3, so from the bone at -1.5 it lands at 1.5. Were it given
    // the rows of the green ones, it would be drawn at -1.5 with them.
    addSkin(Color::Red, {3, 0, 0});
    EXPECT_TRUE(Shows(SeenAt({-1.5f, 0, 0}), Color::Green));
    EXPECT_TRUE(Shows(SeenAt({1.5f, 0, 0}), Color::Red));

    bone->SetPosition({1.5f, 0, 0});
    // The bone has moved by 3 and carries the greens to 1.5 and the red one to 4.5, out of the way
    // of both points.
    EXPECT_TRUE(Shows(SeenAt({-1.5f, 0, 0}), Color::Black));
    EXPECT_TRUE(Shows(SeenAt({1.5f, 0, 0}), Color::Green));
}

TEST_F(RenderPictureTest, InstancesKeepTheirOwnPlacesAndOverrides) {
    const MaterialPtr shared = Glowing(Color::White);
    // The override belongs to this renderer, so the next quad, which wears the same material,
    // stays white.
    Place(Primitives::Quad(), shared, {-1.5f, 0, 0})->Properties.SetColor("_Color", Color::Red);
    Place(Primitives::Quad(), shared, {0, 0, 0});
    std::vector<Matrix4> copies(600, Matrix4::Translate({0, 1.5f, 0}));
    // Of the 600 copies the last one alone stands here, so finding it drawn shows that a long list
    // is not cut short.
    copies.back() = Matrix4::Translate({1.5f, -1.5f, 0});
    Graphics::DrawMeshInstanced(Primitives::Quad(), copies, shared);
    // Kept places are held by the draw, however soon their owner lets go of them.
    Graphics::DrawMeshInstanced(
        Primitives::Quad(), std::make_shared<std::vector<Matrix4>>(300, Matrix4::Translate({-1.5f, -1.5f, 0})), shared);
    EXPECT_TRUE(Shows(SeenAt({-1.5f, 0, 0}), Color::Red));
    EXPECT_TRUE(Shows(SeenAt({}), Color::White));
    EXPECT_TRUE(Shows(SeenAt({1.5f, -1.5f, 0}), Color::White));
    EXPECT_TRUE(Shows(SeenAt({-1.5f, -1.5f, 0}), Color::White));
    // Draws asked for through Graphics last one frame and have to be asked for again, unlike the
    // renderers placed in the scene.
    StepFrame();
    EXPECT_TRUE(Shows(SeenAt({1.5f, -1.5f, 0}), Color::Black));
    EXPECT_TRUE(Shows(SeenAt({-1.5f, -1.5f, 0}), Color::Black));
}

TEST_F(RenderPictureTest, CrossFadingLevelsCoverEveryPixelOnce) {
    Node* root = Node::Create("Root", nullptr, {}, {}, Vector3::Uniform(10));
    Renderer* fine = MeshRenderer::Create("Fine", root, Primitives::Quad(), Glowing(Color::Red));
    Renderer* coarse = MeshRenderer::Create("Coarse", root, Primitives::Quad(), Glowing(Color::Blue));
    auto* group = root->AddComponent<LodGroup>(std::vector<LodLevel>{{0.5f, {fine}}, {0.1f, {coarse}}});
    group->CrossFade = true;
    // A frame before the level is forced lets the group settle, so that there is a level to fade
    // from.
    StepFrame();
    group->ForceLevel(1);
    // The step stops in mid-fade, where each level should hold about half of the 9216 pixels:
    // 4608, give or take 460.
    StepFrame(0.2f);
    const Picture picture = CaptureScreen(Side, Side);
    const auto red = std::ranges::count(picture.Pixels, Color32(Color::Red));
    constexpr int Half = Side * Side / 2, Slack = Side * Side / 20;
    EXPECT_NEAR(red, Half, Slack);
    // The two counts must add up to all pixels exactly. A pixel left out by both levels or blended
    // from the two would be neither pure red nor pure blue.
    EXPECT_EQ(red + std::ranges::count(picture.Pixels, Color32(Color::Blue)), Side * Side);
}

TEST_F(RenderPictureTest, MeshWithABadIndexIsRefusedAndAHugeOneDrawn) {
    MeshData huge = Primitives::Quad()->Data();
    huge.Normals.clear();
    huge.Positions.insert(huge.Positions.begin(), 70000, Vector3::Zero);
    // 70000 unused vertices come first, so the quad's indices start at 70000, beyond the 65535
    // that 16 bits can hold. The normals were cleared because they no longer match the positions
    // in number.
    for (int& index : huge.SubMeshes[0].Indices) index += 70000;
    const MeshPtr mesh = Mesh::Create("huge", huge);
    Place(mesh, Glowing(Color::Green), {});
    EXPECT_TRUE(Shows(SeenAt({0.2f, 0.2f, 0}), Color::Green));

    int errors = 0;
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view) { ++errors; });
    // The mesh has 70004 vertices, so index 80000 points past the end. The mesh is then not drawn
    // at all, and one error is logged for it.
    mesh->Edit().SubMeshes[0].Indices[0] = 80000;
    EXPECT_TRUE(Shows(SeenAt({0.2f, 0.2f, 0}), Color::Black));
    // The sink refers to a local counter, so the former one is put back before that counter goes.
    Log::SetSink(previous);
    EXPECT_EQ(errors, 1);
}

TEST_F(RenderPictureTest, WorldTextStandsOnItsAnchor) {
    Node::Create("Sign")->AddComponent<TextMesh>(WorldText{.Text = "Склад", .EmHeight = 1.2f});
    const Picture picture = CaptureScreen(Side, Side);
    EXPECT_GT(picture.Coverage(), 0.02f);
    // The picture's first 4608 pixels are the rows on one side of the anchor. All of them must
    // equal the first pixel, so no glyph may cross the anchor's row.
    EXPECT_EQ(std::count(picture.Pixels.begin(), picture.Pixels.begin() + Side * Side / 2, picture.Pixels[0]),
              Side * Side / 2);
}

TEST_F(RenderPictureTest, AShadowedTextIsOneDrawWithItsShadowBehindIt) {
    // The shadow is shifted right, down and by 0.05 along z, which is away from the eye.
    const TextShadow shadow{{0.15f, -0.15f, 0.05f}, Color::Red};
    Node::Create("Sign")->AddComponent<TextMesh>(WorldText{.Text = "Склад", .EmHeight = 1.2f, .Shadow = shadow});
    EXPECT_EQ(StepFrame().DrawCalls, 1);
    const Picture picture = CaptureScreen(Side, Side);
    // Counts pixels whose three channel differences add up to less than 0.1, which leaves out most
    // of the smoothed edges. The limits below are 92 white and 46 red pixels.
    const auto near = [&](Color wanted) {
        return std::ranges::count_if(picture.Pixels, [&](Color32 pixel) {
            const Color seen(pixel);
            return std::abs(seen.R - wanted.R) + std::abs(seen.G - wanted.G) + std::abs(seen.B - wanted.B) < 0.1f;
        });
    };
    // The white glyphs cover the red ones where they overlap, and the red shows below and beside them.
    EXPECT_GT(near(Color::White), Side * Side / 100);
    EXPECT_GT(near(Color::Red), Side * Side / 200);
}

TEST_F(RenderPictureTest, SeveralTextsOfOneMeshAreOneDrawAndTheLaterCanBeLeftOut) {
    auto* texts = Node::Create("Sign")->AddComponent<TextMesh>(std::vector<WorldText>{
        {.Text = "7", .EmHeight = 0.8f, .Bold = true, .Offset = {0, 0.6f, 0}}, {.Text = "Склад", .EmHeight = 0.5f}});
    EXPECT_EQ(StepFrame().DrawCalls, 1);
    const float both = CaptureScreen(Side, Side).Coverage();
    // Leaves the first text in place and drops the second. The picture has to lose more than 0.005
    // of its coverage, about 46 pixels, and must not become empty.
    texts->ShowFirst(1);
    const float first = CaptureScreen(Side, Side).Coverage();
    EXPECT_GT(first, 0.005f);
    EXPECT_LT(first, both - 0.005f);
    texts->ShowFirst(0);
    EXPECT_EQ(CaptureScreen(Side, Side).Coverage(), 0.0f);
    // The texts were hidden and not thrown away, so asking for both brings back the same coverage
    // as at the start.
    texts->ShowFirst(2);
    EXPECT_FLOAT_EQ(CaptureScreen(Side, Side).Coverage(), both);
}

}  // namespace
}  // namespace OstrelKethra::Platform
