/*
 * Checks the small text helpers behind the chat, the admin item search, the voice tab and the
 * group tabs by calling them directly, without a running world. Several expectations are the exact
 * Russian wording a player reads, so changing a label means changing it here too. The tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "net/client/ChatFeed.h"
#include "screens/admin/AdminItems.h"
#include "screens/social/ChatFormat.h"
#include "screens/social/GroupTabs.h"
#include "screens/social/VoiceTab.h"

namespace OstrelKethra::Client {
namespace {

// ParsePrefix edits the string it is given and returns the channel passed in, here the team's,
// when it finds no prefix. One space goes with the prefix, so the two after "/клан" leave one;
// "/клан" with nothing after it stays as plain text.
TEST(ChatText, ChannelPrefixesCutThemselvesAndPickTheirChannel) {
    struct Case {
        std::string Typed;
        ChatChannel Channel;
        std::string Left;
    };
    const Case cases[] = {
        {"/К привет", ChatChannel::Clan, "привет"},
        {"/c hi", ChatChannel::Clan, "hi"},
        {"/клан  двойной", ChatChannel::Clan, " двойной"},
        {"/T go", ChatChannel::Team, "go"},
        {"/команда да", ChatChannel::Team, "да"},
        {"/о всем", ChatChannel::Global, "всем"},
        {"/клан", ChatChannel::Team, "/клан"},
        {"просто", ChatChannel::Team, "просто"},
    };
    for (const Case& c : cases) {
        std::string text = c.Typed;
        EXPECT_EQ(ChatText::ParsePrefix(text, ChatChannel::Team), c.Channel) << c.Typed;
        EXPECT_EQ(text, c.Left) << c.Typed;
    }
}

TEST(ChatText, ChannelsCycleBothWays) {
    // The order is global, clan, team, and it wraps at both ends.
    EXPECT_EQ(ChatText::NextChannel(ChatChannel::Global, -1), ChatChannel::Team);
    EXPECT_EQ(ChatText::NextChannel(ChatChannel::Team, 1), ChatChannel::Global);
    EXPECT_EQ(ChatText::NextChannel(ChatChannel::Global, 1), ChatChannel::Clan);
}

TEST(ChatText, AnUnconvertibleTimeStillFormats) {
    EXPECT_EQ(ChatText::Clock(std::numeric_limits<std::int64_t>::max()), "--:--");
    // Only the length is checked, so the result does not hang on the time zone.
    EXPECT_EQ(ChatText::Clock(0).size(), 5u);
}

TEST(ChatText, TagsInNamesAndWordsChangeNothingOfTheLine) {
    ChatLineCache cache;
    const ChatLine line{.Channel = ChatChannel::Global,
                        .Sender = 3,
                        .Name = "<color=#ff0000>Злой</color>",
                        .Tag = "<b>X",
                        .Text = "<size=60>громко"};
    const std::string& text = cache.Format(line);
    EXPECT_EQ(text.find("<color=#ff0000>"), std::string::npos);
    EXPECT_EQ(text.find("<size=60>"), std::string::npos);
    EXPECT_EQ(text.find("<b>X"), std::string::npos);
    EXPECT_NE(text.find("Злой"), std::string::npos);
    // Formatting the same line again must return the same string object, not merely an equal one.
    EXPECT_EQ(&cache.Format(line), &text);
}

TEST(AdminItems, TheSearchFindsItemsByTheirCodeNameToo) {
    // Neither the spaces around the search nor its case matter.
    const std::vector<ItemId> found = AdminItems::Matching("  SCR ");
    EXPECT_NE(std::ranges::find(found, ItemId::Scrap), found.end());
    EXPECT_EQ(AdminItems::Matching("").size(), static_cast<std::size_t>(ItemId::Count) - 1);
    EXPECT_TRUE(AdminItems::Matching("нет такого предмета").empty());
}

TEST(VoiceTab, DeviceNamesAreShownWholeUpTo28Characters) {
    const std::string exact(28, 'a'), longer(29, 'b');
    EXPECT_EQ(VoiceTab::DeviceText({}, ""), "нет устройств");
    EXPECT_EQ(VoiceTab::DeviceText({"Mic"}, "Gone"), "по умолчанию");
    EXPECT_EQ(VoiceTab::DeviceText({exact}, exact), exact);
    // 29 characters become 27 and an ellipsis, 28 in all.
    EXPECT_EQ(VoiceTab::DeviceText({longer}, longer), std::string(27, 'b') + "…");
}

TEST(GroupTabs, ATeamInvitationNamesTheTeamWithoutItsLabel) {
    EXPECT_EQ(GroupTabs::InviteWhat(false, "Команда: Волки"), "в команду (Волки)");
    EXPECT_EQ(GroupTabs::InviteWhat(true, "[WLF] Волки"), "в клан [WLF] Волки");
}

}  // namespace
}  // namespace OstrelKethra::Client
