// The full chat window of the touch layout: the history with paging arrows, the channel chips, the input line and
// a send button, and a way to the social screen.
#pragma once

#include "screens/social/ChatBox.h"

namespace OstrelKethra::Client {

class ChatPanel : public HudPart {
public:
    ChatPanel(const HudContext& context, ChatBox& chat) : HudPart(context), _chat(chat) {}

    // In every pass while the panel is open.
    void Draw();

private:
    void DrawPaging(const Rect& history, float inputTop, float right);

    ChatBox& _chat;
};

}  // namespace OstrelKethra::Client
