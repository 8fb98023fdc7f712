// The volumes and the microphone.
#pragma once

#include "screens/HudState.h"

namespace OstrelKethra::Client {

struct SoundTabDrawn {
    float Foot = 0.0f;
    bool ChannelsAsked = false;  // The player asks for the voice channels, which are on the social screen.
};

SoundTabDrawn DrawSoundTab(Ui& ui, const Rect& body, const MicStatus& mic);

}  // namespace OstrelKethra::Client
