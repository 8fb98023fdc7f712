#include <gtest/gtest.h>

#include "avatar/views/ThirdPersonView.h"
#include "creatures/animals/AnimalHitDebug.h"
#include "screens/PlayedWorld.h"
#include "screens/admin/AdminActions.h"
#include "screens/widgets/Ui.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

void WheelToTheFoot(PlayedWorld& world, Vector2 over) {
    Inject::MouseTo(over);
    Inject::Wheel(-100.0f);
    world.App.Step(3);
}

// At 1200 x 1200 the settings' tabs stand on a row of their own, and the movement page under its page buttons runs
// from y 310 to the body's foot at 1163; its last row, the touch buttons' toggle, lies below it until the page scrolls.
TEST(TallPages, TheMovementPagesLastToggleIsReachedByScrollingInASquareWindow) {
    PlayedWorld world;
    Platform::Screen::Resize(1200, 1200);
    world.Screens().ShowSettings(0, 0);
    world.App.Step(5);
    const float u = 1200.0f / 720.0f, foot = 1163.3f;
    WheelToTheFoot(world, {600.0f, 700.0f});
    // The toggle's button is the last 150u of the page's width, 3u under its row's top, and the row of 50u ends 6u
    // above the page's foot.
    world.Click({1150.0f - 75.0f * u, foot - 6.0f * u - 25.0f * u});
    EXPECT_TRUE(Settings::ShowTouchButtons);
    Settings::ShowTouchButtons = false;
}

// At 320 x 180 the admin actions' area runs from y 39 to 172.5, room for three of their nine rows of 44 px. Scrolled
// to its foot, the keys help stands last, whole on as many lines as it takes, the time row above it and the animals'
// row above that.
TEST(TallPages, TheAdminActionsLastRowsAreReachedByScrollingInTheSmallestWindow) {
    PlayedWorld world;
    Platform::Screen::Resize(320, 180);
    world.Root->AdminOpen = true;
    world.App.Step(5);
    WheelToTheFoot(world, {160.0f, 100.0f});
    const Ui ui;
    const float areaWidth = 320.0f - 60.0f * ui.U;
    const float help = Gui::TextHeight(AdminActions::KeysHelp, ui.Styles.RichSmall, areaWidth);
    ASSERT_GT(help, 15.0f) << "its lines of 8 px stand taller than the 60u they were given";
    const float animalsTop = 172.5f - help - 2.0f * (44.0f + 2.0f);
    world.Click({292.5f, animalsTop + 22.0f});  // The last of its six buttons.
    EXPECT_TRUE(AnimalHitDebug::On);
    EXPECT_FALSE(world.Client().AdminFly);
    AnimalHitDebug::On = false;
}

// The admin actions fit these windows, the help's two lines under the time row: the wheel leaves them where they
// stand, so that the last pixel row of the third-person switch, the third row's first button, still takes a click.
TEST(TallPages, TheAdminActionsStandStillUnderTheWheelWhereTheyFit) {
    PlayedWorld world;
    world.Root->AdminOpen = true;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2560, 1440)}) {
        Platform::Screen::Resize(width, height);
        world.App.Step(5);
        WheelToTheFoot(world, {width / 2.0f, height / 2.0f});
        const float u = height / 720.0f, areaWidth = width - 60.0f * u;
        // The area starts 96u down, under the title and the tabs beside it; rows are 52u high and 8u apart.
        const Vector2 switchFoot{30.0f * u + Min(220.0f * u, 0.28f * areaWidth) + 10.0f * u,
                                 96.0f * u + 2.0f * 60.0f * u + 52.0f * u - 1.0f * u};
        world.Click(switchFoot);
        EXPECT_TRUE(ThirdPersonView::On) << width << "x" << height;
        ThirdPersonView::On = false;
    }
}

// At 1200 x 1200 the tabs stand on a row of their own and the body starts at y 223, the movement page under its page
// buttons at 310. A page scrolled to its foot and left for another tab is shown again from its top: the HUD tab's
// first slider and the movement page's first row take a click there.
TEST(TallPages, APageLeftForAnotherTabIsShownAgainFromItsTop) {
    PlayedWorld world;
    Platform::Screen::Resize(1200, 1200);
    const float u = 1200.0f / 720.0f;
    for (const int tab : {1, 0, 1}) {
        world.Screens().ShowSettings(tab, 0);
        world.App.Step(5);
        WheelToTheFoot(world, {600.0f, 700.0f});
    }
    world.Screens().ShowSettings(0, 0);
    world.App.Step(5);
    world.Click({760.0f, 310.0f + 25.0f * u});  // The second of the walking schemes.
    EXPECT_EQ(Settings::Hud.Foot, MoveScheme::FixedStick);
    Settings::Hud.Foot = MoveScheme::FloatingStick;

    world.Screens().ShowSettings(1, 0);
    world.App.Step(5);
    const float opacity = Settings::Hud.ButtonOpacity;
    world.Click({60.0f, 223.3f + 45.0f * u});  // The left end of the buttons' opacity slider.
    EXPECT_LT(Settings::Hud.ButtonOpacity, opacity);
    Settings::Hud.ButtonOpacity = opacity;
}

// On a phone at 320 x 180 the admin actions' rows are 44 px high and 2 px apart, and the third-person switch, the
// third row's first button, stands under y 150. A finger put on it and drawn a row up scrolls the actions a row and
// switches nothing; the switch is then a row higher.
TEST(TallPages, AFingerDrawnUpFromAButtonScrollsTheAdminActionsOnATouchScreen) {
    PlayedWorld world(true);
    Platform::Screen::Resize(320, 180);
    world.Root->AdminOpen = true;
    world.App.Step(5);
    const Vector2 onTheSwitch{80.0f, 150.0f};
    world.Tap(onTheSwitch);
    ASSERT_TRUE(ThirdPersonView::On);
    world.Tap(onTheSwitch);
    ASSERT_FALSE(ThirdPersonView::On);

    constexpr float RowPitch = 46.0f;
    Inject::TouchDown(0, onTheSwitch);
    world.App.Step(2);
    for (int step = 1; step <= 8; ++step) {
        Inject::TouchMove(0, onTheSwitch - Vector2{0.0f, RowPitch * static_cast<float>(step) / 8.0f});
        world.App.Step(1);
    }
    Inject::TouchUp(0);
    world.App.Step(3);
    EXPECT_FALSE(ThirdPersonView::On) << "the switch fired at the end of a scroll";
    world.Tap(onTheSwitch - Vector2{0.0f, RowPitch});
    EXPECT_TRUE(ThirdPersonView::On);
    ThirdPersonView::On = false;
}

// At 1280 x 720 the keys page starts at y 134 under its page buttons, in two columns 580 px wide from x 48, its rows
// 40 px high; the first action's key is the right 38 % of the first row. A mouse button pressed beside the page
// buttons, outside the page, ends the capture as one pressed on the page does.
TEST(TallPages, AMouseButtonPressedOutsideTheKeysPageEndsAKeyCapture) {
    PlayedWorld world;
    world.Screens().ShowSettings(0, 3);
    world.App.Step(5);
    world.Click({48.0f + 0.81f * 580.0f, 134.0f + 20.0f});
    Inject::MouseTo({900.0f, 101.0f});
    world.App.Step(1);
    Inject::KeyDown(KeyCode::Mouse3);
    world.App.Step(2);
    Inject::KeyUp(KeyCode::Mouse3);
    world.App.Step(2);
    EXPECT_EQ(KeyBinds::Key(KeyBinds::Act::Forward), KeyCode::Mouse3);
    KeyBinds::ResetAll();
}

}  // namespace
}  // namespace OstrelKethra::Client
