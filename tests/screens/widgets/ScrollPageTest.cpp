#include <gtest/gtest.h>

#include "screens/widgets/ScrollPage.h"
#include "screens/widgets/Ui.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Client {
namespace {

// A page of a slider at its top, a button under it and a button at its foot, shown in a room a third of its height,
// with the bar 5 px right of the room.
struct ScrolledPage : testing::Test, GuiFixture {
    ScrolledPage() {
        Show([this] {
            const Rect page = _page.Begin(Room, 0, 1.0f);
            Top = page.Y;
            Value = _ui.Slider({0.0f, page.Y + 10.0f, 150.0f, 30.0f}, Value, 0.0f, 1.0f);
            MiddleClicks += Gui::InvisibleButton({0.0f, page.Y + 50.0f, 100.0f, 40.0f});
            Clicks += Gui::InvisibleButton({0.0f, page.Y + PageHeight - 40.0f, 100.0f, 40.0f});
            _page.End(page.Y + PageHeight, 1.0f);
        });
        App.Step(2);
    }

    void WheelOverTheRoom(float notches) {
        Inject::MouseTo(Room.Center());
        Inject::Wheel(notches);
        App.Step(2);
    }

    static constexpr Rect Room{20.0f, 20.0f, 200.0f, 100.0f};
    static constexpr float BarX = 226.0f;
    float PageHeight = 300.0f;
    float Top = 0.0f, Value = 0.0f;
    int Clicks = 0, MiddleClicks = 0;

private:
    Ui _ui;
    ScrollPage _page;
};

TEST_F(ScrolledPage, TheWheelBringsTheFootIntoTheRoomAsFarAsItGoes) {
    const Vector2 roomFoot{70.0f, Room.YMax() - 20.0f};
    Click(roomFoot);
    EXPECT_EQ(Clicks, 0) << "the button lies below the room";
    WheelOverTheRoom(-50.0f);
    EXPECT_EQ(Top, Room.Height - PageHeight);
    Click(roomFoot);
    EXPECT_EQ(Clicks, 1);
    WheelOverTheRoom(50.0f);
    EXPECT_EQ(Top, 0.0f);
}

TEST_F(ScrolledPage, ASliderKeepsItsDragAndADragBesideTheControlsScrolls) {
    Drag({Room.X + 15.0f, Room.Y + 25.0f}, {Room.X + 90.0f, Room.Y + 10.0f});
    EXPECT_GT(Value, 0.4f);
    EXPECT_EQ(Top, 0.0f) << "the slider's drag scrolled the page";
    Drag({Room.X + 180.0f, Room.Y + 90.0f}, {Room.X + 180.0f, Room.Y + 30.0f});
    EXPECT_EQ(Top, -60.0f);
}

TEST_F(ScrolledPage, APageThatFitsItsRoomStays) {
    PageHeight = 80.0f;
    App.Step(2);
    WheelOverTheRoom(-50.0f);
    Drag({Room.X + 180.0f, Room.Y + 70.0f}, {Room.X + 180.0f, Room.Y + 10.0f});
    EXPECT_EQ(Top, 0.0f);
}

// Past 8 px of travel a press on a button scrolls the page, and the button lets it go without firing.
TEST_F(ScrolledPage, APressOnAButtonScrollsOnceItTravelsPastTheSlop) {
    const Vector2 onTheButton{Room.X + 50.0f, Room.Y + 70.0f};
    Drag(onTheButton, onTheButton - Vector2{0.0f, 5.0f});
    EXPECT_EQ(MiddleClicks, 1);
    EXPECT_EQ(Top, 0.0f);
    Drag(onTheButton, onTheButton - Vector2{0.0f, 30.0f});
    EXPECT_EQ(MiddleClicks, 1) << "the button fired at the end of a scroll";
    EXPECT_EQ(Top, -30.0f);
}

TEST_F(ScrolledPage, ADragThatLeavesTheRoomScrollsOnUntilItsRelease) {
    Drag({Room.X + 180.0f, Room.Y + 90.0f}, {Room.X + 180.0f, Room.Y - 60.0f});
    EXPECT_EQ(Top, -150.0f);
}

// The thumb is a third of the track, 33 px of its 100, and travels the other 67 px over the page's 200.
TEST_F(ScrolledPage, TheBarsThumbFollowsThePointerThatTookHoldOfIt) {
    Drag({BarX, Room.Y + 10.0f}, {BarX, Room.Y + 10.0f + 100.0f / 3.0f});
    EXPECT_NEAR(Top, -100.0f, 0.01f);
    Click({BarX, Room.Y + 5.0f});
    EXPECT_EQ(Top, 0.0f) << "a press above the thumb brings the thumb there";
}

}  // namespace
}  // namespace OstrelKethra::Client
