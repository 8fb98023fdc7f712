/*
 * Pins how a script line is split into words and read as numbers or members, and which of a
 * command table's handlers a line reaches.
 */
#include <gtest/gtest.h>

#include "runner/script/CommandTable.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {
namespace {

TEST(ScriptLine, OnlyAWholeLineIsAComment) {
    EXPECT_FALSE(ScriptLine("  # wait 1").IsCommand());
    EXPECT_FALSE(ScriptLine(" \t\r").IsCommand());
    EXPECT_TRUE(ScriptLine("wait#1 2").IsCommand());
    // The tab ends word 0, the two spaces come back as one, and the trailing carriage return is
    // dropped.
    EXPECT_EQ(ScriptLine("toast\tкод  #1\r").Rest(1), "код #1");
}

TEST(ScriptLine, RefusesWhatDoesNotParse) {
    // Word 0 is the command. Words 4 and 5 are "1,5" and "nan", and index 6 is past the end:
    // without a fallback that throws, whereas index 9 gets its fallback of 7.
    const ScriptLine line("give Wood wood 2 1,5 nan");
    EXPECT_EQ(line.Member<ItemId>(1), ItemId::Wood);
    EXPECT_EQ(line.Member<ItemId>(3), ItemId::Stone);
    EXPECT_EQ(line.Number(9, 7.0f), 7.0f);
    EXPECT_THROW(line.Member<ItemId>(2), ScriptError);
    for (const int index : {4, 5, 6}) EXPECT_THROW(line.Number(index), ScriptError) << index;
}

TEST(CommandTable, PrefersTwoWordsAndTheFirstClaim) {
    CommandTable table;
    std::string heard;
    table.Add("look", [&](const ScriptLine&) { heard += 'a'; });
    table.Add("look", [&](const ScriptLine&) { heard += 'b'; });
    table.Add("look abs", [&](const ScriptLine&) { heard += 'c'; });
    // An unclaimed line is done at once too, and adds no letter.
    for (const char* text : {"look 1 2", "look abs 1 2", "unknown"}) EXPECT_TRUE(table.Run(ScriptLine(text)).Done());
    EXPECT_EQ(heard, "ac");
}

}  // namespace
}  // namespace OstrelKethra::Client
