#include <gtest/gtest.h>

#include "platform/gui/text/TextLayout.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "support/GuiFixture.h"
#include "support/Rendering.h"

namespace OstrelKethra::Platform {
namespace {

constexpr Color32 Black{0, 0, 0}, Red{255, 0, 0}, Green{0, 255, 0}, White{255, 255, 255};

struct GuiDrawing : testing::Test, GuiFixture {};

int CountIn(const Screenshot& shot, const Rect& area, Color32 color) {
    int count = 0;
    for (int y = ToInt(area.Y); y < area.YMax(); ++y) {
        for (int x = ToInt(area.X); x < area.XMax(); ++x) count += shot.At(x, y) == color;
    }
    return count;
}

TEST_F(GuiDrawing, BoxesHaveTheirCornersBordersTintAndDepth) {
    Show([] {
        Gui::DrawBox({10, 10, 60, 40}, Red, {.TopLeft = 500});
        Gui::DrawBox({100, 10, 60, 40}, White, CornerRadii::All(4), 3);
        Gui::DrawLine({200, 10}, {240, 50}, 4, White);
        Gui::SetTint({1, 1, 1, 0.5f});
        Gui::Fill({10, 100, 20, 20}, White);
    });
    Show([] {
        Gui::SetDepth(10);
        Gui::Fill({60, 20, 20, 10}, Green);
    });
    const Screenshot shot = App.StepAndCapture();
    EXPECT_EQ(shot.At(12, 12), Black);
    EXPECT_EQ(shot.At(30, 11), Red);
    EXPECT_EQ(shot.At(69, 10), Red);
    EXPECT_EQ(shot.At(10, 49), Red);
    EXPECT_EQ(shot.At(65, 25), Red);
    EXPECT_EQ(shot.At(70, 25), Green);
    EXPECT_EQ(CountIn(shot, {90, 30, 80, 1}, White), 6);
    EXPECT_EQ(shot.At(220, 30), White);
    EXPECT_EQ(shot.At(220, 20), Black);
    EXPECT_NEAR(shot.At(15, 110).R, 128, 1);
}

TEST_F(GuiDrawing, PicturesKeepTheirColoursAndStandUpright) {
    const Color32 brown{150, 90, 30};
    const TexturePtr texture = Texture::Create({.Width = 2, .Height = 2, .Filter = TextureFilter::Point},
                                               std::vector<Color32>{brown, Red, Green, White});
    Show([&] {
        Gui::DrawTexture({0, 0, 80, 40}, *texture, {.KeepAspect = true});
        Gui::DrawTexture({100, 0, 40, 40}, *texture, {.Source = {0.5f, 0, 0.5f, 0.5f}});
    });
    const Screenshot shot = App.StepAndCapture();
    EXPECT_EQ(shot.At(10, 10), Black);
    EXPECT_EQ(shot.At(30, 10), Green);
    EXPECT_NEAR(shot.At(30, 30).G, brown.G, 1);
    EXPECT_EQ(CountIn(shot, {100, 0, 40, 40}, Red), 1600);
}

TEST_F(GuiDrawing, RichTextIsColouredAndClipped) {
    Show([] {
        Gui::BeginGroup({20, 20, 150, 60});
        Gui::Label({0, 0, 400, 60}, "<color=#ff0000>Ш<color=#00ff00ff>Ш</color>Ш</color>ШШШШ", {.FontSize = 48});
        Gui::EndGroup();
    });
    const Screenshot shot = App.StepAndCapture();
    EXPECT_GT(CountIn(shot, {20, 20, 44, 60}, Red), 100);
    EXPECT_GT(CountIn(shot, {66, 20, 44, 60}, Green), 100);
    EXPECT_GT(CountIn(shot, {112, 20, 44, 60}, Red), 100);
    EXPECT_GT(CountIn(shot, {156, 20, 14, 60}, White), 30);
    EXPECT_EQ(CountIn(shot, {170, 0, 150, 100}, Black), 15000);
}

TEST_F(GuiDrawing, TheInterfaceCoversTheSceneAndNeitherDisturbsTheOther) {
    Testing::ResetScene();
    Testing::AddDaylight();
    Testing::AddCamera({1, 1, -2}, {});
    Node::Create("Cube")->AddComponent<MeshRenderer>(Primitives::Cube(), Material::Create("OstrelLit"));
    const Screenshot scene = App.StepAndCapture();
    Show([] { Gui::Label({0, 0, 50, 60}, "<color=#ff0000>Ш</color>", {.FontSize = 48}); });
    App.StepAndCapture();
    const Screenshot both = App.StepAndCapture();
    EXPECT_GT(CountIn(both, {0, 0, 50, 60}, Red), 100);
    EXPECT_EQ(both.At(160, 100), scene.At(160, 100));
    EXPECT_NE(both.At(160, 100), both.At(310, 10));
}

TEST_F(GuiDrawing, BoxesAndTextShareADrawAndASteadyFrameAllocatesNothing) {
    std::string text = "строка длиннее собственного буфера";
    Show([&] {
        Gui::Button({0, 0, 200, 30}, "<b>Играть</b> на выбранном сервере");
        Gui::DrawBox({0, 40, 200, 30}, Red, CornerRadii::All(5));
        Gui::TextField({0, 80, 200, 30}, text, 50);
    });
    App.Step(3);
    EXPECT_EQ(RenderStats::LastFrame().DrawCalls, 2);
    EXPECT_EQ(RenderStats::LastFrame().AllocatedBytes, 0);
}

TEST(TextLayout, BrokenAndEscapedTagsAreTolerated) {
    const std::pair<std::string, size_t> shownGlyphs[] = {
        {"<b>да", 2},           {"да</color></b>", 2},         {"1<2", 3}, {"<color=#12>", 11}, {"<size=>", 7},
        {"<b><i>я</b></i>", 1}, {RichText::Escape("<b>я"), 4},
    };
    TextLayout layout;
    for (const auto& [text, count] : shownGlyphs) {
        layout.Build(text, {.Size = 20}, true);
        EXPECT_EQ(layout.Lines()[0].Count, count) << text;
    }
}

TEST(TextLayout, WrapsAtSpacesAndInsideOverlongWords) {
    const GuiStyle style{.FontSize = 20, .WordWrap = true};
    const Vector2 line = Gui::MeasureText("один два", style);
    EXPECT_EQ(Gui::TextHeight("один два", style, line.X), line.Y);
    EXPECT_EQ(Gui::TextHeight("один два один два", style, line.X), 2 * line.Y);
    EXPECT_EQ(Gui::TextHeight("шшш", style, 1.0f), 3 * line.Y);
    EXPECT_GT(Gui::MeasureText("а\n<size=40>б</size>", style).Y, 2.9f * line.Y);
}

}  // namespace
}  // namespace OstrelKethra::Platform
