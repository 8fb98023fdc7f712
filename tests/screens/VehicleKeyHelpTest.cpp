#include <gtest/gtest.h>

#include <string>

#include "platform/system/Screen.h"
#include "screens/HudState.h"
#include "screens/vehicle/VehicleStatus.h"
#include "screens/widgets/TextFit.h"
#include "screens/widgets/Ui.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

// The longest key help there is: the driver of a car, with the default keys.
constexpr std::string_view CarKeys =
    "W/S — газ/тормоз   W+S + руль — дрифт   A/D — руль   Пробел — ручник   R — перевернуть   Q — вид   E — выйти";

TEST(VehicleKeyHelp, StaysWholeAndClearOfTheVitalsPanelOnCommonScreens) {
    const GuiFixture gui(LaunchOptions::ForTests(1280, 720));
    struct Size {
        int Width, Height;
    };
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{1280, 800}, Size{1440, 900}, Size{2560, 1080}}) {
        Screen::Resize(size.Width, size.Height);
        Ui ui;
        ui.Measure();
        HudState state;
        state.WaterRowShown = true;
        const Rect vitals = state.StatusRect(ui);
        const Rect box = KeyHelpBox(ui, vitals);
        const GuiStyle style = KeyHelpStyle(ui);
        const TextFit::Fitted& fitted = TextFit::FitOneLine(style, CarKeys, box.Width, 0.6f);
        const float textRight = 0.5f * (ui.Width + TextFit::LineW(style, fitted.Text, fitted.Size));
        const std::string where = std::to_string(size.Width) + "x" + std::to_string(size.Height);
        EXPECT_EQ(fitted.Text, CarKeys) << where;
        EXPECT_LT(textRight, vitals.X) << where;
        EXPECT_LE(box.Width, 1000.0f * ui.U) << where;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
