/*
 * Feeds injected mouse, touch, key and text input to GUI controls and checks what they return or
 * edit. A callback given to Show runs once for every event of a frame, so the variables it
 * captures carry clicks, values and scroll positions from one call to the next. Input is injected
 * first, App.Step or a helper such as Click lets the frames handle it, and the results are read
 * after that.
 */
#include <gtest/gtest.h>

#include "platform/gui/GuiContext.h"
#include "platform/input/Input.h"
#include "platform/system/Clipboard.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Platform {
namespace {

using enum GuiEventType;

struct GuiControls : testing::Test, GuiFixture {
    void Chord(KeyCode modifier, KeyCode key) {
        Inject::KeyDown(modifier);
        Inject::KeyStroke(key);
        Inject::KeyUp(modifier);
        App.Step();
    }
};

TEST_F(GuiControls, AFrameIsLayoutThenEachEventThenRepaintAndAUsedEventStaysUsed) {
    std::vector<GuiEventType> first, second;
    float wheel = 0.0f;
    Show([&] {
        first.push_back(Gui::Current().Type);
        if (Gui::Current().Type == ScrollWheel) wheel = Gui::Current().Delta.Y;
        // Layout and Repaint are used here too, yet the second callback must still see them under
        // their own types; only the wheel and the key press become Used, and KeyUp passes
        // untouched.
        if (Gui::Current().Type != KeyUp) Gui::Current().Use();
    });
    Show([&] { second.push_back(Gui::Current().Type); });
    Inject::Wheel(-1.0f);
    Inject::KeyStroke(KeyCode::E);
    App.Step();
    EXPECT_EQ(first, (std::vector{Layout, ScrollWheel, KeyDown, KeyUp, Repaint}));
    EXPECT_EQ(second, (std::vector{Layout, Used, Used, KeyUp, Repaint}));
    EXPECT_EQ(wheel, 3.0f);
}

TEST_F(GuiControls, AButtonFiresOnReleaseOverItselfByMouseOrFinger) {
    int clicks = 0, clicksUnderneath = 0;
    Show([&] {
        clicks += Gui::InvisibleButton({10, 10, 50, 50});
        clicksUnderneath += Gui::InvisibleButton({10, 10, 150, 50});
    });
    // A click takes two steps: after the first the button is held as the hot control, and the
    // release that fires it comes in the second.
    Inject::Click({20, 20});
    App.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(Gui::HotControl(), 0);
    App.Step();
    EXPECT_EQ(clicks, 1);

    // The first drag leaves the upper button, which ends at x = 60, and lets go over the wider
    // one; the second starts outside both. Press and release must fall on the same button, so
    // neither counts.
    Drag({20, 20}, {100, 20});
    Drag({200, 20}, {20, 20});
    EXPECT_EQ(clicks, 1);

    Inject::TouchDown(0, {20, 20});
    Inject::TouchUp(0);
    App.Step(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(clicksUnderneath, 0);
    EXPECT_EQ(Gui::HotControl(), 0);
}

TEST_F(GuiControls, ClippedDisabledAndLockedOutButtonsTakeNoClick) {
    int clicks = 0;
    bool enabled = true;
    Show([&] {
        Gui::SetEnabled(enabled);
        Gui::SetMatrix(GuiMatrix::Scale({2, 2}));
        Gui::BeginGroup({50, 50, 20, 20});
        // On the screen the group spans 100 to 140 and the button starts at (50 + 10) * 2 = 120:
        // 110 misses the button, 150 is on it but clipped by the group, and 130 hits.
        clicks += Gui::InvisibleButton({10, 0, 100, 20});
        Gui::EndGroup();
    });
    Click({110, 110});
    Click({150, 110});
    EXPECT_EQ(clicks, 0);
    Click({130, 110});
    EXPECT_EQ(clicks, 1);

    Input::SetCursorLocked(true);
    Click({130, 110});
    Input::SetCursorLocked(false);
    enabled = false;
    Click({130, 110});
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiControls, SlidersTogglesAndScrollViewsFollowThePointer) {
    float value = 0.0f;
    bool ticked = false;
    Vector2 scroll;
    int rowClicks = 0;
    Show([&] {
        value = Gui::HorizontalSlider({0, 0, 112, 20}, value, 0.0f, 10.0f);
        ticked = Gui::Toggle({0, 30, 100, 20}, ticked, "Сетка");
        scroll = Gui::BeginScrollView({150, 0, 100, 100}, scroll, {0, 0, 80, 400});
        rowClicks += Gui::InvisibleButton({0, 380, 80, 20});
        Gui::EndScrollView();
    });
    Click({56, 10});
    EXPECT_FLOAT_EQ(value, 5.0f);
    Drag({56, 10}, {300, 150});
    EXPECT_EQ(value, 10.0f);
    Click({50, 40});
    EXPECT_TRUE(ticked);

    Inject::MouseTo({160, 50});
    Inject::Wheel(-1.0f);
    App.Step();
    EXPECT_EQ(scroll.Y, 60.0f);
    // x = 243 is right of the content, which ends at 150 + 80, so this drags the scrollbar. The
    // scroll stops at 400 - 100 = 300, which brings the row from 380 up to 80, under the click at
    // y = 90.
    Drag({243, 25}, {243, 190});
    EXPECT_EQ(scroll.Y, 300.0f);
    Click({160, 90});
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(GuiControls, ATextFieldEditsCharactersNotBytes) {
    std::string text;
    Show([&] { Gui::TextField({0, 0, 200, 30}, text, 8); });
    Inject::Text("нет");
    Click({100, 10});
    EXPECT_EQ(text, "");

    Inject::Text("Ёж и уж — звери");
    App.Step();
    EXPECT_EQ(text, "Ёж и уж ");
    Inject::KeyStroke(KeyCode::Backspace);
    Chord(KeyCode::LeftShift, KeyCode::LeftArrow);
    Chord(KeyCode::LeftControl, KeyCode::X);
    EXPECT_EQ(text, "Ёж и у");
    EXPECT_EQ(Clipboard::Get(), "ж");

    // Six of the eight characters are taken, so only two of the pasted ones fit, and the line
    // break goes in as a space.
    Clipboard::Set("я\nи ты");
    Inject::KeyStroke(KeyCode::Home);
    Chord(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(text, "я Ёж и у");

    Drag({190, 10}, {0, 10});
    Inject::Text("Ю");
    App.Step();
    EXPECT_EQ(text, "Ю");
}

// A click puts the caret at the nearer edge of a letter with its mark, as of one without: the mark is drawn over the
// letter, so that the letter's right half had put the caret before it.
TEST_F(GuiControls, AClickPutsTheCaretAtTheNearerEdgeOfALetterWithItsMark) {
    // Two letters of two code points each. The caret counts code points, so it may stand at 0, 2
    // and 4 but not at 1 or 3.
    std::string text = "е\u0308е\u0308";
    GuiStyle style = GuiSkin::TextField();
    Show([&] { Gui::TextField({0, 0, 200, 30}, text, 8, style, "marks"); });
    App.Step();
    style.RichText = style.WordWrap = false;
    GuiContext::Get().LayOut("е\u0308", style);
    const float letter = GuiContext::Get().Layout.Width();
    for (const auto& [across, caret] :
         {std::pair(0.25f, 0), std::pair(0.75f, 2), std::pair(1.25f, 2), std::pair(1.75f, 4)}) {
        Click({style.Padding.Left + across * letter, 15});
        EXPECT_EQ(GuiContext::Get().Focus.Editor.Caret(), caret) << across;
    }
}

TEST_F(GuiControls, NamedFocusLeavesEnterToTheOwnerAndEndsWithTheField) {
    std::string text = "при";
    bool shown = true, entered = false;
    Show([&] {
        if (shown) Gui::TextField({0, 0, 200, 30}, text, 20, GuiSkin::TextField(), "chat");
        entered |= Gui::Current().IsKeyDown(KeyCode::Return);
    });
    Gui::Focus("chat");
    Inject::Text("вет");
    Inject::KeyStroke(KeyCode::Return);
    App.Step();
    EXPECT_EQ(text, "привет");
    EXPECT_TRUE(entered);

    // The owner empties the string while the caret stands behind six characters; the next text
    // must still go in, and the focus must stay.
    text.clear();
    Inject::Text("!");
    App.Step();
    EXPECT_EQ(text, "!");
    EXPECT_TRUE(Gui::IsFocused("chat"));
    shown = false;
    App.Step();
    EXPECT_FALSE(Gui::AnyFieldFocused());
}

}  // namespace
}  // namespace OstrelKethra::Platform
