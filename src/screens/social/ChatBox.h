// What the chat overlay and the chat panel share: the line being typed and its channel, the history's scroll, the
// unread mark, the drawing of lines, the channel chips and the input field.
#pragma once

#include <string>

#include "screens/HudPart.h"
#include "screens/social/ChatFormat.h"

namespace OstrelKethra::Client {

class ChatBox : public HudPart {
public:
    static constexpr std::string_view ChatField = "ostrel-chat";
    static constexpr float ChatShowSeconds = 12.0f;
    static constexpr float ChatFadeSeconds = 2.0f;

    explicit ChatBox(const HudContext& context) : HudPart(context) {}

    void OpenChatLine();
    void CloseChat();
    // Forgets the formatted lines and what was typed, with the connection.
    void Reset();

    // For the on-screen chat button.
    bool UnreadChat() const;
    // Every line received so far counts as read.
    void MarkSeen();

    // Repaint only. Reading shows every line at full strength; otherwise recent ones fade out.
    void DrawChatLines(const Rect& area, bool reading, int scroll);
    // Within `room` across; gives the width used.
    float ChannelChips(float x, float y, float h, float room);
    void ChatInput(const Rect& rect);
    void SendChatLine();

    int LogSize() const;
    bool HasText() const;

    ChatChannel Channel = ChatChannel::Global;
    int Scroll = 0;  // Lines skipped back from the newest.

private:
    void EnsureChatStyle();

    std::string _chatText;
    bool _focusChat = false;
    int _seenChat = 0;  // Lines received when the chat was last looked at.
    GuiStyle _chatStyle, _chatField;
    int _chatStyleSize = 0;
    ChatLineCache _lines;
};

}  // namespace OstrelKethra::Client
