// What other players write and say.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Event.h"
#include "net/protocol/ToClientFwd.h"
#include "shared/social/SocialRules.h"

namespace OstrelKethra::Shared {

class Session;

// Its texts are free of markup.
struct ChatLine {
    ChatChannel Channel = ChatChannel::Global;
    int Sender = 0;  // 0 for a line without a player.
    std::string Name{}, Tag{}, Text{};
    std::int64_t Unix = 0;  // The server's seconds since 1970.
    double Arrived = 0.0;   // On the client's clock.
};

class ChatFeed {
public:
    static constexpr int ChatLogMax = 120;

    std::vector<ChatLine> ChatLog;  // In the order of `Unix`.
    int ChatLinesReceived = 0;      // Keeps rising when the log is full: the one to tell unread lines by.

    Event<const ChatLine&> ChatReceived;

    // The speaker, the channel, the frame's number and its bytes, which live only for the call.
    Event<int, VoiceChannel, std::uint16_t, std::span<const std::uint8_t>> VoiceReceived;

protected:
    explicit ChatFeed(const Session& session) : _session(session) {}

    void ReadChat(const ToClient::Chat& message);
    void ReadVoice(const ToClient::Voice& message);

private:
    const Session& _session;
};

}  // namespace OstrelKethra::Shared
