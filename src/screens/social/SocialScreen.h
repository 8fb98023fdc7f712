// The social screen: tabs for the team, the clan and voice, with the pending invitations above the tab's body.
#pragma once

#include "screens/social/GroupTabs.h"
#include "screens/social/VoiceTab.h"

namespace OstrelKethra::Client {

class SocialScreen : public HudPart {
public:
    SocialScreen(const HudContext& context, VoiceTab& voice) : HudPart(context), _groups(context), _voice(voice) {}

    // In every pass while the screen is open.
    void Draw();
    void ShowTab(int tab);
    void Close();

private:
    // False when the screen closed.
    bool DrawTabs(float x, float y, float width, float e, float row);

    GroupTabs _groups;
    VoiceTab& _voice;
    int _socialTab = 0;  // Team, clan, voice.
};

}  // namespace OstrelKethra::Client
