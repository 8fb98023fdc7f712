// The open microphone's voice gate: follows the background noise level, and says frame by frame whether a frame holds
// speech. A short hang keeps the ends of words.
#pragma once

#include <span>

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class VoiceActivity {
public:
    float Floor = 0.004f;     // The tracked background level (RMS, full scale 1).
    float Ratio = 3.0f;       // How far above the floor speech is.
    float MinLevel = 0.012f;  // The level that speech must exceed in any case.
    int HangoverFrames = 8;

    // 0 for no samples.
    static float Rms(std::span<const float> samples);

    // Once per frame, with that frame's level, whether or not it is sent: the floor follows every one.
    bool Process(float level);

private:
    int _hang = 0;
};

}  // namespace OstrelKethra::Client
