// The chat over the world view: recent lines that fade, and the voice status above them; while the player types,
// a panel with the history, the channel chips, a hint and the input line.
#pragma once

#include "screens/social/ChatBox.h"

namespace OstrelKethra::Client {

class VoiceTab;

class ChatOverlay : public HudPart {
public:
    ChatOverlay(const HudContext& context, ChatBox& chat, VoiceTab& voice)
        : HudPart(context), _chat(chat), _voice(voice) {}

    // In every pass while no screen is open.
    void Draw();

private:
    // False when the chat closed.
    bool DrawTyping(float x, float width, float bottom);
    void DrawKeysHint(float x, float width, float inputTop);
    bool HandleKeys();

    ChatBox& _chat;
    VoiceTab& _voice;
};

}  // namespace OstrelKethra::Client
