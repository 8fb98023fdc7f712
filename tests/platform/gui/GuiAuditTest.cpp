#include <gtest/gtest.h>

#include "platform/gui/GuiAudit.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Platform {
namespace {

GuiAuditReport Watch(GuiFixture& fixture) {
    GuiAudit::Start();
    fixture.App.Step();
    return GuiAudit::Stop();
}

// The fixture's window is 320 x 200.
TEST(GuiAudit, ShapesPastTheWindowCountButNotWhatAGroupOrABackdropHides) {
    GuiFixture fixture;
    fixture.Show([] {
        Gui::Fill({-1000.0f, -1000.0f, 3000.0f, 3000.0f}, Color::Black);
        Gui::Fill({300.0f, 10.0f, 32.0f, 10.0f}, Color::White);
        Gui::BeginGroup({0.0f, 0.0f, 100.0f, 100.0f});
        Gui::Fill({80.0f, 0.0f, 400.0f, 10.0f}, Color::White);
        Gui::EndGroup();
        const GuiAudit::BeyondEdges unbounded;
        Gui::Fill({-50.0f, 150.0f, 100.0f, 100.0f}, Color::White);
    });
    const GuiAuditReport report = Watch(fixture);
    EXPECT_EQ(report.OffWindow.Pixels, 12.0f);
    EXPECT_EQ(report.OffWindow.What, "box from (300, 10) to (332, 20)");
}

TEST(GuiAudit, ATextWiderOrTallerThanItsLabelIsMeasuredWithTheLabelsOwnMetrics) {
    GuiFixture fixture;
    GuiStyle style = GuiSkin::Label();
    style.WordWrap = false;
    const Vector2 size = Gui::MeasureText("Широкая надпись", style);
    fixture.Show([&] {
        Gui::Label({0.0f, 0.0f, size.X, size.Y}, "Широкая надпись", style);
        Gui::Label({0.0f, 40.0f, size.X - 10.0f, size.Y}, "Широкая надпись", style);
        Gui::Label({0.0f, 80.0f, size.X, size.Y - 4.0f}, "Широкая надпись", style);
    });
    const GuiAuditReport report = Watch(fixture);
    EXPECT_NEAR(report.TooWide.Pixels, 10.0f, 1.0f);
    EXPECT_NEAR(report.TooTall.Pixels, 4.0f, 0.01f);
    EXPECT_EQ(report.TooWide.What, "Широкая надпись");
    EXPECT_EQ(report.OffWindow.Pixels, 0.0f);
}

TEST(GuiAudit, AWordBrokenForWantOfRoomIsReportedButABreakBetweenWordsIsNot) {
    GuiFixture fixture;
    const GuiStyle style = GuiSkin::Label();
    const float wordWidth = Gui::MeasureText("Управление", style).X;
    fixture.Show([&] {
        Gui::Label({0.0f, 0.0f, wordWidth + 2.0f, 60.0f}, "Управление звуком", style);
        Gui::Label({0.0f, 80.0f, wordWidth / 2.0f, 60.0f}, "Управление", style);
    });
    const GuiAuditReport report = Watch(fixture);
    EXPECT_GE(report.WordCut.Words, 1);
    EXPECT_EQ(report.WordCut.What, "Управление");
}

TEST(GuiAudit, NothingIsWatchedOnceStopped) {
    GuiFixture fixture;
    fixture.Show([] { Gui::Fill({300.0f, 10.0f, 40.0f, 10.0f}, Color::White); });
    Watch(fixture);
    fixture.App.Step();
    GuiAudit::Start();
    EXPECT_EQ(GuiAudit::Stop().OffWindow.Pixels, 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Platform
