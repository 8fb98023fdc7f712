/*
 * Draws known shapes in a small window and checks how far the audit finds them past their bounds.
 * Watch starts the audit, runs one frame of the application, which calls the drawing handed to the
 * fixture's Show, and gets the report by stopping the audit. The report keeps a finding for each
 * kind of overrun, with its size and the shape or text concerned, and the expected sizes follow
 * from the rectangles. Groups matter as much as edges: what a group cuts off does not count.
 */
#include <gtest/gtest.h>

#include <functional>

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
        // Covers the whole window and passes it on all four sides, as a backdrop does, so it is
        // not counted.
        Gui::Fill({-1000.0f, -1000.0f, 3000.0f, 3000.0f}, Color::Black);
        // From 300 to 332, which is 12 past the right edge at 320.
        Gui::Fill({300.0f, 10.0f, 32.0f, 10.0f}, Color::White);
        Gui::BeginGroup({0.0f, 0.0f, 100.0f, 100.0f});
        Gui::Fill({80.0f, 0.0f, 400.0f, 10.0f}, Color::White);
        Gui::EndGroup();
        // While this lives, shapes may pass the edges: the box below sticks out 50 to the left and
        // 50 at the foot.
        const GuiAudit::BeyondEdges unbounded;
        Gui::Fill({-50.0f, 150.0f, 100.0f, 100.0f}, Color::White);
    });
    const GuiAuditReport report = Watch(fixture);
    EXPECT_EQ(report.OffWindow.Pixels, 12.0f);
    EXPECT_EQ(report.OffWindow.What, "box from (300, 10) to (332, 20)");
}

// The window culls what lies wholly past its edge before it is drawn; the audit weighs it all the same, as far as its
// groups would have shown it.
TEST(GuiAudit, WhatLiesWhollyPastTheWindowCountsAsFarAsItsGroupsReach) {
    struct Case {
        const char* Name;
        std::function<void()> Draw;
        float OffWindow;
    };
    const Case cases[] = {
        {"a box below the window",
         [] {
             // Its foot is at 250, 50 below the window's 200. The overrun is measured to the far
             // side of the box, not to its near one.
             Gui::Fill({10.0f, 230.0f, 40.0f, 20.0f}, Color::White);
         },
         50.0f},
        {"a text left of the window",
         [] {
             Gui::Label({-200.0f, 10.0f, 150.0f, 30.0f}, "Надпись", GuiSkin::Label());
         },
         200.0f},
        {"a box in a group that runs off the window",
         [] {
             Gui::BeginGroup({0.0f, 100.0f, 100.0f, 200.0f});
             Gui::Fill({0.0f, 120.0f, 100.0f, 30.0f}, Color::White);
             Gui::EndGroup();
         },
         50.0f},
        {"the same box, past its group's foot as well",
         [] {
             Gui::BeginGroup({0.0f, 100.0f, 100.0f, 150.0f});
             // In the window the box runs from 220 to 280, but the group ends at 250 and counts
             // just that far.
             Gui::Fill({0.0f, 120.0f, 100.0f, 60.0f}, Color::White);
             Gui::EndGroup();
         },
         50.0f},
        {"a box that a group inside the window scrolls away",
         [] {
             Gui::BeginGroup({0.0f, 0.0f, 100.0f, 100.0f});
             // The group shows 0 to 100 and the box starts at 300, so none of it would be seen in
             // a taller window either.
             Gui::Fill({0.0f, 300.0f, 100.0f, 30.0f}, Color::White);
             Gui::EndGroup();
         },
         0.0f},
        {"a box past a group that lies past the window",
         [] {
             Gui::BeginGroup({0.0f, 250.0f, 100.0f, 40.0f});
             Gui::Fill({0.0f, 100.0f, 100.0f, 30.0f}, Color::White);
             Gui::EndGroup();
         },
         0.0f},
    };
    for (const Case& each : cases) {
        GuiFixture fixture;
        fixture.Show(each.Draw);
        const GuiAuditReport report = Watch(fixture);
        EXPECT_NEAR(report.OffWindow.Pixels, each.OffWindow, 1.0f) << each.Name << ": " << report.OffWindow.What;
    }
}

// A panel's frame holds what is drawn while it is open, as far as its groups show it; past the window, what it holds
// still counts as off the window.
TEST(GuiAudit, WhatAPanelHoldsCountsAsFarAsItStandsPastThePanelsFrame) {
    struct Case {
        const char* Name;
        std::function<void()> Draw;
        float PastPanel, OffWindow;
    };
    const Rect panel{20.0f, 20.0f, 200.0f, 100.0f};
    const Case cases[] = {
        {"a box inside its panel",
         [&] {
             Gui::Fill({30.0f, 30.0f, 100.0f, 20.0f}, Color::White);
         },
         0.0f, 0.0f},
        {"a box past its panel's foot",
         [&] {
             // From 110 to 135, with the panel's foot at 120.
             Gui::Fill({30.0f, 110.0f, 100.0f, 25.0f}, Color::White);
         },
         15.0f, 0.0f},
        {"a box wholly right of its panel",
         [&] {
             Gui::Fill({260.0f, 30.0f, 40.0f, 20.0f}, Color::White);
         },
         80.0f, 0.0f},
        {"a box past its panel and the window",
         [&] {
             // The right side at 340 is 120 past the panel's 220 and 20 past the window's 320; the
             // two are reported apart.
             Gui::Fill({300.0f, 30.0f, 40.0f, 20.0f}, Color::White);
         },
         120.0f, 20.0f},
        {"a box that a group inside the panel cuts",
         [&] {
             Gui::BeginGroup({30.0f, 30.0f, 100.0f, 50.0f});
             Gui::Fill({0.0f, 0.0f, 100.0f, 200.0f}, Color::White);
             Gui::EndGroup();
         },
         0.0f, 0.0f},
    };
    for (const Case& each : cases) {
        GuiFixture fixture;
        fixture.Show([&] {
            {
                // Holds shapes until this scope ends. Were it still open, the fill below would
                // count as past the panel.
                const Gui::PanelFrame frame(panel);
                each.Draw();
            }
            Gui::Fill({0.0f, 150.0f, 320.0f, 40.0f}, Color::White);  // After the panel, held by none.
        });
        const GuiAuditReport report = Watch(fixture);
        EXPECT_NEAR(report.PastPanel.Pixels, each.PastPanel, 1.0f) << each.Name << ": " << report.PastPanel.What;
        EXPECT_NEAR(report.OffWindow.Pixels, each.OffWindow, 1.0f) << each.Name << ": " << report.OffWindow.What;
    }
}

TEST(GuiAudit, ATextWiderOrTallerThanItsLabelIsMeasuredWithTheLabelsOwnMetrics) {
    GuiFixture fixture;
    GuiStyle style = GuiSkin::Label();
    // With wrapping on, the narrower label would break the text instead of letting it run too
    // wide.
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
        // Wide enough for the first word, so the break falls at the space and is not counted; the
        // label below has half the width and must cut the word itself.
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
    // No frame ran since the second Start, so neither the watched frame nor the one after Stop may
    // leave anything behind.
    EXPECT_EQ(GuiAudit::Stop().OffWindow.Pixels, 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Platform
