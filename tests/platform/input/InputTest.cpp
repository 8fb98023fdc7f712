/*
 * Drives the input layer with events made by Inject and checks what Input reports once BeginFrame
 * has run. Injected events wait until the next BeginFrame, so each test queues some, starts a
 * frame, then reads presses, holds, releases, touches or axes. The number and places of the
 * BeginFrame calls are therefore part of what is tested: moving one changes which events share a
 * frame.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/input/Inject.h"
#include "platform/system/Screen.h"

namespace OstrelKethra::Platform {
namespace {

struct InputTest : testing::Test {
    // Input is reached through static calls, so its state outlives a test. gtest destroys the
    // fixture after each test, even one whose assertion failed, so the reset still runs.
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
    // The down and the up are both kept as events, although Held is already false.
    EXPECT_EQ(Input::FrameEvents().size(), 2u);
    Input::BeginFrame();
    EXPECT_FALSE(Input::Pressed(KeyCode::Tab) || Input::Released(KeyCode::Tab));

    Inject::KeyStroke(KeyCode::Mouse0);
    Input::BeginFrame();
    // Unlike Tab above, the button is still held here. Its release comes with the next BeginFrame,
    // with nothing more injected.
    EXPECT_TRUE(Input::Pressed(KeyCode::Mouse0) && Input::Held(KeyCode::Mouse0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::Released(KeyCode::Mouse0));
    EXPECT_FALSE(Input::Pressed(KeyCode::Mouse0) || Input::Held(KeyCode::Mouse0));
}

// Shift+2 made and let go between two frames, in each order of the releases and with Shift held from before.
TEST_F(InputTest, AChordInsideOneFrameKeepsItsModifier) {
    struct Case {
        bool ShiftFromBefore;
        bool ShiftLetGoFirst;
    };
    for (const Case chord : {Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << chord.ShiftFromBefore << chord.ShiftLetGoFirst);
        Inject::KeyDown(KeyCode::LeftShift);
        // A frame here makes Shift a key held from before, so that only the 2 is pressed in the
        // frame under test.
        if (chord.ShiftFromBefore) Input::BeginFrame();
        Inject::KeyDown(KeyCode::Alpha2);
        if (chord.ShiftLetGoFirst) Inject::KeyUp(KeyCode::LeftShift);
        Inject::KeyUp(KeyCode::Alpha2);
        if (!chord.ShiftLetGoFirst) Inject::KeyUp(KeyCode::LeftShift);
        Input::BeginFrame();
        EXPECT_TRUE(Input::Pressed(KeyCode::Alpha2) && Input::Held(KeyCode::LeftShift));
        Input::BeginFrame();
        EXPECT_TRUE(Input::Released(KeyCode::LeftShift));
        EXPECT_FALSE(Input::Held(KeyCode::LeftShift) || Input::Held(KeyCode::Alpha2));
        // Moves past the frame that reports the release, so that the next case does not start in
        // it.
        Input::BeginFrame();
    }
    // Letting go of Shift alone, with nothing pressed in that frame, is seen at once.
    Inject::KeyDown(KeyCode::LeftShift);
    Input::BeginFrame();
    Inject::KeyUp(KeyCode::LeftShift);
    // The order matters: Shift goes up before the 3 goes down, so the release is not put off as it
    // is in the chords above.
    Inject::KeyStroke(KeyCode::Alpha3);
    Input::BeginFrame();
    EXPECT_TRUE(Input::Pressed(KeyCode::Alpha3) && !Input::Held(KeyCode::LeftShift));
}

TEST_F(InputTest, AQuickTapShowsBothPhasesAndOnlyTheFirstFingerIsThePointer) {
    Inject::TouchDown(0, {10, 20});
    Inject::TouchDown(1, {300, 40});
    // Finger 0 comes and goes before any frame has begun. It is reported as Began, then Ended, and
    // is gone in the third frame, which leaves finger 1 alone.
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
    // The two motions add up to (20, 10). The axes give a tenth of that with Y turned round: (2,
    // -1).
    EXPECT_EQ(Input::MouseAxes(), Vector2(2.0f, -1.0f));
    EXPECT_EQ(Input::MousePosition(), Screen::FlipY({}));
}

}  // namespace
}  // namespace OstrelKethra::Platform
