#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Utf8.h"
#include "platform/gui/GuiAudit.h"
#include "platform/system/Screen.h"
#include "screens/widgets/Glyphs.h"
#include "screens/widgets/HudIcons.h"
#include "screens/widgets/TextFit.h"
#include "screens/widgets/ToastTone.h"
#include "screens/widgets/Ui.h"
#include "shared/core/Items.h"
#include "shared/world/building/BuildMenu.h"
#include "shared/world/building/StructureDefs.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

TEST(Ui, TheUnitTheInsetsAndTheStylesFollowTheScreen) {
    LaunchOptions phone = LaunchOptions::ForTests(2400, 1080);
    phone.Phone = true;
    const GuiFixture gui(phone);
    Ui ui;
    EXPECT_EQ(ui.U, 1.5f);
    EXPECT_TRUE(ui.Left > 0.0f && ui.Right == 0.0f && ui.Top == 0.0f);

    Screen::Resize(288, 600);
    ui.Measure();
    EXPECT_EQ(ui.Styles.BtnText.FontSize, 8);
    EXPECT_EQ(ui.Styles.Label.FontSize, 9);
    EXPECT_EQ(ui.Styles.Title.FontSize, 24);
}

TEST(Ui, OnlyAnEnabledButtonClicksAndSounds) {
    GuiFixture gui;
    Ui ui;
    int clicks = 0, sounds = 0;
    const Subscription sound = ui.Clicked.Subscribe([&] { ++sounds; });
    gui.Show([&] {
        clicks += ui.Btn({0, 0, 100, 40}, "Нет", {.Enabled = false});
        clicks += ui.Btn({0, 50, 100, 40}, "Да");
    });
    gui.Click({50, 20});
    gui.Click({50, 70});
    EXPECT_EQ(std::pair(clicks, sounds), std::pair(1, 1));
}

TEST(Ui, ANarrowButtonShrinksItsCaptionRatherThanBreakAWord) {
    GuiFixture gui;
    Ui ui;
    const GuiStyle& style = ui.Styles.BtnSmall;
    const float word = TextW(style, "Переключать");
    bool asButtons = false;
    gui.Show([&] {
        if (!asButtons) return Gui::Label({0, 0, 0.8f * word, 44}, "Переключать", style);
        ui.Btn({0, 0, 0.8f * word, 44}, "Переключать", {.Style = &style});
        ui.Btn({0, 50, 0.5f * word, 44}, "Стик под пальцем", {.Style = &style});
    });
    const auto cutWords = [&] {
        gui.App.Step();
        Platform::GuiAudit::Start();
        gui.App.Step();
        return Platform::GuiAudit::Stop().WordCut.Words;
    };
    ASSERT_GT(cutWords(), 0) << "a plain label breaks the word";
    asButtons = true;
    EXPECT_EQ(cutWords(), 0);
}

// On an upright phone the admin panel's buttons are 120 px wide and 78 px tall. A caption of four short words took
// the four lines that its smallest size would fit, at a larger size, and ran out above and below the button.
TEST(Ui, AWrappedCaptionStaysInsideItsButtonsHeight) {
    LaunchOptions phone = LaunchOptions::ForTests(1080, 2400);
    phone.Phone = true;
    GuiFixture gui(phone);
    Ui ui;
    const GuiStyle& style = ui.Styles.BtnSmall;
    gui.Show([&] {
        ui.Btn({0, 0, 120, 78}, "+1 Ржавый пикап (сломан)", {.Style = &style});
        ui.Btn({0, 90, 120, 78}, "Убить всех рядом", {.Style = &style});
    });
    gui.App.Step();
    Platform::GuiAudit::Start();
    gui.App.Step();
    const Platform::GuiAuditReport report = Platform::GuiAudit::Stop();
    EXPECT_LE(report.TooTall.Pixels, 1.0f) << report.TooTall.What;
    EXPECT_EQ(report.WordCut.Words, 0) << report.WordCut.What;
}

TEST(Ui, AScreenFadesInAgainOnlyAfterAGap) {
    GuiFixture gui;
    Ui ui;
    bool open = true;
    float alpha = 0.0f;
    gui.Show([&] {
        if (!open) return;
        ui.BeginScreenFade("inventory");
        alpha = Gui::Tint().A;
        ui.EndScreenFade();
    });
    const auto alphaAfterGap = [&](int frames) {
        open = false;
        gui.App.Step(frames);
        open = true;
        gui.App.Step();
        return alpha;
    };
    gui.App.Step(12);
    EXPECT_EQ(alphaAfterGap(10), 1.0f);
    const float first = alphaAfterGap(20);
    EXPECT_GT(first, 0.0f) << "the first frame shows a frame's share of the fade, never a blank screen";
    EXPECT_LT(first, 0.5f);
}

TEST(Ui, CountsAndTonesReadAsPlayersExpect) {
    const std::pair<int, const char*> counts[] = {{1000, "1000"}, {1001, "1к"}, {9999, "10к"}, {15999, "15к"}};
    for (const auto& [count, text] : counts) EXPECT_EQ(CountText(count), text);
    EXPECT_EQ(ToneOf("Рецепт ИЗУЧЕН"), ToastTone::Good);
    EXPECT_EQ(ToneOf("Рецепт не изучен"), ToastTone::Bad);
    EXPECT_EQ(ToneOf("Невозможно"), ToastTone::Bad);
    EXPECT_EQ(ToneOf("Самолёт в пути"), ToastTone::Info);
}

TEST(TextFit, OneLineShrinksFirstAndThenLosesItsTagsAndItsEnd) {
    const GuiStyle style{.FontSize = 20};
    const std::string text = "<color=#ff0000><b>Металлическая</b></color> дверь";
    const float width = TextW(style, text);
    EXPECT_EQ(TextFit::FitOneLine(style, text, width, 0.5f).Size, 20);
    EXPECT_EQ(TextFit::FitOneLine(style, text, width * 0.76f, 0.5f).Size, 15);
    EXPECT_EQ(TextFit::FitOneLine(style, text, TextW(style, "Металл…"), 1.0f).Text, "Металл…");
    EXPECT_EQ(TextFit::FitOneLine(style, text, 2.0f, 0.1f).Text, "…");
    EXPECT_EQ(TextFit::FitOneLine(style, text, 2.0f, 0.1f).Size, 8);
    EXPECT_EQ(TextFit::ShadowText(text), "<b>Металлическая</b> дверь");

    GuiStyle bold = style;
    bold.Bold = true;
    EXPECT_LT(TextFit::FitOneLine(bold, text, width, 0.5f).Size, 20);

    // A flag is two letters to the text but one to the eye: it goes whole or not at all.
    const std::string flag = "\U0001F1F7\U0001F1FA";
    EXPECT_EQ(TextFit::Ellipsize(style, flag + flag, TextW(style, "\U0001F1F7…"), 20), "…");
}

TEST(TextFit, WrappingBreaksAtSpacesAndInnerHyphens) {
    const GuiStyle style{.FontSize = 20};
    const float width = TextW(style, "Пистолет-");
    EXPECT_EQ(TextFit::WrapWords(style, "Пистолет-пулемёт", width, 2, 1.0f).Text, "Пистолет-\nпулемёт");
    EXPECT_EQ(TextFit::Break(style, "Пистолет -пулемётик", width, 20, 5, false), std::nullopt);
    const std::string cut = TextFit::WrapWords(style, "Большой крепкий ящик", width, 2, 1.0f).Text;
    EXPECT_TRUE(cut.starts_with("Большой\nкрепкий") && cut.ends_with("…")) << cut;
}

TEST(TextFit, ADashOrASlotMarkKeepsToTheWordBeforeIt) {
    const GuiStyle style{.FontSize = 20};
    const float width = TextW(style, "Esc — наз");
    EXPECT_EQ(TextFit::WrapWords(style, "Esc — назад", width, 2, 1.0f).Text, "Esc —\nназад");
    EXPECT_EQ(TextFit::WrapWords(style, "колесо – прокрутка", TextW(style, "прокрутка"), 2, 1.0f).Text,
              "колесо –\nпрокрутка");
    EXPECT_EQ(TextFit::WrapWords(style, "дуло ○, подствольник ○", TextW(style, "дуло ○, подствольник"), 2, 1.0f).Text,
              "дуло ○,\nподствольник ○");
    // Not over a line feed, or the two lines count as one.
    EXPECT_EQ(TextFit::WrapWords(style, "Esc\n— назад", TextW(style, "Esc — назад") + 1.0f, 1, 1.0f).Text,
              "Esc — назад");
}

// Cutting a line must not split a colour tag, or the rest of the tag shows as text.
TEST(TextFit, AWrappedLineCutShortLosesItsTagsWhole) {
    const GuiStyle style{.FontSize = 20};
    const std::string text = "Верстак III · Оружейная  <color=#d8cbb0>0/11</color>";
    const float width = TextW(style, "Оружейная  <…") + 1.0f;
    const std::string cut = TextFit::WrapWords(style, text, width, 2, 1.0f).Text;
    EXPECT_TRUE(cut.ends_with("…")) << cut;
    EXPECT_EQ(cut.find('<'), std::string::npos) << cut;
}

// A note all in grey stays grey where it is cut short, on one line or on the last of several: before, the cut line
// lost the note's only colour tag and read in the bright ink of a heading.
TEST(TextFit, ATextAllOfOneColourKeepsItWhereItIsCutShort) {
    const GuiStyle style{.FontSize = 20};
    const std::string note = "<color=#9aa0a6>Общие размер и прозрачность — в «Настройки → HUD».</color>";
    const float width = TextW(style, "Общие размер и");
    for (const int lines : {1, 2}) {
        const std::string cut = TextFit::WrapWords(style, note, width, lines, 1.0f).Text;
        EXPECT_TRUE(cut.starts_with("<color=#9aa0a6>Общие размер")) << cut;
        EXPECT_TRUE(cut.ends_with("…</color>")) << cut;
        EXPECT_EQ(std::ranges::count(cut, '<'), 2) << cut;
        EXPECT_EQ(std::ranges::count(cut, '\n'), lines - 1) << cut;
    }
}

std::string WithoutBreaks(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\n'; });
    return letters;
}

// Nothing is cut off and every line stays within the width; the lines break only after spaces and hyphens.
bool KeepsWholeWordsWithin(const GuiStyle& style, std::string_view name, float width) {
    const TextFit::Fitted& fitted = TextFit::StandInText(style, name, width);
    if (WithoutBreaks(fitted.Text) != WithoutBreaks(name)) return false;
    for (const std::string_view line : Utf8::Split(fitted.Text, '\n')) {
        if (TextFit::LineW(style, line, fitted.Size) > width) return false;
    }
    return true;
}

// Every name that can stand in for an icon keeps its words whole and stays inside its tile: a backpack slot for an
// item, the build picker's picture for a building piece.
TEST(TextFit, AnIconStandInKeepsWholeWordsOnTheTile) {
    const GuiStyle style{.FontSize = 13};
    constexpr float SlotWidth = 64.0f, PickerPictureWidth = 0.66f * 70.0f;
    for (int item = 1; item < static_cast<int>(ItemId::Count); ++item) {
        const std::string_view name = Items::Get(static_cast<ItemId>(item)).Name;
        EXPECT_TRUE(KeepsWholeWordsWithin(style, name, SlotWidth)) << name;
    }
    for (const auto& category : BuildMenu::Categories()) {
        for (const StructureKind kind : category.Kinds) {
            const std::string_view name = StructureDefs::Name(kind);
            EXPECT_TRUE(KeepsWholeWordsWithin(style, name, PickerPictureWidth)) << name;
        }
    }
}

TEST(HudSymbols, IconsStandUprightAndOnlyRealOnesExist) {
    EXPECT_EQ(HudIcons::Get(HudIcon::None), nullptr);
    EXPECT_EQ(HudIcons::Get(HudIcon::Count), nullptr);

    GuiFixture gui;
    gui.Show([] { HudIcons::Draw({0, 0, 200, 200}, HudIcon::Jump, Color::White); });
    const Screenshot shot = gui.App.StepAndCapture();
    EXPECT_EQ(shot.At(50, 170).R, 255);  // The ground under the arrow.
    EXPECT_EQ(shot.At(50, 30).R, 0);
}

}  // namespace
}  // namespace OstrelKethra::Client
