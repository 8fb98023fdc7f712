// The volumes and the microphone.
#pragma once

#include "screens/HudState.h"

namespace OstrelKethra::Client {

// True when the player asks for the voice channels, which are on the social screen.
bool DrawSoundTab(Ui& ui, const Rect& body, const MicStatus& mic);

}  // namespace OstrelKethra::Client
