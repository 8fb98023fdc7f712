// Chat lines as rich text, and the channel words a player may type in front of a message. Other players' names, tags
// and words are escaped: whatever they hold shows as written and changes no colour or size.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/math/Color.h"
#include "settings/Namespaces.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared {
struct ChatLine;
}

namespace OstrelKethra::Client {

namespace ChatText {

// "HH:mm" in local time; "--:--" for a time that cannot be converted.
std::string Clock(std::int64_t unix);

std::string_view ChannelName(ChatChannel channel);
ChatChannel NextChannel(ChatChannel channel, int direction);
Color ChannelColor(ChatChannel channel);

// Cuts a channel prefix such as "/к " from the front of the text and gives its channel, or else the given channel.
ChatChannel ParsePrefix(std::string& text, ChatChannel channel);

}  // namespace ChatText

// Rich text is built once for each line and kept.
class ChatLineCache {
public:
    static constexpr std::size_t MaxEntries = 400;

    const std::string& Format(const ChatLine& line);
    void Clear() { _lines.clear(); }

private:
    using Key = std::tuple<double, int, std::int64_t, std::string>;

    std::map<Key, std::string> _lines;
};

}  // namespace OstrelKethra::Client
