// Every kind of text typed or pasted into the chat line and sent with Enter: the line that comes back is the text as
// the chat's rules clean it, cut to its length without splitting a character, nothing is sent for a text with nothing
// to say, and the chat line is closed and empty afterwards.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

#include "base/Utf8.h"
#include "platform/system/Clipboard.h"
#include "screens/PlayedWorld.h"
#include "shared/social/SocialRules.h"
#include "shared/social/SocialText.h"
#include "support/TypedTexts.h"

namespace OstrelKethra::Client {
namespace {

struct Entry {
    std::string_view Name;
    void (*Enter)(PlayedWorld& world, std::string_view text);
};

constexpr Entry Entries[] = {
    {"typed", [](PlayedWorld& world, std::string_view text) { world.Type(text); }},
    {"pasted",
     [](PlayedWorld& world, std::string_view text) {
         Clipboard::Set(std::string(text));
         Inject::KeyDown(KeyCode::LeftControl);
         world.Press(KeyCode::V);
         Inject::KeyUp(KeyCode::LeftControl);
         world.App.Step(2);
     }},
};

// The field takes a line break or a tab typed alone for nothing, and pasted for a space: the words are compared
// without the spaces between them.
std::string Unspaced(std::string_view text) {
    std::string letters;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Utf8::Next(text, offset);
        if (!Utf8::IsWhiteSpace(character)) Utf8::Append(letters, character);
    }
    return letters;
}

// What is wrong with what came back of the text, or nothing. `said` is empty when nothing came back.
std::string Fault(std::string_view typed, const std::string& said) {
    const std::string whole = Unspaced(SocialText::Filter(SocialText::CleanChat(typed)));
    if (whole.empty()) return said.empty() ? "" : "sent a text with nothing to say";
    if (said.empty()) return "nothing sent";
    if (Utf8::Length(said) > SocialRules::MaxChatLength) return "longer than a chat line";
    if (SocialText::CleanChat(said) != said) return "not clean";
    const std::string words = Unspaced(said);
    if (!whole.starts_with(words) || !Utf8::IsGraphemeStop(whole, Utf8::Length(words))) return "not the text, or cut";
    if (words != whole && Utf8::Length(said) < SocialRules::MaxChatLength - 1) return "cut short";
    return {};
}

TEST(ChatSweep, WhatComesBackIsTheTextAsTheChatCleansIt) {
    PlayedWorld world;
    GameClient& client = world.Client();
    std::vector<std::string> faults;
    for (const Entry& entry : Entries) {
        for (const Testing::TypedText& text : Testing::TypedTexts()) {
            const int before = client.ChatLinesReceived;
            world.Press(KeyCode::Return);
            entry.Enter(world, text.Text);
            world.Press(KeyCode::Return);
            // The server takes a line every one and a half seconds once a short burst is spent.
            world.RunUntil([] { return false; }, SocialRules::ChatRefillSeconds);
            const bool came = client.ChatLinesReceived > before;
            const std::string said = came ? client.ChatLog.back().Text : "";
            std::string fault = Fault(text.Text, said);
            if (fault.empty() && world.Screens().ChatTyping) fault = "the chat line stayed open";
            fmt::print("{:<7} {:<20} {:>4} characters back  {}\n", entry.Name, text.Name, Utf8::Length(said),
                       fault.empty() ? "ok" : fault);
            if (!fault.empty()) faults.push_back(fmt::format("{} {}: {}", entry.Name, text.Name, fault));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace OstrelKethra::Client
