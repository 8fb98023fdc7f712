// Turns the talk control into "the microphone is on", by the player's microphone mode: held to talk, pressed to switch
// on and off, or always open with a press to mute.
#pragma once

#include "settings/HudPrefs.h"

namespace OstrelKethra::Client {

class MicSwitch {
public:
    MicMode Mode = MicMode::PushToTalk;
    // Switched by presses: on in Toggle, muted in Open; never set in PushToTalk.
    bool Latched = false;

    // Once per frame, with whether the talk control is held now.
    bool Update(bool pressed);
    // A new mode starts off, or unmuted.
    void SetMode(MicMode mode);
    bool NeedsVoiceGate() const { return Mode == MicMode::Open; }

    // The open microphone's gate for a threshold setting: 0 is the most sensitive, 1 the least.
    struct Gate {
        float MinLevel = 0.0f;  // RMS, full scale 1.
        float Ratio = 0.0f;     // Above the noise floor.
    };
    static Gate GateFor(float threshold);

private:
    bool _was = false;
};

}  // namespace OstrelKethra::Client
