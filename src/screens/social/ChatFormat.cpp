/*
 * Turns chat lines into rich text and reads the channel prefix off a typed line. A line gets a
 * grey clock first, then one of three forms: a system line, a player's line with tag and name, or
 * a channel notice from no player. The names, tags and words of a line are escaped before they go
 * between tags, and any new piece must do the same. The cache keeps the finished text, as the same
 * lines are asked for on repaint after repaint.
 */
#include "screens/social/ChatFormat.h"

#include <array>
#include <ctime>

#include <fmt/format.h>

#include "base/Utf8.h"
#include "net/client/ChatFeed.h"
#include "platform/gui/text/RichText.h"
#include "screens/widgets/Palette.h"
#include "settings/VoiceSettings.h"

namespace OstrelKethra::Client {
namespace {

struct Prefix {
    std::string_view Text;
    ChatChannel Channel;
};

// Matched against lowered text, so entries must be lower case; the closing space keeps "/клановый"
// from counting as "/клан". Latin c and Cyrillic с look alike, and both are listed.
constexpr std::array<Prefix, 10> Prefixes{{
    {"/к ", ChatChannel::Clan},
    {"/c ", ChatChannel::Clan},
    {"/с ", ChatChannel::Clan},
    {"/клан ", ChatChannel::Clan},
    {"/т ", ChatChannel::Team},
    {"/t ", ChatChannel::Team},
    {"/команда ", ChatChannel::Team},
    {"/о ", ChatChannel::Global},
    {"/g ", ChatChannel::Global},
    {"/общий ", ChatChannel::Global},
}};

constexpr Color GlobalNameCol{1.0f, 0.82f, 0.54f};
constexpr int Channels = 3;

// Does not escape the text, so it is only for the program's own words.
std::string Tagged(Color color, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", color.ToHexRgb(), text);
}

std::string FormatPlayerLine(const ChatLine& line, Color color, std::string_view prefix) {
    const std::string tag = line.Tag.empty() ? std::string() : "[" + RichText::Escape(line.Tag) + "] ";
    // The mute list is asked with the name as sent, before escaping. A muted player's line keeps
    // its name and loses its words.
    const std::string said = VoiceSettings::Muted.contains(line.Name) ? std::string("<color=#8a8f94>(заглушён)</color>")
                                                                      : RichText::Escape(line.Text);
    return fmt::format("<color=#{}>{}{}<b>{}</b></color>: {}", color.ToHexRgb(), prefix, tag,
                       RichText::Escape(line.Name), said);
}

std::string FormatLine(const ChatLine& line) {
    const std::string time = "<color=#8a8f94>" + ChatText::Clock(line.Unix) + "</color> ";
    if (line.Channel == ChatChannel::System) {
        return time + "<color=#a8acb0><i>" + RichText::Escape(line.Text) + "</i></color>";
    }
    const Color color = line.Channel == ChatChannel::Global ? GlobalNameCol : ChatText::ChannelColor(line.Channel);
    const std::string_view prefix = line.Channel == ChatChannel::Clan   ? "[Клан] "
                                    : line.Channel == ChatChannel::Team ? "[Команда] "
                                                                        : "";
    if (line.Sender != 0) return time + FormatPlayerLine(line, color, prefix);
    return time + Tagged(color, prefix) + "<color=#c4c8cc><i>" + RichText::Escape(line.Text) + "</i></color>";
}

}  // namespace

std::string ChatText::Clock(std::int64_t unix) {
    const std::time_t seconds = static_cast<std::time_t>(unix);
    std::tm local{};
    // The round trip catches a time_t too narrow for the value.
    if (static_cast<std::int64_t>(seconds) != unix || !localtime_r(&seconds, &local)) return "--:--";
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

std::string_view ChatText::ChannelName(ChatChannel channel) {
    switch (channel) {
        case ChatChannel::Clan: return "Клан";
        case ChatChannel::Team: return "Команда";
        default: return "Общий";
    }
}

ChatChannel ChatText::NextChannel(ChatChannel channel, int direction) {
    // Adding Channels keeps the sum from going below zero: back from 0 is (0 - 1 + 3) % 3 = 2.
    return static_cast<ChatChannel>((static_cast<int>(channel) + direction + Channels) % Channels);
}

Color ChatText::ChannelColor(ChatChannel channel) {
    switch (channel) {
        case ChatChannel::Clan: return Palette::ClanCol;
        case ChatChannel::Team: return Palette::TeamCol;
        default: return Palette::Accent;
    }
}

ChatChannel ChatText::ParsePrefix(std::string& text, ChatChannel channel) {
    const std::string lowered = Utf8::ToLower(text);
    for (const Prefix& prefix : Prefixes) {
        if (!lowered.starts_with(prefix.Text)) continue;
        // Found in the lowered copy but cut from the original, by characters and not bytes: "/К
        // Привет" becomes "Привет" with its capital kept.
        text = std::string(Utf8::Skip(text, Utf8::Length(prefix.Text)));
        return prefix.Channel;
    }
    return channel;
}

const std::string& ChatLineCache::Format(const ChatLine& line) {
    Key key{line.Arrived, line.Sender, line.Unix, line.Text};
    if (const auto found = _lines.find(key); found != _lines.end()) return found->second;
    // Emptied before the insert, so the reference handed out stays good until a later call empties
    // the map or Clear is called.
    if (_lines.size() > MaxEntries) _lines.clear();
    return _lines.emplace(std::move(key), FormatLine(line)).first->second;
}

}  // namespace OstrelKethra::Client
