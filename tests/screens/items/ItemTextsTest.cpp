/*
 * Checks the item windows' small pure helpers against fixed examples, with no client or server:
 * the Russian plural forms, the clock and running time texts, and the padlock, drawn as text so
 * that its shape can be compared row by row.
 */
#include <gtest/gtest.h>

#include "screens/items/CupboardWindow.h"
#include "screens/items/SupplyCrateWindow.h"
#include "screens/items/VehicleTankWindow.h"
#include "screens/widgets/Padlock.h"

namespace OstrelKethra::Client {
namespace {

TEST(ItemTexts, CountsTakeTheirRussianForm) {
    // The teens are the trap: 21 takes the form of 1, but 11 and 111 take that of 5, as do zero
    // and negative counts.
    const std::pair<int, std::string_view> cases[] = {
        {1, "постройка"},  {2, "постройки"},  {5, "построек"},   {11, "построек"}, {12, "построек"},
        {21, "постройка"}, {22, "постройки"}, {111, "построек"}, {0, "построек"},  {-3, "построек"}};
    for (const auto& [count, word] : cases) {
        EXPECT_EQ(Plural(count, "постройка", "постройки", "построек"), word) << count;
    }
}

TEST(ItemTexts, SmokeAndFuelReadAsClocks) {
    EXPECT_EQ(SmokeClock(125.0f), "2:05");
    EXPECT_EQ(SmokeClock(59.5f), "0:59");
    // From 150 s the text gives whole minutes, rounded down; 119.2 s is still in seconds, rounded
    // up.
    const std::pair<float, std::string_view> times[] = {
        {150.0f, "≈ 2 мин на полном газу"}, {90.0f, "≈ 90 с на полном газу"}, {119.2f, "≈ 120 с на полном газу"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(RunningTimeText(seconds), text) << seconds;
    EXPECT_NE(RunningTimeText(0.4f).find("пусто"), std::string::npos);
}

TEST(ItemTexts, ThePadlockHasAnArchABodyAndARoundTopKeyhole) {
    std::string picture;
    for (int row = 31; row >= 0; --row) {
        for (int column = 0; column < 32; ++column) picture += PadlockInk(column, row) ? '#' : '.';
        picture += '\n';
    }
    // Row 31 is printed first and each line is 33 characters with its newline, so row 27 starts at
    // 4 * 33 = 132.
    const auto rowOf = [&](int row) { return std::string_view(picture).substr((31 - row) * 33, 32); };
    EXPECT_EQ(rowOf(27).find('#'), 12u) << "the top of the arch\n" << picture;
    EXPECT_EQ(rowOf(10).substr(14, 4), "....") << "the keyhole's stem\n" << picture;
    EXPECT_EQ(rowOf(10).substr(7, 4), "####") << "the body\n" << picture;
    EXPECT_EQ(rowOf(2).find('#'), 7u) << "a rounded corner\n" << picture;
    EXPECT_EQ(rowOf(1).find('#'), std::string_view::npos);
}

}  // namespace
}  // namespace OstrelKethra::Client
