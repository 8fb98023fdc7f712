#include <gtest/gtest.h>

#include "base/EnumNames.h"
#include "base/Math.h"
#include "base/Numbers.h"
#include "base/Utf8.h"

namespace OstrelKethra {
namespace {

OSTREL_ENUM(Fruit, std::uint8_t, Apple, Pear = 5,
            Plum,  // Comments and a trailing comma are not members.
);

TEST(Utf8, WorksOnCharactersNotBytes) {
    EXPECT_EQ(Utf8::Length("Ёж ok"), 5);
    EXPECT_EQ(Utf8::Substring("Привет", 1, 3), "рив");
    EXPECT_EQ(Utf8::Left("да", 9), "да");
    EXPECT_EQ(Utf8::ToLower("ЁЖ Ok"), "ёж ok");
    EXPECT_EQ(Utf8::Trim("\u00A0 а б\n"), "а б");
}

TEST(Utf8, ALetterWithItsMarksOrAnEmojiSequenceIsOneToTheEye) {
    const struct {
        std::string_view Text;
        int Position, Before, After;
    } cases[] = {
        {"е\u0308ж", 1, 0, 2},                                  // ё written as a letter and a mark.
        {"ok", 1, 1, 1},                                        // Between plain letters.
        {"a\U0001F44D\U0001F3FD", 2, 1, 3},                     // A thumb with its skin tone.
        {"\U0001F1F7\U0001F1FA\U0001F1EC\U0001F1E7", 3, 2, 4},  // Two flags, each of two letters.
        {"\U0001F468\u200D\U0001F467!", 1, 0, 3},               // A man joined to a girl.
        {"\u0439\u0438\u0306", 1, 1, 1},                        // й composed, then written as и and a breve.
        {"\u0439\u0438\u0306", 2, 1, 3},
        {"a\u0301\u0302\u0323b", 2, 0, 4},            // Three marks on one letter.
        {"\U0001F1F7\U0001F1FA\U0001F1EC", 1, 0, 2},  // A flag and half of another.
        {"\U0001F1F7\U0001F1FA\U0001F1EC", 3, 3, 3},
        {"\U0001F3F3\uFE0F\u200D\U0001F308", 2, 0, 4},  // A flag joined to a rainbow.
        // A black flag with the tags that make it a country's.
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", 3, 0, 7},
        {"1\uFE0F\u20E3", 1, 0, 3},                         // A digit in its keycap.
        {"\U0001F469\U0001F3FD\u200D\U0001F4BB", 3, 0, 4},  // A skin tone inside a joined sequence.
        {"\u0301a", 1, 1, 1},                               // A mark with no letter before it.
        {"да", 9, 2, 2},                                    // Beyond the end.
        {"", 0, 0, 0},
    };
    for (const auto& [text, position, before, after] : cases) {
        const Utf8::GraphemeStops stops = Utf8::GraphemeStopsAround(text, position);
        EXPECT_EQ(stops.Before, before) << text;
        EXPECT_EQ(stops.After, after) << text;
    }
    EXPECT_EQ(Utf8::LeftGraphemes("и\u0306од", 1), "");
    EXPECT_EQ(Utf8::LeftGraphemes("и\u0306од", 2), "и\u0306");
}

TEST(Utf8, RepairsOnlyBrokenSequences) {
    const struct {
        std::string_view Text, Repaired;
    } cases[] = {
        {"plain", "plain"},
        {"Ёж \U0001F600", "Ёж \U0001F600"},
        {"a\xD0", "a\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},            // An overlong slash.
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // A surrogate.
        {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
        // Long runs of ASCII are looked at eight bytes at a time: a fault after, inside or at the end of them.
        {"a run of ASCII, then Ёж", "a run of ASCII, then Ёж"},
        {"eleven byte\xFF", "eleven byte\uFFFD"},
        {"abc\xFF"
         "defghijk",
         "abc\uFFFDdefghijk"},
        {"sixteen bytes ok\xD0", "sixteen bytes ok\uFFFD"},
    };
    for (const auto& [text, repaired] : cases) EXPECT_EQ(Utf8::Repair(text), repaired) << text;
}

TEST(Numbers, FormatsByPattern) {
    const struct {
        float Value;
        const char *Pattern, *Text;
    } cases[] = {
        {2.5f, "0", "3"},
        {9.96f, "0.0", "10.0"},
        {1.005f, "0.00", "1.01"},
        {1.5f, "0.##", "1.5"},
        {2.0f, "0.##", "2"},
        {7.0f, "00", "07"},
        {1484.4f, "0.", "1484"},
        {12.0f, "0.k", "12k"},
        {-0.04f, "0.0", "0.0"},
        {-1.25f, "0.0", "-1.3"},
        {0.3f, "+0.0;-0.0", "+0.3"},
        {-3.0f, "+0.0;-0.0", "-3.0"},
        {-0.01f, "+0.0;-0.0", "+0.0"},
        {0.0f, "+0;-0;0", "0"},
        {NaN, "0.0", "NaN"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
}

TEST(Numbers, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    for (const char* text : {"", "1x", "1,5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(EnumNames, GoBothWays) {
    EXPECT_EQ(NameOf(Fruit{6}), "Plum");
    EXPECT_EQ(ParseEnum<Fruit>("pear"), Fruit::Pear);
    EXPECT_FALSE(ParseEnum<Fruit>("Fig"));
    EXPECT_FALSE(IsDefined(Fruit{1}));
    EXPECT_FALSE(IsDefined(Fruit{7}));
    EXPECT_FALSE(IsDefined(Fruit{255}));
    EXPECT_TRUE(IsDefined(Fruit::Apple));
    EXPECT_EQ(EnumValues<Fruit>().size(), 3u);
}

}  // namespace
}  // namespace OstrelKethra
