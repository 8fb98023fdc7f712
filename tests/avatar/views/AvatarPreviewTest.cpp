/*
 * Shows a dressed body in the preview frame by frame, and checks its texture, body, layer and
 * lights through what the preview hands out. The fixture steps the scene after each Show, so
 * animation and held models move on as the frames pass. Drawing is a separate step that needs an
 * earlier Show, since a preview that shows nothing has no texture to read.
 */
#include "avatar/views/AvatarPreview.h"

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/driver/CharacterLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "shared/core/Inventory.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Frame = 1.0f / 60.0f;

class AvatarPreviewTest : public RenderTest {
protected:
    AvatarPreviewTest() {
        Characters();
        InstallHeldModels();
    }
    // The factory is static and outlives the fixture, so it is cleared lest a later test in the
    // same process finds it set.
    ~AvatarPreviewTest() override { AvatarEquipment::HeldFactory = nullptr; }

    // The preview is shown anew on each frame, with the same size and item, and the scene steps
    // after it. At 60 frames a second, 40 frames give an item change two thirds of a second.
    void Show(int frames, ItemId held = ItemId::None, int width = 300, int height = 400) {
        for (int i = 0; i < frames; ++i) {
            Preview.Show(1, Wear, held, width, height, Frame);
            StepFrame(Frame);
        }
    }

    // The preview hands out its camera as const, while drawing needs it mutable. Camera and
    // texture are dereferenced unchecked, so a Show that made them must come first.
    Picture Render() {
        Camera& cam = const_cast<Camera&>(*Preview.PreviewCamera());
        cam.Render();
        const RenderTexture& texture = *Preview.Texture();
        return {texture.Width(), texture.Height(), texture.ReadPixels()};
    }

    Inventory Wear{5};
    // Declared after Wear, so it is destroyed before it.
    AvatarPreview Preview;
};

TEST_F(AvatarPreviewTest, ThePictureIsAtMost900PixelsAndKeptWhileItsSizeHolds) {
    struct Case {
        int Width, Height, TextureWidth, TextureHeight;
    };
    // 1800 x 900 is halved to bring its longer side to 900; 10 x 20 has only its width raised, to
    // 16; 300 x 400 is within both bounds and stays as it is.
    for (const Case& test : {Case{1800, 900, 900, 450}, Case{10, 20, 16, 20}, Case{300, 400, 300, 400}}) {
        const auto [w, h] = AvatarPreview::TextureSize(test.Width, test.Height);
        EXPECT_EQ(w, test.TextureWidth) << test.Width;
        EXPECT_EQ(h, test.TextureHeight) << test.Height;
    }

    Show(1, ItemId::None, 1800, 900);
    const RenderTexturePtr first = Preview.Texture();
    ASSERT_TRUE(first);
    Show(1, ItemId::None, 1801, 900);  // Scales to the same 900 x 450.
    EXPECT_EQ(Preview.Texture(), first);
    // Scaled by 0.9 to 900 x 810: the width is that of the first texture, and the height alone
    // calls for a new one.
    Show(1, ItemId::None, 1000, 900);
    EXPECT_NE(Preview.Texture(), first);
}

TEST_F(AvatarPreviewTest, ATinyPanelOrHidingShowsNothingAndAChangedLookRebuildsTheBody) {
    // Too narrow a panel is refused however high it is, and before a body is made for it.
    Show(1, ItemId::None, 7, 400);
    EXPECT_FALSE(Preview.Texture());
    EXPECT_FALSE(Preview.Avatar());

    Show(1);
    const PlayerAvatar* first = Preview.Avatar();
    ASSERT_TRUE(first);
    EXPECT_TRUE(Preview.Texture());
    // Hiding drops the texture and stops the camera but keeps the body, which the next Show takes
    // up again.
    Preview.Hide();
    EXPECT_FALSE(Preview.Texture());
    EXPECT_FALSE(Preview.PreviewCamera()->IsActiveAndEnabled());

    Show(1);
    EXPECT_EQ(Preview.Avatar(), first);
    // A body is kept only while the look version holds; raising it makes the next Show build
    // another, though clothes and item are the same.
    ++CharacterLibrary::LookVersion;
    Show(1);
    EXPECT_NE(Preview.Avatar(), first);
    EXPECT_TRUE(Preview.Avatar());
}

TEST_F(AvatarPreviewTest, TheBodyTurnsByYawFromFacingTheCamera) {
    Show(1);
    const Node& model = *Preview.Avatar()->Model();
    // Flattened, so that the camera's height over the body adds nothing to the angle. Yaw is not
    // set here: the 22 degrees are the turn that a fresh preview starts with.
    const Vector3 toCamera = (Preview.PreviewCamera()->GetNode()->Position() - model.Position()).Flat().Normalized();
    EXPECT_NEAR(Vector3::Angle(model.Parent()->Forward(), toCamera), 22.0f, 0.5f);
}

// The held model is made a while after the item changes; it must still join the preview's layer.
TEST_F(AvatarPreviewTest, ALaterHeldModelJoinsThePreviewLayer) {
    // Long enough for the hatchet to be in hand, so that the pickaxe comes as a change of item on
    // a body already standing in the preview.
    Show(40, ItemId::Hatchet);
    Show(40, ItemId::Pickaxe);  // The hatchet goes away first.
    Node* held = Preview.Avatar()->Gear()->HeldObject();
    ASSERT_TRUE(held);
    held->ForEachNode([](Node& node) { EXPECT_EQ(node.Layer(), AvatarPreview::Layer) << node.Name(); });
}

TEST_F(AvatarPreviewTest, OnlyThePreviewCameraSeesThePreviewLights) {
    Light* sun = AddDaylight();
    // Taken before the first Show, so that it is the world's own ambient that the end of the test
    // compares with.
    const AmbientProbe worldAmbient = RenderSettings::Current().Ambient;
    Show(3);
    Camera* world = AddCamera({0.0f, 2.0f, -5.0f}, {});
    world->Target = RenderTexture::Create("World", 64, 64);

    int seen = 0;
    // Runs as each camera begins to draw, the only time the swapped lights can be seen: by the
    // time Render returns they are back.
    const Subscription watch = RenderPipeline::CameraBegins().Subscribe([&](Camera& camera) {
        ++seen;
        const bool preview = &camera == Preview.PreviewCamera();
        EXPECT_EQ(sun->IsActiveAndEnabled(), !preview);
        EXPECT_EQ(RenderSettings::Current().Sun.Get() == sun, !preview);
        for (const Light* light : Light::Running())
            EXPECT_EQ(light->GetNode()->Layer() == AvatarPreview::Layer, preview) << light->GetNode()->Name();
    });
    // The preview draws first, so the world camera's turn also shows that the sun was given back
    // between the two.
    Render();
    world->Render();
    // Without this count, a watch that was never called would let its checks pass unrun.
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(sun->IsActiveAndEnabled());
    EXPECT_EQ(RenderSettings::Current().Sun.Get(), sun);
    EXPECT_EQ(RenderSettings::Current().Ambient.Terms, worldAmbient.Terms);
    EXPECT_FALSE(Preview.Lighting().Swapped());
}

TEST_F(AvatarPreviewTest, PictureOfTheDressedBody) {
    // Makes pictures to be looked at and checks nothing itself, so it runs only when they are
    // asked for.
    if (!PicturesWanted()) GTEST_SKIP();
    Wear.Slots[0] = {ItemId::MetalHelmet, 1};
    Wear.Slots[1] = {ItemId::HideVest, 1};
    Wear.Slots[2] = {ItemId::HidePants, 1};
    Wear.Slots[3] = {ItemId::LeatherBoots, 1};
    ContactSheet sheet(3);
    Show(60);
    sheet.Add("preview", Render());
    Show(90, ItemId::Hatchet);
    sheet.Add("holding a hatchet", Render());
    Preview.Yaw = 60.0f;
    Show(40, ItemId::Hatchet);
    sheet.Add("turned, holding a hatchet", Render());
    Preview.Shift = 0.2f;
    // One frame is enough here: the body keeps its pose, and only the picture's width and shift
    // change.
    Show(1, ItemId::Hatchet, 500, 400);
    sheet.Add("wide, shifted", Render());
    sheet.Save("avatar_preview");
}

}  // namespace
}  // namespace OstrelKethra::Testing
