#include <gtest/gtest.h>

#include <string>

#include "platform/system/Screen.h"
#include "screens/HudState.h"
#include "screens/overlay/BodyCues.h"
#include "screens/vehicle/VehicleStatus.h"
#include "screens/widgets/TextFit.h"
#include "screens/widgets/Ui.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

// The longest key help there is: the driver of a car, with the default keys.
constexpr std::string_view CarKeys =
    "W/S — газ/тормоз   W+S + руль — дрифт   A/D — руль   Пробел — ручник   R — перевернуть   Q — вид   E — выйти";

// In the seat view the status stands at the top, where the clock is the only thing beside it.
TEST(VehicleKeyHelp, TheStatusAndTheKeysStayWholeAndClearOfTheVitalsPanelOnCommonScreens) {
    const GuiFixture gui(LaunchOptions::ForTests(1280, 720));
    struct Size {
        int Width, Height;
    };
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{1280, 800}, Size{1440, 900}, Size{2560, 1080},
                            Size{1024, 768}, Size{1280, 1024}, Size{800, 600}, Size{960, 540}}) {
        Screen::Resize(size.Width, size.Height);
        Ui ui;
        ui.Measure();
        HudState state;
        state.WaterRowShown = true;
        const Rect vitals = state.StatusRect(ui);
        const Rect status = StatusBox(ui, vitals);
        const KeyHelpLines lines = FitKeyHelp(ui, vitals, CarKeys);
        const GuiStyle style = KeyHelpStyle(ui);
        const std::string where = std::to_string(size.Width) + "x" + std::to_string(size.Height);
        const std::string shown = lines.Second.empty() ? std::string(lines.First)
                                                       : std::string(lines.First) + "   " + std::string(lines.Second);
        EXPECT_EQ(shown, CarKeys) << where;
        EXPECT_GE(lines.FontSize, 0.85f * static_cast<float>(style.FontSize)) << where;
        for (const std::string_view line : {lines.First, lines.Second}) {
            EXPECT_LE(TextFit::LineW(style, line, lines.FontSize), lines.Box.Width) << where;
        }
        EXPECT_LT(lines.Box.XMax(), vitals.X) << where;
        EXPECT_GE(lines.Box.Y + 0.01f, status.YMax()) << where;
        EXPECT_LE(lines.Box.Width, 1000.0f * ui.U) << where;
        EXPECT_LT(status.XMax(), vitals.X) << where;
        EXPECT_GE(status.X, 0.0f) << where;
        EXPECT_FLOAT_EQ(status.Center().X, lines.Box.Center().X) << where;
        const Rect seatView = SeatViewStatusBox(ui, vitals);
        EXPECT_GE(seatView.X, 0.0f) << where;
        EXPECT_LT(seatView.XMax(), BodyCues::ClockBox(ui).X) << where;
        if (size.Width * 9 >= size.Height * 16) {
            EXPECT_FLOAT_EQ(status.Center().X, 0.5f * ui.Width) << where;
        }
        if (size.Width * 9 >= size.Height * 16 && size.Width >= 1280) {
            EXPECT_TRUE(lines.Second.empty()) << where;  // A wide screen of some size has room for one line.
        }
    }
}

TEST(VehicleKeyHelp, OnATouchScreenTheStatusStaysCentredUnderTheVitalsAtTheTop) {
    const GuiFixture gui(LaunchOptions::ForTests(1280, 720));
    Ui ui;
    ui.Measure();
    const Rect topLeft{ui.Left + 14.0f * ui.U, 12.0f * ui.U, 236.0f * ui.U, 118.0f * ui.U};
    EXPECT_FLOAT_EQ(StatusBox(ui, topLeft).Center().X, 0.5f * ui.Width);
}

// A tablet's screen is too narrow for the whole box between the vitals panel and the clock: it narrows instead of
// covering the panel's bars.
TEST(VehicleKeyHelp, OnATouchScreenTheSeatViewStatusStandsBetweenTheVitalsAndTheClock) {
    const GuiFixture gui(LaunchOptions::ForTests(1280, 720));
    struct Size {
        int Width, Height;
        bool Whole;  // Whether the box keeps its full width.
    };
    for (const Size size : {Size{2400, 1080, true}, Size{1280, 720, true}, Size{1024, 768, false},
                            Size{1280, 1024, false}, Size{800, 600, false}}) {
        Screen::Resize(size.Width, size.Height);
        Ui ui;
        ui.Measure();
        const Rect topLeft{ui.Left + 14.0f * ui.U, ui.Top + 12.0f * ui.U, 236.0f * ui.U, 118.0f * ui.U};
        const Rect box = SeatViewStatusBox(ui, topLeft);
        const std::string where = std::to_string(size.Width) + "x" + std::to_string(size.Height);
        EXPECT_GT(box.X, topLeft.XMax()) << where;
        EXPECT_LT(box.XMax(), BodyCues::ClockBox(ui).X) << where;
        EXPECT_EQ(box.Width == 560.0f * ui.U, size.Whole) << where;
        if (size.Whole) {
            EXPECT_FLOAT_EQ(box.Center().X, 0.5f * ui.Width) << where;
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
