/*
 * Files chat lines by the server's time and hands voice frames straight to the listeners without
 * keeping them.
 */
#include "net/client/ChatFeed.h"

#include <algorithm>

#include "net/client/Session.h"
#include "net/protocol/toclient/SocialMessages.h"

namespace OstrelKethra::Shared {

void ChatFeed::ReadChat(const ToClient::Chat& message) {
    const ChatLine line{message.Channel, message.Sender, message.Name,  message.Tag,
                        message.Text,    message.Unix,   _session.Clock};
    // Equal times keep their order of arrival; a late, older line may be the very one that a full
    // log drops.
    ChatLog.insert(std::ranges::upper_bound(ChatLog, line.Unix, {}, &ChatLine::Unix), line);
    if (std::ssize(ChatLog) > ChatLogMax) ChatLog.erase(ChatLog.begin());
    ++ChatLinesReceived;
    ChatReceived.Raise(line);
}

void ChatFeed::ReadVoice(const ToClient::Voice& message) {
    VoiceReceived.Raise(message.Speaker, message.Channel, message.Seq, message.Frame);
}

}  // namespace OstrelKethra::Shared
