/*
 * Checks how an action is given a new key: Rebind takes it, swaps it with the action that holds
 * it, or refuses with a message and changes nothing. Set writes a binding without that judgement,
 * which lets the tests build clashing states. The bindings live in the shared settings and the key
 * states in Input, so the fixture resets both after each test.
 */
#include "settings/KeyBinds.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "platform/input/Inject.h"
#include "platform/input/Input.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::KeyBinds {
namespace {

struct KeyBindsTest : testing::Test {
    ~KeyBindsTest() override {
        ResetAll();
        Input::Reset();
    }
};

TEST_F(KeyBindsTest, RebindingSwapsRefusesOrDoesNothing) {
    // The right Shift counts as the left one that Sprint already has, so there is no message and
    // no change.
    EXPECT_EQ(Rebind(Act::Sprint, KeyCode::RightShift), "");
    EXPECT_EQ(Rebind(Act::Use, KeyCode::F1), "«F1» занята: Админ-панель. Выберите другую клавишу.");
    EXPECT_NE(Rebind(Act::Jump, KeyCode::F), "");
    EXPECT_EQ(Current(), KeyDefaults::DefaultKeys());

    // View may take F although Jump may not: a fixed key blocks only the actions that act where it
    // does.
    EXPECT_EQ(Rebind(Act::View, KeyCode::F), "");
    EXPECT_EQ(Rebind(Act::Sprint, KeyCode::LeftControl), "«Ctrl» была у «Присесть (держать)»: теперь у него «Shift».");
    EXPECT_EQ(Key(Act::CrouchHold), KeyCode::LeftShift);
    // Down shares the left Ctrl without clashing with Sprint, so the swap leaves it alone.
    EXPECT_EQ(Key(Act::Down), KeyCode::LeftControl);
    EXPECT_TRUE(Settings::Dirty);

    Rebind(Act::Sprint, KeyCode::LeftShift);
    EXPECT_TRUE(IsDefault(Act::Sprint) && IsDefault(Act::CrouchHold));
}

TEST_F(KeyBindsTest, ASwapThatWouldHandTheOtherActionAFixedKeyIsRefused) {
    const struct {
        Act Action;
        KeyCode First, Then;
        std::string_view Said;
    } cases[] = {
        {Act::View, KeyCode::F, KeyCode::W,
         "«W» у «Вперёд», а ему нельзя отдать «F» — пешком она занята: Удар (F). Выберите другую клавишу."},
        {Act::Build, KeyCode::LeftArrow, KeyCode::E,
         "«E» у «Взять / сесть», а ему нельзя отдать «LeftArrow» — в транспорте она занята: Стрелка влево. Выберите "
         "другую клавишу."},
        {Act::View, KeyCode::Alpha3, KeyCode::M,
         "«M» у «Карта», а ему нельзя отдать «3» — пешком она занята: Слот 3. Выберите другую клавишу."},
    };
    for (const auto& [action, first, then, said] : cases) {
        ResetAll();
        EXPECT_EQ(Rebind(action, first), "");
        // Taken after the first rebinding, so a refusal must keep that binding too, not fall back
        // to the defaults.
        const KeyDefaults::KeyList before = Current();
        EXPECT_EQ(Rebind(action, then), said);
        EXPECT_EQ(Current(), before);
    }
    // A key fixed everywhere, as saved preferences may hold one, is named without a place.
    ResetAll();
    // Rebind would refuse F1, so Set has to put it there.
    Set(Act::View, KeyCode::F1);
    EXPECT_EQ(Rebind(Act::View, KeyCode::W),
              "«W» у «Вперёд», а ему нельзя отдать «F1» — она занята: Админ-панель. Выберите другую клавишу.");
}

TEST_F(KeyBindsTest, ClashesAreMarkedOnBothSides) {
    EXPECT_EQ(std::ranges::count(Clashing(), true), 0);
    Set(Act::Map, KeyCode::W);
    Set(Act::Build, KeyCode::Alpha3);
    // Map and Forward are both marked for W, but Build alone for 3, whose other side is a fixed
    // key outside this list: three in all.
    EXPECT_EQ(std::ranges::count(Clashing(), true), 3);
    EXPECT_TRUE(Clashing()[static_cast<size_t>(Act::Forward)]);
}

TEST_F(KeyBindsTest, TwinsCountAndNumbersThatNameNoKeyNeverDo) {
    Settings::Hud = HudPrefs::Parse("k.use=999;k.map=200");
    Inject::KeyDown(KeyCode::RightShift);
    Input::BeginFrame();
    EXPECT_TRUE(Held(Act::Sprint) && Down(Act::Sprint));
    EXPECT_FALSE(Held(Act::Use) || Down(Act::Use) || Held(Act::Map));
    // With no key name to show, the stored number itself is shown.
    EXPECT_EQ(Name(Act::Use), "999");
    EXPECT_EQ(Name(KeyCode::Alpha7), "7");
}

}  // namespace
}  // namespace OstrelKethra::Client::KeyBinds
