#include "icons/Icons.h"

#include <gtest/gtest.h>

#include "content/weapons/WeaponContent.h"
#include "content/world/WorldContent.h"
#include "icons/AtlasLayout.h"
#include "icons/IconKeys.h"
#include "icons/studio/IconStudio.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/Picture.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

class IconsTest : public Testing::RenderTest {
protected:
    IconsTest() {
        RegisterWorldContent();
        RegisterWeaponContent();
        ArtLibrary::ForgetInstance();
        Icons::Forget();
    }
};

// The longer side of the box round the pixels that are more opaque than `alpha`.
int Extent(const IconStudio::Pixels& pixels, int size, int alpha) {
    std::optional<Rect> box;
    for (int i = 0; i < size * size; ++i) {
        const Rect pixel(i % size, std::floor(1.0f * i / size), 1, 1);
        if (pixels[i].A > alpha) box = Rect::Union(box.value_or(pixel), pixel);
    }
    return box ? ToInt(Max(box->Width, box->Height)) : 0;
}

Testing::Picture OnSlot(IconStudio::Pixels pixels, int size) {
    for (Color32& pixel : pixels) pixel = Color::Lerp(Color::Shade(0.32f), Color(pixel).WithAlpha(1), Color(pixel).A);
    return {size, size, std::move(pixels)};
}

TEST_F(IconsTest, EveryKeyRendersAndFillsItsFrame) {
    constexpr int Size = 128;
    Testing::ContactSheet items(15), structures(12);
    for (const std::string& key : IconModels::AllKeys()) {
        const auto pixels = IconStudio::Render(key, Size);
        ASSERT_TRUE(pixels) << key;
        // The model fills 86 %, and its outline adds a pixel on either side.
        EXPECT_NEAR(Extent(*pixels, Size, 128), 0.86f * Size + 2, 5) << key;
        EXPECT_GT(Extent(*pixels, Size, 8), Extent(*pixels, Size, 128)) << key << " has no shadow";
        (key[0] == 'i' ? items : structures).Add(key.substr(2), OnSlot(*pixels, Size));
    }
    items.Save("item_icons");
    structures.Save("structure_icons");
}

TEST_F(IconsTest, ARenderLeavesNoTraceInTheSceneOrInTheNextIcon) {
    Light* sun = Node::Create("Sun")->AddComponent<Light>(LightType::Directional);
    RenderSettings::Current().Sun = sun;
    RenderSettings::Current().Fog = true;
    const auto first = IconStudio::Render("i/Gear", 64);
    IconStudio::Render("s/Wall", 64);
    EXPECT_TRUE(first == IconStudio::Render("i/Gear", 64));
    EXPECT_EQ(Light::Running(), std::vector{sun});
    EXPECT_EQ(RenderSettings::Current().Sun.Get(), sun);
    EXPECT_TRUE(RenderSettings::Current().Fog);
}

TEST_F(IconsTest, TheQueueRendersOneIconAtATimeAndNeverRetriesAFailure) {
    for (const char* key : {"i/wood", "i/Wood", "i/Wood", "i/Stone"}) EXPECT_FALSE(Icons::Get(key).Ok());
    EXPECT_EQ(Icons::PendingCount(), 3);
    for (int i = 0; i < 3; ++i) Icons::Pump();
    EXPECT_FALSE(Icons::Get("i/wood").Ok());
    EXPECT_TRUE(Icons::Item(ItemId::Wood).Ok());
    EXPECT_EQ(Icons::PendingCount(), 1);
    Scene::Step(0.06f);
    Icons::Pump();
    EXPECT_TRUE(Icons::Item(ItemId::Stone).Ok());
}

TEST_F(IconsTest, AnAtlasServesTheIconsItLists) {
    Resources::Register<Texture>("Icons/ItemIcons", [] { return Texture::Create({.Width = 8, .Height = 4}); });
    Resources::RegisterText("Icons/ItemIcons",
                            [] { return "ostrel-icons 1 2 4 2\r\ni/Rope 0\r\ni/Tarp x\r\ni/Rope 6\r\n"; });
    EXPECT_EQ(Icons::Item(ItemId::Rope).Uv, Rect(0.5f, 0, 0.25f, 0.5f));
    EXPECT_FALSE(Icons::Item(ItemId::Tarp).Ok());
    for (const char* text :
         {"", "icons 1 2 4 2", "ostrel-icons 1 2 4", "ostrel-icons 1 2 0 2", "ostrel-icons 1 2  4 2"}) {
        EXPECT_FALSE(Icons::ParseLayout(text)) << text;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
