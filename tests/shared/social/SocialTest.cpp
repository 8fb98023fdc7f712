/*
 * Exercises the social rules: groups with their invitations, text cleaning, the chat rate limit
 * and map marks. The group tests are scripts in which each call depends on the membership left by
 * the calls before, so their order matters; ASSERT guards steps that later ones build on. Times
 * are passed in as plain seconds, which lets expiry and refill be tested without waiting.
 */
#include <gtest/gtest.h>

#include "base/Math.h"
#include "shared/social/GroupSet.h"
#include "shared/social/MapMarks.h"
#include "shared/social/RateLimiter.h"
#include "shared/social/SocialText.h"

namespace OstrelKethra::Shared {
namespace {

using enum GroupResult;

TEST(GroupSet, ATeamFillsUpAndPassesItsLeadOn) {
    GroupSet teams(SocialRules::MaxTeam, false);
    ASSERT_EQ(teams.Create(1), Ok);
    // Four invitations go out although three places are left. Room is checked on accepting, not on
    // inviting.
    for (int player = 2; player <= 5; ++player) ASSERT_EQ(teams.Invite(1, player, 0.0), Ok);
    EXPECT_EQ(teams.Invite(1, 2, 0.0), AlreadyInvited);
    for (const int player : {3, 2, 4}) ASSERT_EQ(teams.Accept(player, 1, 1.0), Ok);
    EXPECT_EQ(teams.Accept(5, 1, 1.0), Full);
    // Being turned away by a full team does not use up the invitation.
    EXPECT_EQ(teams.InvitesOf(5).size(), 1u);

    EXPECT_EQ(teams.Kick(2, 3), NotLeader);
    EXPECT_EQ(teams.Promote(1, 5), NotFound);
    ASSERT_EQ(teams.Leave(1), Ok);
    // The lead goes to player 3, who accepted first, not to the lowest number. The team is still
    // found under 1 after player 1 has left, so Get takes a team's id.
    EXPECT_EQ(teams.Get(1)->Leader, 3);
    EXPECT_EQ(teams.Kick(3, 2), Ok);
    EXPECT_EQ(teams.Kick(3, 4), Ok);
    EXPECT_EQ(teams.Leave(3), Ok);
    // The last member's leaving removes the team and, with it, the invitation still open for
    // player 5.
    EXPECT_TRUE(teams.All().empty() && teams.InvitesOf(5).empty());
}

TEST(GroupSet, InvitationsAreLimitedAndRunOut) {
    GroupSet teams(SocialRules::MaxTeam, false);
    for (int leader = 1; leader <= 9; ++leader) {
        teams.Create(leader);
        EXPECT_EQ(teams.Invite(leader, 50, 0.0), leader <= 8 ? Ok : TooManyInvites);
    }
    // An invitation made at 0 has run out at 120 exactly, which frees places for player 50 among
    // the eight allowed.
    EXPECT_EQ(teams.Invite(9, 50, 120.0), Ok);
    EXPECT_EQ(teams.Accept(50, 1, 120.0), NoInvite);
    EXPECT_EQ(teams.Decline(50, 9), Ok);
    EXPECT_TRUE(teams.Invites().empty());
}

TEST(GroupSet, ClanNamesAreCleanedAndUnique) {
    GroupSet clans(SocialRules::MaxClan, true);
    ASSERT_EQ(clans.Create(1, "  Серые   волки ", " св1 "), Ok);
    EXPECT_EQ(clans.Of(1)->Name, "Серые волки");
    EXPECT_EQ(clans.Of(1)->Tag, "СВ1");
    // Names and tags are compared without regard to case, Cyrillic included.
    EXPECT_EQ(clans.Create(2, "СЕРЫЕ ВОЛКИ", "AB"), NameTaken);
    EXPECT_EQ(clans.Create(2, "Лисы", "Св1"), TagTaken);
    // Length is counted in characters: these two letters take four bytes in UTF-8 and are still
    // too short.
    EXPECT_EQ(clans.Create(2, "Яя", "AB"), BadName);
    EXPECT_EQ(clans.Create(2, "<b>Лисы", "AB"), BadName);
    EXPECT_EQ(clans.Create(2, "Лисы", "ABCDEF"), BadTag);

    clans.Restore(7, "Лисы", "ЛС", 1, std::array{1, 2, 3});
    // Player 1 already belongs to the first clan and is dropped on restoring, so the lead falls to
    // the next member. New ids continue above the restored 7.
    EXPECT_EQ(clans.Get(7)->Members, (std::vector{2, 3}));
    EXPECT_EQ(clans.Get(7)->Leader, 2);
    EXPECT_EQ(clans.NextId(), 8);
}

TEST(SocialText, MarkupIsDefusedAndBrokenTextRepaired) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"Имя", "Имя"},
        {"<color=#f00>Вор</color>", "‹color=#f00›Вор‹/color›"},
        {"a\xFF<b", "a\uFFFD‹b"},
        {"\xD0<", "\uFFFD‹"},  // a character cut short before a bracket
        {"<<a>b<", "‹‹a›b‹"},
    };
    for (const auto& [raw, defused] : cases) EXPECT_EQ(SocialText::DefuseMarkup(raw), defused) << raw;
}

TEST(SocialText, ChatIsOneCleanLine) {
    EXPECT_EQ(SocialText::CleanChat(" \t\n "), "");
    EXPECT_EQ(SocialText::CleanChat("  да\t\n <b>\x01\u200B😀 нет "), "да ‹b› нет");
    EXPECT_EQ(SocialText::CleanChat(std::string(200, 'a')), std::string(160, 'a'));
    // The cut at 160 characters leaves a space at the end, which has to be trimmed after cutting.
    EXPECT_EQ(SocialText::CleanChat(std::string(159, 'a') + " b"), std::string(159, 'a'));
}

TEST(SocialText, TheFilterMasksWordsButNotTheirInnocentNeighbours) {
    EXPECT_EQ(SocialText::Filter("Три рубля, ХЛЕБА и команда"), "Три рубля, ХЛЕБА и команда");
    EXPECT_EQ(SocialText::Filter("Ну БЛЯха, Shitty!"), "Ну *****, ******!");
    EXPECT_EQ(SocialText::Filter("xyй"), "***") << "Latin look-alikes";
    // The mask starts where the matched part starts and runs to the end of the word, one asterisk
    // for each character.
    EXPECT_EQ(SocialText::Filter("unfucked up"), "un****** up");
}

TEST(RateLimiter, AllowsABurstAndThenASteadyRate) {
    RateLimiter limiter;
    const auto take = [&](double now) {
        return limiter.Take(now, SocialRules::ChatBurst, 1.0f / SocialRules::ChatRefillSeconds);
    };
    for (int line = 0; line < 5; ++line) EXPECT_EQ(take(100.0), line < 4);
    // After 1.5 s one more line is allowed, but not two.
    EXPECT_TRUE(take(101.5));
    EXPECT_FALSE(take(101.5));
}

TEST(MapMarks, TheGridIsLetteredFromTheNorthWest) {
    EXPECT_EQ(MapGrid::Label(-1000.0f, 400.0f), "A1");
    EXPECT_EQ(MapGrid::Label(400.0f, -400.0f), "H8");
    // Eight cells of 100 from -400 to 400 fit these results: x = -0.1 falls in the fourth column,
    // D, and z = -0.1 in the fifth row, as rows count southward from +Z.
    EXPECT_EQ(MapGrid::Label(-0.1f, -0.1f), "D5");
    EXPECT_EQ(MapGrid::ColumnName(26), "AA");
}

TEST(MapMarks, OnlyMembersSeeATeamsMarks) {
    MapMarkBook book;
    EXPECT_FALSE(book.Set(1, 398.5f, 0.0f) || book.Set(1, 0.0f, NaN));
    for (const int owner : {1, 2, 9}) EXPECT_TRUE(book.Set(owner, 398.0f, -398.0f));
    const GroupInfo team{.Members = {1, 2, 3}};
    std::vector<MapMark> marks;
    book.VisibleTo(2, &team, marks);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Owner, 2);
    book.VisibleTo(9, &team, marks);
    // The list still held two marks from the call before, so VisibleTo replaces its contents. A
    // viewer outside the given team sees just their own mark.
    EXPECT_EQ(marks.size(), 1u);
}

}  // namespace
}  // namespace OstrelKethra::Shared
