/*
 * Draws through the GUI, reads the frame back as a screenshot and checks single pixels, counts of
 * an exact colour, or two pictures against each other. The callbacks given to Show do the drawing
 * when App.StepAndCapture runs a frame, and variables captured by reference switch what the next
 * frame shows. The TextLayout tests at the end need no screenshot: they build or measure text and
 * check glyph counts, line breaks and heights.
 */
#include <gtest/gtest.h>

#include "platform/gui/GuiContext.h"
#include "platform/gui/text/TextLayout.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"
#include "support/GuiFixture.h"
#include "support/Rendering.h"

namespace OstrelKethra::Platform {
namespace {

constexpr Color32 Black{0, 0, 0}, Red{255, 0, 0}, Green{0, 255, 0}, White{255, 255, 255};

struct GuiDrawing : testing::Test, GuiFixture {};

// The right and bottom edges are left out, so areas side by side share no pixel. Only exact
// matches count: the blended edge pixels of a letter do not, which is why the text tests ask for a
// least number and not an exact one.
int CountIn(const Screenshot& shot, const Rect& area, Color32 color) {
    int count = 0;
    for (int y = ToInt(area.Y); y < area.YMax(); ++y) {
        for (int x = ToInt(area.X); x < area.XMax(); ++x) count += shot.At(x, y) == color;
    }
    return count;
}

TEST_F(GuiDrawing, BoxesHaveTheirCornersBordersTintAndDepth) {
    Show([] {
        // A radius of 500 cannot fit, so it has to shrink to the box. With 20, half the height,
        // the arc's centre is (30, 30): (12, 12) is about 25 away and stays black, (30, 11) is 19
        // away and is red. The other three corners stay square.
        Gui::DrawBox({10, 10, 60, 40}, Red, {.TopLeft = 500});
        Gui::DrawBox({100, 10, 60, 40}, White, CornerRadii::All(4), 3);
        Gui::DrawLine({200, 10}, {240, 50}, 4, White);
        Gui::SetTint({1, 1, 1, 0.5f});
        Gui::Fill({10, 100, 20, 20}, White);
    });
    Show([] {
        // A greater depth lies further back: at x = 65, where the two overlap, the red box wins,
        // and green shows from x = 70.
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
    // The row crosses the left and the right border, 3 pixels each, and the inside stays empty.
    EXPECT_EQ(CountIn(shot, {90, 30, 80, 1}, White), 6);
    EXPECT_EQ(shot.At(220, 30), White);
    EXPECT_EQ(shot.At(220, 20), Black);
    EXPECT_NEAR(shot.At(15, 110).R, 128, 1);
}

// Within one level of rounding: where two triangles meet, the shape's distance is interpolated along another path.
bool AlmostEqual(Color32 a, Color32 b) {
    return std::abs(a.R - b.R) <= 1 && std::abs(a.G - b.G) <= 1 && std::abs(a.B - b.B) <= 1;
}

// An outline is drawn as the sides round its empty middle; the same outline drawn as one whole quad, 160 pixels to
// the right, must come out the same, over a background that shows any pixel blended twice or left out.
TEST_F(GuiDrawing, OutlinesDrawOnlyTheirSidesButLookAsOneQuad) {
    struct Outline {
        Rect Box;
        float Radius, Border;
        GuiMatrix Matrix;
    };
    // Each outline must end left of x = 160, where its copy begins; the scaled one, for example,
    // reaches (10 + 70) * 1.7 = 136.
    const Outline outlines[] = {
        {{20, 20, 100, 100}, 50, 2, {}},
        {{10, 40, 140, 60}, 8, 1, {}},
        {{30, 30, 90, 90}, 0, 3, {}},
        {{10, 10, 120, 80}, 16, 12.5f, {}},
        {{10, 10, 70, 50}, 10, 1.5f, GuiMatrix::Scale({1.7f, 1.7f})},
        {{60, 10, 60, 60}, 12, 2, GuiMatrix::Translation({10, 0}) * GuiMatrix::Rotation(30)},
    };
    const Outline* shown = nullptr;
    size_t sides = 0;
    Show([&] {
        if (!shown) return;
        Gui::Fill({0, 0, 320, 200}, {0.3f, 0.5f, 0.7f});
        Gui::SetMatrix(shown->Matrix);
        GuiDrawList& list = GuiContext::Get().Canvas.List();
        const size_t first = list.Quads().size();
        Gui::DrawBox(shown->Box, {1.0f, 0.8f, 0.2f, 0.6f}, CornerRadii::All(shown->Radius), shown->Border);
        sides = list.Quads().size() - first;
        // The loop below reads four quads from the first on, so any other number ends the callback
        // here and is reported by the check of the sides after the frame.
        if (sides != 4) return;
        GuiQuad whole{};
        for (size_t corner = 0; corner < whole.size(); ++corner) {
            // The first vertex of each side is one outer corner of the box, so the four together
            // make the whole quad. Positions in the list already have the matrix applied, so the
            // shift is 160 screen pixels under any scale; moved before the matrix, it would be 272
            // at a scale of 1.7.
            whole[corner] = list.Quads()[first + corner][0];
            whole[corner].Position.X += 160.0f;
        }
        list.Add() = whole;
    });
    for (const Outline& outline : outlines) {
        shown = &outline;
        const Screenshot shot = App.StepAndCapture();
        EXPECT_EQ(sides, 4u) << outline.Border;
        int differing = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 160; ++x) differing += !AlmostEqual(shot.At(x, y), shot.At(x + 160, y));
        }
        EXPECT_EQ(differing, 0) << outline.Border;
    }
}

// Two boxes over the whole screen are enough for a run of plain boxes of their own; a text between them leaves each
// to the whole shader. The colours must not tell the two apart.
TEST_F(GuiDrawing, PlainBoxesLookTheSameInARunOfTheirOwn) {
    bool textBetween = false;
    Show([&] {
        Gui::Fill({0, 0, 320, 200}, {0.3f, 0.5f, 0.7f});
        if (textBetween) Gui::Label({0, 0, 40, 40}, "Ш", {.FontSize = 24});
        Gui::Fill({0, 0, 320, 200}, {1.0f, 0.8f, 0.2f, 0.45f});
    });
    const Screenshot ownRun = App.StepAndCapture();
    textBetween = true;
    const Screenshot shared = App.StepAndCapture();
    // These points lie outside the label's 40 by 40 pixels, so only the way the boxes are drawn
    // can make them differ.
    for (const Vector2 at : {Vector2{100, 100}, Vector2{319, 199}, Vector2{200, 0}}) {
        EXPECT_EQ(ownRun.At(ToInt(at.X), ToInt(at.Y)), shared.At(ToInt(at.X), ToInt(at.Y)));
    }
    EXPECT_NE(ownRun.At(100, 100), Black);
}

TEST_F(GuiDrawing, PicturesKeepTheirColoursAndStandUpright) {
    const Color32 brown{150, 90, 30};
    // The pixels are given from the bottom row up: brown and red below, green and white above.
    // Brown has middle values, which a needless colour space conversion would shift, while 0 and
    // 255 would come through it unchanged.
    const TexturePtr texture = Texture::Create({.Width = 2, .Height = 2, .Filter = TextureFilter::Point},
                                               std::vector<Color32>{brown, Red, Green, White});
    Show([&] {
        // Keeping its aspect, the square picture fills 40 of the 80 pixels, from x = 20 to 60, so
        // x = 10 stays black.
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
        // The inner closing tag must bring back red, not white, and colours of six and of eight
        // digits are both taken. The fourth letter starts near x = 156 and is cut at 20 + 150 =
        // 170, beyond which all 150 * 100 pixels stay black.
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
    // The cube in the middle must differ from the background in the corner, or the comparison
    // above would also pass on an empty scene.
    EXPECT_NE(both.At(160, 100), both.At(310, 10));
}

TEST_F(GuiDrawing, GlyphsKeepTheirLookWhenTheAtlasOutgrowsItsPicture) {
    const Rect first{0, 0, 100, 60};
    Show([&] { Gui::Label(first, "<color=#ff0000>Шя</color>", {.FontSize = 40}); });
    // This frame is thrown away and the next one compared. Both letters are in the atlas before
    // the larger ones make it grow, so they must still be found there once the picture has another
    // size.
    App.StepAndCapture();
    const Screenshot before = App.StepAndCapture();
    // Each size takes a shelf of its own, further down the atlas than the picture's first rows.
    Show([] {
        for (const int size : {90, 110, 130}) Gui::Label({120, 0, 200, 200}, "Ж", {.FontSize = size});
    });
    App.StepAndCapture();
    const Screenshot after = App.StepAndCapture();
    EXPECT_GT(CountIn(before, first, Red), 100);
    for (int y = 0; y < ToInt(first.YMax()); ++y) {
        for (int x = 0; x < ToInt(first.XMax()); ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << ", " << y;
    }
}

// How wide the glyphs' picture is that the interface drew its last text from.
int GlyphPictureWidth() {
    // Relies on the last draw having left the glyphs' picture bound to texture unit 1. The active
    // unit is put back afterwards, so that asking does not disturb later rendering.
    GLint unit = 0, picture = 0, width = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &picture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glActiveTexture(static_cast<GLenum>(unit));
    return picture != 0 ? width : 0;
}

// A device that takes textures only as wide as its API promises draws the same text, from a picture it can hold:
// before, the glyphs' picture was as wide as the largest window needs, wider than such a device takes, and every
// text of the interface was lost.
TEST_F(GuiDrawing, TextIsDrawnOnADeviceThatTakesOnlyTheLeastTextures) {
    constexpr int LeastTextureSide = 2048;
    const Rect area{0, 0, 320, 80};
    Show([&] { Gui::Label(area, "<color=#ff0000>Нет связи с сервером</color>", {.FontSize = 30}); });
    App.StepAndCapture();
    const Screenshot wide = App.StepAndCapture();
    // Declared only after the wide picture is captured, and named so that it lives until the test
    // ends.
    const Gl::TextureSizeLimit least(LeastTextureSide);
    App.StepAndCapture();
    const Screenshot narrow = App.StepAndCapture();
    EXPECT_LE(GlyphPictureWidth(), LeastTextureSide);
    // Zero means that no picture was bound, which the upper bound alone would let pass.
    EXPECT_GT(GlyphPictureWidth(), 0);
    EXPECT_GT(CountIn(narrow, area, Red), 300);
    for (int y = 0; y < ToInt(area.YMax()); ++y) {
        for (int x = 0; x < ToInt(area.XMax()); ++x) ASSERT_EQ(narrow.At(x, y), wide.At(x, y)) << x << ", " << y;
    }
}

TEST_F(GuiDrawing, BoxesAndTextShareADrawAndASteadyFrameAllocatesNothing) {
    // Too long to be stored inside the string object, so a copy made in any frame would show up as
    // allocated bytes.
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
    // Unmatched closing tags vanish, while a tag with a bad or empty value is shown as typed:
    // "<color=#12>" gives all its 11 characters. A lone "<" is ordinary text.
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
    // The width is less than one letter, yet every line must take at least one, so three letters
    // make three lines.
    EXPECT_EQ(Gui::TextHeight("шшш", style, 1.0f), 3 * line.Y);
    EXPECT_GT(Gui::MeasureText("а\n<size=40>б</size>", style).Y, 2.9f * line.Y);
}

TEST(TextLayout, NoLineStartsWithADashOrASlotMark) {
    TextLayout layout;
    const auto lineTexts = [&](std::string_view text, float width) {
        layout.Build(text, {.Size = 20}, false, width);
        std::vector<size_t> counts;
        for (const TextLine& line : layout.Lines()) counts.push_back(line.Count);
        return counts;
    };
    layout.Build("Esc — наз", {.Size = 20}, false);
    const float width = layout.Width();
    // Part of the last word would fit, so the break comes before it and the dash stays behind:
    // "Esc —" is five characters and "назад" five. The spaces at a break count in neither line.
    EXPECT_EQ(lineTexts("Esc — назад", width), (std::vector<size_t>{5, 5}));
    EXPECT_EQ(lineTexts("быстрее  ·  Esc — назад", width), (std::vector<size_t>{7, 8, 5}));
    EXPECT_EQ(lineTexts("Esc  —  назад", width), (std::vector<size_t>{6, 5}));

    layout.Build("дуло ○, подствольник", {.Size = 20}, false);
    // Without the last mark the text would fit on one line. The mark may not start the next one,
    // so it takes its word along: 7 characters, then 12 + 1 + 1 = 14. The width is read before the
    // lambda builds the layout anew.
    EXPECT_EQ(lineTexts("дуло ○, подствольник ○", layout.Width()), (std::vector<size_t>{7, 14}));
    layout.Build("прицел ●, дуло", {.Size = 20}, false);
    EXPECT_EQ(lineTexts("прицел ●, дуло ○", layout.Width()), (std::vector<size_t>{9, 6}));
}

}  // namespace
}  // namespace OstrelKethra::Platform
