#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/input/Inject.h"
#include "platform/system/Screen.h"

namespace OstrelKethra::Platform {
namespace {

struct InputTest : testing::Test {
    ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, APressLastsOneFrameAndLosingTheFocusReleasesEverything) {
    Inject::KeyDown(KeyCode::W);
    Input::BeginFrame();
    EXPECT_TRUE(Input::Pressed(KeyCode::W));
    Inject::KeyDown(KeyCode::W);  // Auto-repeat.
    Input::BeginFrame();
    EXPECT_FALSE(Input::Pressed(KeyCode::W));
    EXPECT_TRUE(Input::Held(KeyCode::W));
    Inject::Focus(false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::Released(KeyCode::W));
    EXPECT_FALSE(Input::Held(KeyCode::W) || Input::HasFocus());
}

// A key tapped between two frames still counts as pressed in the next; a button's release waits a frame.
TEST_F(InputTest, ATapBetweenFramesIsPressedInTheNext) {
    Inject::KeyStroke(KeyCode::Tab);
    Input::BeginFrame();
    EXPECT_TRUE(Input::Pressed(KeyCode::Tab));
    EXPECT_TRUE(Input::Released(KeyCode::Tab));
    EXPECT_FALSE(Input::Held(KeyCode::Tab));
    EXPECT_EQ(Input::FrameEvents().size(), 2u);
    Input::BeginFrame();
    EXPECT_FALSE(Input::Pressed(KeyCode::Tab) || Input::Released(KeyCode::Tab));

    Inject::KeyStroke(KeyCode::Mouse0);
    Input::BeginFrame();
    EXPECT_TRUE(Input::Pressed(KeyCode::Mouse0) && Input::Held(KeyCode::Mouse0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::Released(KeyCode::Mouse0));
    EXPECT_FALSE(Input::Pressed(KeyCode::Mouse0) || Input::Held(KeyCode::Mouse0));
}

TEST_F(InputTest, AQuickTapShowsBothPhasesAndOnlyTheFirstFingerIsThePointer) {
    Inject::TouchDown(0, {10, 20});
    Inject::TouchDown(1, {300, 40});
    Inject::TouchUp(0);
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[1].Position, Screen::FlipY({300, 40}));
    EXPECT_EQ(Input::MousePosition(), Screen::FlipY({10, 20}));
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::Released(KeyCode::Mouse0));
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(InputTest, ALockedCursorStaysPutWhileTheAxesSumTheMotion) {
    Input::SetCursorLocked(true);
    Inject::MouseTo({50, 50});
    Inject::MouseBy({10, 5});
    Inject::MouseBy({10, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::MouseAxes(), Vector2(2.0f, -1.0f));
    EXPECT_EQ(Input::MousePosition(), Screen::FlipY({}));
}

}  // namespace
}  // namespace OstrelKethra::Platform
